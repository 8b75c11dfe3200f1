#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/IEntityIndex.h"
#include "platform/ecs/Matcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::Ecs {

// A context of entities of one kind: it makes, reuses and destroys them, keeps one component
// pool per index, one cached group per distinct matcher and the entity indices by name. It retains
// each entity it made until the entity is destroyed.
class ContextBase : public EntityOwner {
public:
    ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const ContextInfo& contextInfo() const { return _contextInfo; }
    int totalComponents() const { return _totalComponents; }
    int count() const { return static_cast<int>(_entities.Count()); }
    int reusableEntitiesCount() const { return static_cast<int>(_reusable.size()); }
    // Destroyed entities that some owner still retains.
    int retainedEntitiesCount() const { return static_cast<int>(_retained.Count()); }
    bool HasEntity(const Entity* entity) const { return entity && _entities.Contains(entity) && OwnsObject(entity); }

    // Destroys every entity; fails when destroyed entities are still retained afterwards.
    void DestroyAllEntities();
    void ResetCreationIndex() { _creationIndex = _startCreationIndex; }
    // DestroyAllEntities, then ResetCreationIndex.
    void Reset();

    ComponentPool& GetComponentPool(int index) const;
    void ClearComponentPool(int index);
    void ClearComponentPools();

    // Fails when an index of that name exists already.
    void AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex);
    // Fails when there is none.
    IEntityIndex& GetEntityIndex(const std::string& name) const;

    std::string ToString() const { return _contextInfo.name; }

protected:
    // Either makes an entity object in the storage it is given (of the size and alignment the
    // context was told), or, given none, makes one of its own.
    using EntityMaker = std::function<Entity*(void* storage)>;
    using GroupMaker = std::function<std::unique_ptr<GroupBase>(const Matcher&)>;

    // `objectSize` 0: the maker allocates its entities itself (a caller's factory).
    void SetEntityMaker(EntityMaker maker, std::size_t objectSize, std::size_t objectAlignment);
    Entity* CreateEntityObject();
    GroupBase& GetGroupObject(const Matcher& matcher, const GroupMaker& makeGroup);

    EntityList _entities;

private:
    friend class Entity;
    friend class GroupBase;

    bool HasGuards() const { return _guards > 0; }
    void GuardsChanged(const GroupBase& group, int delta);
    // A group gained its first or lost its last hearer of replaces.
    void ReplaceHeardChanged(const GroupBase& group, int delta);
    // Lets the groups' guards refuse a change while the entity shows it and nobody has seen it.
    void CheckChange(Entity* entity, int index, IComponent* component, bool replacing) {
        for (GroupBase* group : _groupsForIndex[static_cast<std::size_t>(index)])
            group->CheckChange(entity, index, component, replacing);
    }
    // Inline: every add and remove goes through here. By position, as a listener may make a group
    // that follows this index meanwhile.
    void ComponentAdded(Entity* entity, int index, IComponent* component) {
        const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->HandleEntity(entity, index, component);
    }
    void ComponentRemoved(Entity* entity, int index, IComponent* component) {
        ComponentAdded(entity, index, component);
    }
    // A component changed in place leaves every group as it was: only the groups someone hears
    // are told of it.
    void ComponentReplaced(Entity* entity, int index, IComponent* previous, IComponent* next) {
        if (previous == next && _indexStates[static_cast<std::size_t>(index)].replaceHeard == 0) return;
        const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->UpdateEntity(entity, index, previous, next);
    }
    void EntityDestroyed(Entity* entity);
    void EntityReleased(Entity* entity);
    bool OwnsObject(const Entity* entity) const {
        return entity->entitySlot() < _allEntities.size() && _allEntities[entity->entitySlot()] == entity;
    }

    // Storage for one more entity: its component slots followed by its object.
    struct Record {
        IComponent** slots;
        void* object; // null when the maker allocates the object itself
    };
    static constexpr std::size_t RecordsPerSlab = 256;
    Record NewRecord();
    // Slots of the records made so far: every slot an entity of this context has or will have
    // before the next slab.
    std::size_t SlotCapacity() const { return _recordSlabs.size() * RecordsPerSlab; }
    void ReserveSlots();
    void DestroyEntityObjects();

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _contextInfo;
    EntityMaker _makeEntity;
    std::size_t _objectSize = 0;
    std::size_t _slotsSize = 0;
    std::size_t _recordSize = 0;
    std::vector<ComponentPool*> _pools;
    std::vector<Entity*> _allEntities; // every entity object made, by slot
    // Entities live in slabs of records, each its component slots and then its object, so that
    // neighbours in creation order are neighbours in memory and a component read touches one
    // stretch of memory per entity. Objects a caller's factory made are owned one by one.
    std::vector<std::unique_ptr<std::byte[]>> _recordSlabs;
    std::size_t _recordsUsed = 0;
    std::vector<std::unique_ptr<Entity>> _madeByFactory;
    std::vector<Entity*> _reusable;
    EntityList _retained;
    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> _groups;
    std::vector<std::vector<GroupBase*>> _groupsForIndex;
    int _guards = 0;                               // of all its groups
    std::vector<ComponentIndexState> _indexStates; // what the entities ask per index; never resized
    std::unordered_map<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
    std::vector<IEntityIndex*> _entityIndexOrder;
};

// What a container binds every context under, and what a runner receives its contexts as.
using IContext = ContextBase;

// A set of contexts: the root of one container's entity world.
class IContexts {
public:
    virtual ~IContexts() = default;
    virtual std::vector<IContext*> allContexts() = 0;
};

template <typename TEntity>
class Context : public ContextBase {
public:
    using EntityFactory = std::function<std::unique_ptr<TEntity>()>;

    Context(int totalComponents, int startCreationIndex, ContextInfo contextInfo, EntityFactory entityFactory = {})
        : ContextBase(totalComponents, startCreationIndex, std::move(contextInfo)) {
        if (entityFactory) {
            SetEntityMaker([factory = std::move(entityFactory)](void*) -> Entity* { return factory().release(); }, 0,
                           0);
        } else {
            SetEntityMaker([](void* storage) -> Entity* { return ::new (storage) TEntity(); }, sizeof(TEntity),
                           alignof(TEntity));
        }
    }

    TEntity* CreateEntity() { return static_cast<TEntity*>(CreateEntityObject()); }

    // One group per distinct matcher; the same object for equal matchers.
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        static const GroupMaker makeGroup = [](const Matcher& m) -> std::unique_ptr<GroupBase> {
            return std::make_unique<Group<TEntity>>(m);
        };
        return static_cast<Group<TEntity>&>(GetGroupObject(matcher, makeGroup));
    }

    // A collector over the group of the matcher.
    std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher,
                                                        GroupEvent groupEvent = GroupEvent::Added) {
        return std::make_unique<Collector<TEntity>>(GetGroup(matcher), groupEvent);
    }

    using Iterator = typename Group<TEntity>::Iterator;

    // Every live entity in creation order (reused objects count as created anew).
    Iterator begin() { return Iterator(_entities.begin()); }
    EntityList::Sentinel end() { return {}; }

    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) {
        buffer.clear();
        for (TEntity* entity : *this) buffer.push_back(entity);
        return buffer;
    }
    std::vector<TEntity*> GetEntities() {
        std::vector<TEntity*> entities;
        GetEntities(entities);
        return entities;
    }
};

} // namespace Platform::Ecs
