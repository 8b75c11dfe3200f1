/*
 * Makes, recycles and tears down the entities of one context, along with the component pools,
 * groups and entity indices that serve them. An entity object is built once, stays listed in
 * _allEntities until the context ends, and passes from _entities to _reusable once it is destroyed
 * and released, where the next creation picks it up. Groups are made on the first request for a
 * matcher, filled with the live entities and then shared. The entity maker has to be set before
 * the first entity, because it fixes the size of the records entities are cut from.
 */
#include "platform/ecs/Context.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Growth.h"

#include <algorithm>

namespace Platform::Ecs {

ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo)
    : EntityOwner("Context '" + contextInfo.name + "'"), _totalComponents(totalComponents),
      _startCreationIndex(startCreationIndex), _creationIndex(startCreationIndex),
      _contextInfo(std::move(contextInfo)) {
    // Both checks come before any pool is created, since a constructor that throws never reaches
    // the destructor that closes the pools. A negative count would also turn into a huge size in
    // the casts below.
    if (totalComponents < 0) throw Exception("A context cannot have a negative number of components!");
    // Without names, a context of 3 components gets "Index 0", "Index 1" and "Index 2", which then
    // pass the count check.
    if (_contextInfo.componentNames.empty()) {
        for (int i = 0; i < totalComponents; ++i) _contextInfo.componentNames.push_back("Index " + std::to_string(i));
    }
    if (static_cast<int>(_contextInfo.componentNames.size()) != totalComponents) {
        throw Exception("Invalid context info for '" + _contextInfo.name + "'! It names " +
                            std::to_string(_contextInfo.componentNames.size()) + " components, the context has " +
                            std::to_string(totalComponents) + ".",
                        "The context info must name every component index of the context.");
    }
    _pools.reserve(static_cast<std::size_t>(totalComponents));
    for (int i = 0; i < totalComponents; ++i) _pools.push_back(ComponentPool::Create());
    _groupsForIndex.resize(static_cast<std::size_t>(totalComponents));
    // Sized once and left at that: the address of this array is handed to every new entity in
    // CreateEntityObject, so it must not be reallocated later.
    _indexStates.resize(static_cast<std::size_t>(totalComponents));
    for (std::size_t i = 0; i < _indexStates.size(); ++i) _indexStates[i].pool = _pools[i];
}

ContextBase::~ContextBase() {
    // Indices first: they retain their entities and follow groups that go away with us.
    for (IEntityIndex* index : _entityIndexOrder) index->Deactivate();
    _entityIndices.clear();
    _entityIndexOrder.clear();
    // Whoever else still retains one of our entities would be left holding freed memory.
    std::size_t heldElsewhere = 0;
    std::string held;
    // The context itself retains each live entity once, so a live one is reported from a count of
    // 2, while a destroyed one in _retained is reported from a count of 1.
    auto noteHeld = [&](Entity* entity, int ownOwners) {
        if (entity->retainCount() <= ownOwners) return;
        ++heldElsewhere;
        if (!held.empty()) held += "; ";
        held += entity->ToString() + " by " + entity->OwnerNames();
    };
    for (Entity* entity : _retained) noteHeld(entity, 0);
    for (Entity* entity : _entities) noteHeld(entity, 1);
    if (heldElsewhere > 0) {
        const std::string message = "Context '" + _contextInfo.name + "' is destroyed while " +
                                    std::to_string(heldElsewhere) +
                                    " of its entities are still retained by other owners: " + held;
        VARNHOLT_ASSERT(heldElsewhere == 0, message);
        LogSink::Instance().Write(ELogLevel::Error, message + "\n");
    }
    // Our own hold on the live entities ends with their objects, just below.
    _retainedEntities = 0;
    // Entities still alive give their components back; the pools then close.
    for (Entity* entity : _allEntities) {
        for (int i = 0; i < _totalComponents; ++i) {
            IComponent*& slotComponent = entity->_components[i];
            if (slotComponent) {
                IComponent* component = slotComponent;
                // The slot is emptied before the release, so the entity no longer points at a
                // component that may be pooled or deleted by that call.
                slotComponent = nullptr;
                ReleaseComponent(component);
            }
        }
    }
    _groups.clear();
    // Closing comes after the components were given back, so a pool finds them free and can delete
    // itself. One with an object still held by another context's entity lives on until that object
    // returns.
    for (ComponentPool* pool : _pools) pool->Close();
    DestroyEntityObjects();
}

void ContextBase::DestroyEntityObjects() {
    // The factory's objects are owned by _madeByFactory; the slabs' ones end here.
    for (Entity* entity : _allEntities) {
        // A size of zero marks a maker that allocates its own objects. Otherwise the object sits
        // in slab bytes, which never run a destructor by themselves, so it is called here.
        if (_objectSize != 0) entity->~Entity();
    }
    _allEntities.clear();
}

