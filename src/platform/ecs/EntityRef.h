#pragma once

#include "platform/ecs/EntityOwner.h"

#include <string>
#include <utility>

namespace Platform::Ecs {

// Holds one entity retained under its own owner identity for as long as it holds it, so an entity
// kept across frames or suspension points can be destroyed but never go back to its context and
// come out again as someone else. A held entity that was destroyed reads as such (isEnabled()).
template <typename TEntity>
class EntityRef {
public:
    explicit EntityRef(std::string ownerName) : _owner(std::move(ownerName)) {}
    EntityRef(std::string ownerName, TEntity* entity) : _owner(std::move(ownerName)) { Reset(entity); }
    EntityRef(const EntityRef&) = delete;
    EntityRef& operator=(const EntityRef&) = delete;
    ~EntityRef() { Reset(); }

    // Holds `entity` instead (null: nothing). The new one is retained before the old one goes.
    void Reset(TEntity* entity = nullptr) {
        if (entity == _entity) return;
        if (entity != nullptr) entity->Retain(&_owner);
        if (TEntity* previous = std::exchange(_entity, entity)) previous->Release(&_owner);
    }
    EntityRef& operator=(TEntity* entity) {
        Reset(entity);
        return *this;
    }

    TEntity* Get() const { return _entity; }
    TEntity* operator->() const { return _entity; }
    TEntity& operator*() const { return *_entity; }
    explicit operator bool() const { return _entity != nullptr; }
    friend bool operator==(const EntityRef& ref, const TEntity* entity) { return ref._entity == entity; }

    const EntityOwner& owner() const { return _owner; }

private:
    EntityOwner _owner;
    TEntity* _entity = nullptr;
};

} // namespace Platform::Ecs
