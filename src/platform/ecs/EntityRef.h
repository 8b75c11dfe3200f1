#pragma once

#include "platform/ecs/EntityOwner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Platform::Ecs {

// What a reference does when the entity it holds is destroyed.
enum class EOnDestroyed : unsigned char {
    // It keeps holding it: the destroyed entity reads as such (isEnabled()) until it is let go.
    Keep,
    // It lets it go at once and reads as null: for a holder that outlives its context's reset (a
    // panel, a scene behaviour), which must not keep the context from being emptied.
    LetGo,
};

// Holds one entity retained under its own owner identity for as long as it holds it, so an entity
// kept across frames or suspension points can be destroyed but never go back to its context and
// come out again as someone else. A held entity that was destroyed reads as such (isEnabled()),
// unless the reference was made to let go of it then (EOnDestroyed::LetGo). An entity given after it
// was destroyed is held as it is until the reference lets go of it.
template <typename TEntity>
class EntityRef {
public:
    explicit EntityRef(std::string ownerName, EOnDestroyed onDestroyed = EOnDestroyed::Keep)
        : _owner(std::move(ownerName)), _letGo(onDestroyed == EOnDestroyed::LetGo) {}
    EntityRef(std::string ownerName, TEntity* entity, EOnDestroyed onDestroyed = EOnDestroyed::Keep)
        : _owner(std::move(ownerName)), _letGo(onDestroyed == EOnDestroyed::LetGo) {
        Reset(entity);
    }
    EntityRef(const EntityRef&) = delete;
    EntityRef& operator=(const EntityRef&) = delete;
    ~EntityRef() { Reset(); }

    // Lets the held entity go (none: nothing). Needs only the entity type's declaration, so a holder
    // declared against a context's forward header can let go in its header: the release was stored
    // by the Reset that took the entity, where the type is complete.
    void Reset() {
        if (_entity != nullptr) _letGoOf(*this);
    }
    void Reset(std::nullptr_t) { Reset(); }
    // Holds `entity` instead (null: nothing). The new one is retained before the old one goes.
    void Reset(TEntity* entity) {
        if (entity == _entity) return;
        if (entity == nullptr) return Reset();
        entity->Retain(&_owner);
        TEntity* previous = std::exchange(_entity, entity);
        const std::uint64_t previousToken = std::exchange(_destroyed, 0);
        _letGoOf = &LetGoOf;
        if (_letGo && entity->isEnabled()) _destroyed = entity->OnDestroyEntity().Subscribe([this](auto*) { Reset(); });
        if (previous != nullptr) {
            if (previousToken != 0) previous->OnDestroyEntity().Unsubscribe(previousToken);
            previous->Release(&_owner);
        }
    }
    EntityRef& operator=(std::nullptr_t) {
        Reset();
        return *this;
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
    bool _letGo = false;
    TEntity* _entity = nullptr;
    // The subscription to the held entity's destruction; 0 when none.
    std::uint64_t _destroyed = 0;
    // LetGoOf, stored where the entity type is complete; set whenever an entity is held.
    void (*_letGoOf)(EntityRef&) = nullptr;

    static void LetGoOf(EntityRef& ref) {
        TEntity* held = std::exchange(ref._entity, nullptr);
        const std::uint64_t token = std::exchange(ref._destroyed, 0);
        if (token != 0) held->OnDestroyEntity().Unsubscribe(token);
        held->Release(&ref._owner);
    }
};

} // namespace Platform::Ecs
