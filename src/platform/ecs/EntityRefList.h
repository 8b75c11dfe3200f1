#pragma once

#include "platform/ecs/EntityOwner.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ecs {

// Holds entities in order, each retained under the list's one owner identity, as EntityRef holds
// one: an entity is let go and leaves the list the moment it is destroyed, so a holder that outlives
// its context's reset (a pool, a panel's model) never keeps the context from being emptied. An entity
// added after it was destroyed is held as it is until the list lets go of it.
template <typename TEntity>
class EntityRefList {
public:
    explicit EntityRefList(std::string ownerName) : _owner(std::move(ownerName)) {}
    EntityRefList(const EntityRefList&) = delete;
    EntityRefList& operator=(const EntityRefList&) = delete;
    ~EntityRefList() { Clear(); }

    // Holds the entity at the end (it must not be held already: an owner retains an entity once).
    void Add(TEntity& entity) {
        entity.Retain(&_owner);
        std::uint64_t token = 0;
        if (entity.isEnabled()) {
            token = entity.OnDestroyEntity().Subscribe([this](auto* destroyed) { Remove(destroyed); });
        }
        _entities.push_back(&entity);
        _tokens.push_back(token);
    }

    // Lets the last entity go and gives it; null when the list is empty.
    TEntity* PopBack() {
        if (_entities.empty()) return nullptr;
        TEntity* entity = _entities.back();
        const std::uint64_t token = _tokens.back();
        _entities.pop_back();
        _tokens.pop_back();
        Forget(*entity, token);
        return entity;
    }

    // Lets every entity go, the list empty first (a release may destroy what listens to it).
    void Clear() {
        std::vector<TEntity*> entities = std::exchange(_entities, {});
        std::vector<std::uint64_t> tokens = std::exchange(_tokens, {});
        for (std::size_t i = 0; i < entities.size(); ++i) Forget(*entities[i], tokens[i]);
    }

    const std::vector<TEntity*>& Entities() const { return _entities; }
    std::size_t Count() const { return _entities.size(); }
    bool Empty() const { return _entities.empty(); }

private:
    template <typename TDestroyed>
    void Remove(TDestroyed* destroyed) {
        const auto it = std::find(_entities.begin(), _entities.end(), destroyed);
        if (it == _entities.end()) return;
        const auto index = static_cast<std::size_t>(it - _entities.begin());
        TEntity* entity = *it;
        const std::uint64_t token = _tokens[index];
        _entities.erase(it);
        _tokens.erase(_tokens.begin() + static_cast<std::ptrdiff_t>(index));
        Forget(*entity, token);
    }

    void Forget(TEntity& entity, std::uint64_t token) {
        if (token != 0) entity.OnDestroyEntity().Unsubscribe(token);
        entity.Release(&_owner);
    }

    EntityOwner _owner;
    std::vector<TEntity*> _entities;
    std::vector<std::uint64_t> _tokens; // each entity's subscription to its destruction; 0 when none
};

} // namespace Platform::Ecs
