#pragma once

#include "platform/core/Assert.h"
#include "platform/core/Event.h"
#include "platform/ecs/Component.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/OwnerList.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Ecs {

class ContextBase;

// What a context keeps per component index that an entity's changes ask first: the index's pool,
// how many guards the groups that follow it have, and how many of those groups have someone who
// hears a replace (a collector or a subscriber of their update).
struct ComponentIndexState {
    ComponentPool* pool = nullptr;
    int guards = 0;
    int replaceHeard = 0;
};

// An entity: a creation index, an enabled flag and one component slot per component index of its
// context. Entities are made and reused by their context; owners (the context, collectors,
// indices, systems) retain and release them, and a destroyed entity stays valid while any owner
// still retains it.
class Entity {
public:
    using ComponentEvent = Event<Entity*, int, IComponent*>;
    using ReplaceEvent = Event<Entity*, int, IComponent*, IComponent*>;
    using EntityEvent = Event<Entity*>;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    int totalComponents() const { return _totalComponents; }
    const ContextInfo& contextInfo() const;

    void AddComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    // Adds when absent. Always notifies, also when the very object it holds is passed back,
    // which is how a component changed in place is announced.
    void ReplaceComponent(int index, IComponent* component);

    // Inline: every generated accessor reads through it. The slot is one load from the entity; a
    // missing component or a bad index goes to the out-of-line throw.
    IComponent* GetComponent(int index) const {
        if (static_cast<unsigned>(index) < static_cast<unsigned>(_totalComponents)) [[likely]] {
            if (IComponent* component = _components[index]) [[likely]]
                return component;
        }
        ThrowNoComponent(index);
    }
    // Null when absent; for generated accessors that have checked already.
    IComponent* TryGetComponent(int index) const {
        AssertSlot(index);
        return _components[index];
    }
    bool HasComponent(int index) const {
        AssertSlot(index);
        return _components[index] != nullptr;
    }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int componentCount() const { return _componentCount; }
    std::vector<IComponent*> GetComponents() const;
    std::vector<int> GetComponentIndices() const;
    void RemoveAllComponents();

    // A component object for the slot `index`, from that index's pool when it has one.
    template <typename T>
    T* CreateComponent(int index) {
        CheckIndex(index);
        return _indices[index].pool->Acquire<T>();
    }
    ComponentPool& GetComponentPool(int index) const;

    // Removes every component, disables the entity and lets the context's hold go.
    void Destroy();

    int retainCount() const { return static_cast<int>(_owners.Count()); }
    void Retain(EntityOwner* owner);
    void Release(EntityOwner* owner);
    bool IsRetainedBy(const EntityOwner* owner) const { return _owners.Contains(owner); }
    // "Name, Name" of the owners that retain it now, in the order they retained it.
    std::string OwnerNames() const;

    ComponentEvent& OnComponentAdded() { return Events().componentAdded; }
    ComponentEvent& OnComponentRemoved() { return Events().componentRemoved; }
    ReplaceEvent& OnComponentReplaced() { return Events().componentReplaced; }
    EntityEvent& OnDestroyEntity() { return Events().destroyed; }
    EntityEvent& OnEntityReleased() { return Events().released; }

    // "Entity_<creation index>(<component texts>)".
    std::string ToString() const;

    // Dense number of this entity object within its context; stays with the object across reuse.
    std::uint32_t entitySlot() const { return _slot; }

protected:
    // The component a replace may assign its values into rather than swap for a new object: the
    // one held at `index` when this entity alone holds it and no guard of the context has to see
    // the old and the new values side by side. Null when there is none or the replace must swap.
    IComponent* ComponentToAssign(int index) const {
        CheckIndex(index);
        IComponent* component = _components[index];
        if (!component || component->refCount() != 1 || GuardedIndex(index)) return nullptr;
        return component;
    }
    // Announces the component ComponentToAssign gave, with its new values, as replaced by itself.
    // What ReplaceComponent would check holds already: the entity holds it (so it is not
    // destroyed) and no guard follows the index. A group nobody hears has nothing to do for it.
    void AnnounceAssigned(int index, IComponent* component) {
        VARNHOLT_ASSERT(_components[index] == component && _isEnabled && !GuardedIndex(index),
                        "Only a component ComponentToAssign gave is announced as assigned");
        if (_indices[index].replaceHeard > 0) AnnounceToGroups(index, component);
        if (_events) FireReplaced(index, component, component);
    }

private:
    friend class ContextBase;
    friend class CollectorBase;
    template <typename>
    friend class ReactiveSystem;

    struct EventLists {
        ComponentEvent componentAdded;
        ComponentEvent componentRemoved;
        ReplaceEvent componentReplaced;
        EntityEvent destroyed;
        EntityEvent released;
    };

    void Setup(ContextBase* context, std::uint32_t slot, int totalComponents, IComponent** components,
               const ComponentIndexState* indices);
    void AnnounceToGroups(int index, IComponent* component);
    void FireReplaced(int index, IComponent* previous, IComponent* component);
    void Reactivate(int creationIndex);
    // For owners that have just tested that they do not retain it yet.
    void RetainNew(EntityOwner* owner) {
        VARNHOLT_ASSERT(!IsRetainedBy(owner), "Retaining " + ToString() + " twice by " + owner->ownerName());
        _owners.Add(owner);
        ++owner->_retainedEntities;
    }
    // For a reactive pass taking over a collector's hold: same place among the owners.
    void HandOver(EntityOwner* from, EntityOwner* to) noexcept {
        [[maybe_unused]] const bool found = _owners.Replace(from, to);
        VARNHOLT_ASSERT(found, "Handing over " + ToString() + " from an owner that does not retain it");
        --from->_retainedEntities;
        ++to->_retainedEntities;
    }
    bool GuardedIndex(int index) const { return _indices[index].guards > 0; }
    EventLists& Events();
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_totalComponents)) [[unlikely]]
            ThrowBadIndex(index);
    }
    [[noreturn]] void ThrowBadIndex(int index) const;
    [[noreturn]] void ThrowNoComponent(int index) const;
    // Lets the context refuse a change (a primary index's taken key) before anything sees it; called only
    // when the context has guards at all.
    void CheckChange(int index, IComponent* shown, IComponent* component, bool replacing);
    // For the unchecked fast paths: a slot past the end belongs to the next entity.
    void AssertSlot([[maybe_unused]] int index) const {
        VARNHOLT_ASSERT(index >= 0 && index < _totalComponents,
                        "Component index " + std::to_string(index) + " is out of range for " + ToString());
    }
    void CheckEnabled(const char* verb, int index) const {
        if (!_isEnabled) [[unlikely]]
            ThrowDisabled(verb, index);
    }
    [[noreturn]] void ThrowDisabled(const char* verb, int index) const;
    std::string ComponentName(int index) const;

    // What every read and change touches comes first and the owners right after it, so that they
    // lie beside the slots: a read needs the slot pointer and the count, a change also the context,
    // the event lists, the slot and the flag, a collector or a reactive pass the owners.
    IComponent** _components = nullptr; // slots in the context's storage, one per component index
    int _totalComponents = 0;
    int _componentCount = 0;
    ContextBase* _context = nullptr;
    std::unique_ptr<EventLists> _events;
    std::uint32_t _slot = 0;
    bool _isEnabled = false;
    OwnerList _owners;
    const ComponentIndexState* _indices = nullptr; // the context's, one per component index
    int _creationIndex = 0;
};

} // namespace Platform::Ecs