void ContextBase::SetEntityMaker(EntityMaker maker, std::size_t objectSize, std::size_t objectAlignment) {
    VARNHOLT_ASSERT(_allEntities.empty(), "The entity maker is set before the first entity is made");
    VARNHOLT_ASSERT(objectAlignment <= alignof(std::max_align_t), "Entity objects are aligned like any object");
    _makeEntity = std::move(maker);
    _objectSize = objectSize;
    // Slots first, then the object; each record starts aligned for the object. Records are not
    // padded to cache lines: a walk over entities reads more of them per line as they are.
    const std::size_t alignment = std::max(objectAlignment, alignof(IComponent*));
    _slotsSize =
        (static_cast<std::size_t>(_totalComponents) * sizeof(IComponent*) + alignment - 1) / alignment * alignment;
    // With 5 components, 8-byte pointers and an object of 100 bytes aligned to 16, the slots take
    // 40 bytes rounded up to 48, and the record 148 rounded up to 160.
    _recordSize = (_slotsSize + objectSize + alignment - 1) / alignment * alignment;
}

ContextBase::Record ContextBase::NewRecord() {
    // Growing the slab list moves only the owning pointers, so records already given to entities
    // keep their addresses. The extra pointer's worth of bytes keeps a slab from being empty when
    // the record size is zero.
    if (_recordSlabs.empty() || _recordsUsed == RecordsPerSlab) {
        // Zeroed: every slot of a new entity is empty.
        _recordSlabs.push_back(std::make_unique<std::byte[]>(RecordsPerSlab * _recordSize + sizeof(IComponent*)));
        _recordsUsed = 0;
        // The slot tables of the groups and indices grow with the records, so an entity that
        // joins one later (a creature's first hit, its first command) finds its place made.
        ReserveSlots();
    }
    // With records of 160 bytes and 48 bytes of slots, the third record starts at offset 320 and
    // its object at 368. A null object tells the caller to let the maker allocate.
    std::byte* record = _recordSlabs.back().get() + _recordsUsed++ * _recordSize;
    return {reinterpret_cast<IComponent**>(record), _objectSize != 0 ? record + _slotsSize : nullptr};
}

// Reaches just the groups and indices registered by now; those added later reserve for themselves
// in GetGroupObject and AddEntityIndex.
void ContextBase::ReserveSlots() {
    const std::size_t slots = SlotCapacity();
    _entities.ReserveSlots(slots);
    _retained.ReserveSlots(slots);
    for (auto& [matcher, group] : _groups) group->ReserveSlots(slots);
    for (IEntityIndex* index : _entityIndexOrder) index->ReserveSlots(slots);
}

// A recycled object skips Setup and keeps its slot and component table; only its creation index is
// new. Counting from 0, if the second of three entities is released, the fourth creation returns
// that object with slot 1 and creation index 3.
Entity* ContextBase::CreateEntityObject() {
    Entity* entity;
    if (!_reusable.empty()) {
        entity = _reusable.back();
        _reusable.pop_back();
    } else {
        const Record record = NewRecord();
        // The position in _allEntities serves as the slot. That list does not shrink before the
        // context ends, so no two objects share one.
        const auto slot = static_cast<std::uint32_t>(_allEntities.size());
        // Room first, so that no made object is left unowned when growing a list fails.
        ReserveOne(_allEntities);
        if (record.object != nullptr) {
            entity = _makeEntity(record.object);
        } else {
            ReserveOne(_madeByFactory);
            entity = _makeEntity(nullptr);
            _madeByFactory.emplace_back(entity);
        }
        _allEntities.push_back(entity);
        entity->Setup(this, slot, _totalComponents, record.slots, _indexStates.data());
    }
    entity->Reactivate(_creationIndex++);
    // This is the one hold the destructor allows for when it looks for other owners.
    entity->Retain(this);
    _entities.Add(entity);
    return entity;
}

void ContextBase::DestroyAllEntities() {
    std::vector<Entity*> entities;
    // Walks a copy, because EntityDestroyed takes entities out of _entities.
    _entities.CopyTo(entities);
    for (Entity* entity : entities) entity->Destroy();
    if (_retained.Count() > 0) {
        std::string held;
        for (Entity* entity : _retained) {
            if (!held.empty()) held += "; ";
            held += entity->ToString() + " by " + entity->OwnerNames();
        }
        throw Exception("Context '" + _contextInfo.name + "' still has " + std::to_string(_retained.Count()) +
                            " retained entities after destroying all of them: " + held,
                        "Release every destroyed entity first, e.g. deactivate and clear the reactive systems "
                        "before resetting the context.");
    }
}

void ContextBase::Reset() {
    // Throws while a destroyed entity is still retained, and the creation index then keeps its
    // value.
    DestroyAllEntities();
    ResetCreationIndex();
}

ComponentPool& ContextBase::GetComponentPool(int index) const {
    if (index < 0 || index >= _totalComponents) {
        throw Exception("Component index " + std::to_string(index) + " is out of range for context '" +
                        _contextInfo.name + "'!");
    }
    return *_pools[static_cast<std::size_t>(index)];
}

void ContextBase::ClearComponentPool(int index) { GetComponentPool(index).Clear(); }

// An open pool survives being cleared, so the pointers in _pools and _indexStates stay valid.
void ContextBase::ClearComponentPools() {
    for (ComponentPool* pool : _pools) pool->Clear();
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex) {
    // The name stays readable after the move below, which hands over the pointer and leaves the
    // index object in place.
    const std::string& name = entityIndex->name();
    if (_entityIndices.contains(name)) {
        throw Exception("Cannot add entity index '" + name + "' to context '" + _contextInfo.name + "'!",
                        "An index with this name has already been added.");
    }
    entityIndex->ReserveSlots(SlotCapacity());
    _entityIndexOrder.push_back(entityIndex.get());
    _entityIndices.emplace(name, std::move(entityIndex));
}

IEntityIndex& ContextBase::GetEntityIndex(const std::string& name) const {
    auto it = _entityIndices.find(name);
    if (it == _entityIndices.end()) {
        throw Exception("Cannot get entity index '" + name + "' from context '" + _contextInfo.name + "'!",
                        "No index with this name has been added.");
    }
    return *it->second;
}

GroupBase& ContextBase::GetGroupObject(const Matcher& matcher, const GroupMaker& makeGroup) {
    auto it = _groups.find(matcher);
    if (it != _groups.end()) return *it->second;
    // Such a group could be listed under no component index in _groupsForIndex.
    if (matcher.indices().empty()) {
        throw Exception("Cannot make a group in context '" + _contextInfo.name +
                        "' from a matcher without components!");
    }
    // Checked before the group is made, because _groupsForIndex here and _indexStates in the two
    // counters below are subscripted with these indices unchecked.
    for (int index : matcher.indices()) {
        if (index < 0 || index >= _totalComponents) {
            throw Exception("Matcher " + matcher.ToString() + " names component index " + std::to_string(index) +
                            ", which context '" + _contextInfo.name + "' does not have!");
        }
    }
    std::unique_ptr<GroupBase> group = makeGroup(matcher.WithComponentNames(&_contextInfo.componentNames));
    GroupBase& result = *group;
    result._context = this;
    result.ReserveSlots(SlotCapacity());
    // Entities that were alive before the group existed are taken in now, so the first caller
    // already sees them.
    for (Entity* entity : _entities) result.HandleEntitySilently(entity);
    for (int index : matcher.indices()) _groupsForIndex[static_cast<std::size_t>(index)].push_back(&result);
    _groups.emplace(matcher, std::move(group));
    return result;
}

// For a matcher on indices 2 and 5, a delta of 1 raises the context total by 1 and the count of
// both indices by 1. Each raise needs a matching negative delta later, or the counts stay too
// high.
void ContextBase::GuardsChanged(const GroupBase& group, int delta) {
    _guards += delta;
    for (int index : group.matcher().indices()) _indexStates[static_cast<std::size_t>(index)].guards += delta;
}

void ContextBase::ReplaceHeardChanged(const GroupBase& group, int delta) {
    for (int index : group.matcher().indices()) _indexStates[static_cast<std::size_t>(index)].replaceHeard += delta;
}

// Ends the entity's place among the live ones only; its object becomes reusable in EntityReleased.
void ContextBase::EntityDestroyed(Entity* entity) { _entities.Remove(entity); }

void ContextBase::EntityReleased(Entity* entity) {
    // An enabled entity let through would be reusable while still alive, and the next creation
    // would hand out the same object again.
    if (entity->_isEnabled) {
        throw Exception("Cannot release " + entity->ToString() + ": it has not been destroyed!",
                        "An entity goes back to its context only once it is destroyed and no owner retains it.");
    }
    if (_retained.Contains(entity)) _retained.Remove(entity); // not there when nobody else held it
    // Handlers left from this life would otherwise be called for the unrelated entity that reuses
    // the object, so they go before it is offered for reuse.
    if (entity->_events) {
        // Keep the lists' storage for the next life of this object.
        auto& events = *entity->_events;
        events.componentAdded.Clear();
        events.componentRemoved.Clear();
        events.componentReplaced.Clear();
        events.destroyed.Clear();
        events.released.Clear();
    }
    _reusable.push_back(entity);
}

} // namespace Platform::Ecs
