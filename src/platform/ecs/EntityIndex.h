#pragma once

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/EntityIndexFwd.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/FlatHashMap.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Growth.h"
#include "platform/ecs/IEntityIndex.h"
#include "platform/ecs/KeyText.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ecs {

// Shared part of the primary and the multi index: follows one group and remembers, per entity,
// whether and where it is filed. An entity is unfiled under the key it was filed with, so a key
// field changed in place before its component is removed never leaves a stale entry behind.
template <typename TEntity, typename TKey>
class AEntityIndex : public IEntityIndex, public EntityOwner {
public:
    using KeyReader = std::function<TKey(TEntity* entity, IComponent* component)>;

    ~AEntityIndex() override = default;

    const std::string& name() const override { return _name; }

    void Activate() override {
        if (_active) return;
        _active = true;
        _added = _group.OnEntityAdded.Subscribe([this](GroupBase&, Entity* entity, int, IComponent* component) {
            Add(static_cast<TEntity*>(entity), component);
        });
        _removed = _group.OnEntityRemoved.Subscribe(
            [this](GroupBase&, Entity* entity, int, IComponent*) { Remove(static_cast<TEntity*>(entity)); });
        // A replace unfiles under the old key and files under the new one.
        _updated = _group.OnEntityUpdated.Subscribe(
            [this](GroupBase&, Entity* entity, int, IComponent*, IComponent* component) {
                Remove(static_cast<TEntity*>(entity));
                Add(static_cast<TEntity*>(entity), component);
            });
        const int keyIndex = KeyComponentIndex();
        for (TEntity* entity : _group) {
            Add(entity, keyIndex >= 0 ? entity->TryGetComponent(keyIndex) : nullptr);
        }
    }

    void Deactivate() override {
        if (!_active) return;
        _active = false;
        _group.OnEntityAdded.Unsubscribe(_added);
        _group.OnEntityRemoved.Unsubscribe(_removed);
        _group.OnEntityUpdated.Unsubscribe(_updated);
        Clear();
    }

    std::string ToString() const override { return _name; }

protected:
    bool active() const { return _active; }

    AEntityIndex(std::string name, Group<TEntity>& group, KeyReader getKey)
        : EntityOwner("Entity index '" + name + "'"), _name(std::move(name)), _group(group),
          _getKey(std::move(getKey)) {}

    virtual void Add(TEntity* entity, IComponent* component) = 0;
    virtual void Remove(TEntity* entity) = 0;
    virtual void Clear() = 0;

    TKey ReadKey(TEntity* entity, IComponent* component) { return _getKey(entity, component); }

    // The component the group is made of, when it is made of one.
    int KeyComponentIndex() const {
        const auto& all = _group.matcher().allOfIndices();
        return all.size() == 1 ? all[0] : -1;
    }

    std::string _name;
    Group<TEntity>& _group;

private:
    KeyReader _getKey;
    GroupBase::ChangeEvent::Token _added = 0;
    GroupBase::ChangeEvent::Token _removed = 0;
    GroupBase::UpdateEvent::Token _updated = 0;
    bool _active = false;
};

// A key to at most one entity.
template <typename TEntity, typename TKey, typename THash, typename TEqual>
class PrimaryEntityIndex final : public AEntityIndex<TEntity, TKey>, private IGroupGuard {
    using Base = AEntityIndex<TEntity, TKey>;

public:
    PrimaryEntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyReader getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        this->Activate();
    }
    ~PrimaryEntityIndex() override { this->Deactivate(); }

    // While active it refuses a second holder of a key before the change reaches any group, so a
    // refused add or replace leaves groups, collectors and other indices as they were.
    void Activate() override {
        if (this->active()) return;
        Base::Activate();
        this->_group.AddGuard(this);
    }
    void Deactivate() override {
        if (!this->active()) return;
        this->_group.RemoveGuard(this);
        Base::Deactivate();
    }

    // The entity filed under the key, or null.
    TEntity* GetEntity(const TKey& key) const {
        TEntity* const* found = _index.Find(key);
        return found ? *found : nullptr;
    }

private:
    struct Filed {
        TKey key{};
        bool filed = false;
    };

    void ReserveSlots(std::size_t slots) override {
        if (slots > _filed.size()) _filed.resize(slots);
    }

    void CheckJoin(Entity* entity, int, IComponent* component) override {
        const TKey key = this->ReadKey(static_cast<TEntity*>(entity), component);
        TEntity* const* existing = _index.Find(key);
        if (existing && *existing != entity) RefuseDuplicate(key, **existing);
    }

    [[noreturn]] void RefuseDuplicate(const TKey& key, const TEntity& existing) const {
        throw Exception("Entity for key '" + KeyText(key) + "' already exists in index '" + this->_name + "'!",
                        "Only one entity of a context may have a given key in a primary entity index: " +
                            existing.ToString() + " has it already.");
    }

    void Add(TEntity* entity, IComponent* component) override {
        TKey key = this->ReadKey(entity, component);
        if (TEntity* const* existing = _index.Find(key)) RefuseDuplicate(key, **existing);
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _filed.size()) _filed.resize(static_cast<std::size_t>(slot) + 1);
        entity->Retain(this);
        _index.Insert(key, entity);
        _filed[slot].key = std::move(key);
        _filed[slot].filed = true;
    }

    void Remove(TEntity* entity) override {
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _filed.size() || !_filed[slot].filed) return; // its filing failed
        Filed& filed = _filed[slot];
        filed.filed = false;
        _index.Erase(filed.key);
        entity->Release(this);
    }

    void Clear() override {
        _index.ForEach([this](const TKey&, TEntity* entity) {
            _filed[entity->entitySlot()].filed = false;
            entity->Release(this);
        });
        _index.Clear();
    }

    FlatHashMap<TKey, TEntity*, THash, TEqual> _index;
    std::vector<Filed> _filed; // by entity slot
};

// The entities filed under one key of a multi index: the index's own live set. Iterate it only
// while nothing changes that key's filings (walk a copy otherwise); debug builds catch a change
// during iteration.
template <typename TEntity>
class EntitySet {
public:
    struct Position {
        const EntitySet* set = nullptr;
        std::uint32_t index = 0;
    };

    explicit EntitySet(const std::vector<Position>& positions) : _positions(&positions) {}
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    bool Contains(const TEntity* entity) const {
        const std::uint32_t slot = entity->entitySlot();
        return slot < _positions->size() && (*_positions)[slot].set == this &&
               (*_positions)[slot].index < _items.size() && _items[(*_positions)[slot].index] == entity;
    }

    struct Sentinel {};

    class Iterator {
    public:
        Iterator(const EntitySet* set, std::size_t index) : _set(set), _index(index) { Enter(); }
        Iterator(const Iterator& other) : _set(other._set), _index(other._index) { Enter(); }
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { Leave(); }
        TEntity* operator*() const { return _set->_items[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        // Bounds are read on every step, so even a change the debug check does not catch can
        // only skip an entity, never read past the end.
        bool operator!=(Sentinel) const { return _index < _set->_items.size(); }

    private:
        void Enter() {
#if VARNHOLT_ASSERTS
            ++_set->_iterating;
#endif
        }
        void Leave() {
#if VARNHOLT_ASSERTS
            --_set->_iterating;
#endif
        }
        const EntitySet* _set;
        std::size_t _index;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Sentinel end() const { return {}; }

    std::vector<TEntity*> ToVector() const { return _items; }

private:
    template <typename, typename, typename, typename>
    friend class EntityIndex;

    void CheckNotIterating() const {
#if VARNHOLT_ASSERTS
        if (_iterating > 0) {
            throw Exception("An entity set of a multi entity index changed while it was being iterated!",
                            "Walk a copy of the set when the loop changes key components or destroys entities.");
        }
#endif
    }

    std::vector<TEntity*> _items;
    const std::vector<Position>* _positions;
#if VARNHOLT_ASSERTS
    mutable int _iterating = 0;
#endif
};

// A key to a set of entities. Looking up a key with no set yet creates an empty set and keeps
// it; an emptied set stays the set of its key until a key the index has no set for needs one,
// which then takes the longest-empty set over (its old key forgotten) instead of allocating. So
// keys that come and go for good (ids of batches, of spent commands) cost nothing once warm.
// Hold a set only while the index does not change: a held empty set may pass to another key.
template <typename TEntity, typename TKey, typename THash, typename TEqual>
class EntityIndex final : public AEntityIndex<TEntity, TKey> {
    using Base = AEntityIndex<TEntity, TKey>;

public:
    EntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyReader getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        this->Activate();
    }
    ~EntityIndex() override { this->Deactivate(); }

    // Never null; the index's own live set.
    const EntitySet<TEntity>& GetEntities(const TKey& key) { return SetOf(key); }

    void ReserveSlots(std::size_t slots) override {
        if (slots > _positions.size()) _positions.resize(slots);
    }

private:
    using Set = EntitySet<TEntity>;
    using Position = typename Set::Position;
    // Most keys hold a handful of entities: room for sixteen keeps a creature's commands and a
    // panel's children in their first storage (a City with a hundred creatures has some 1,400
    // sets, about 180 KB at this size).
    static constexpr std::size_t FirstSetSize = 16;

    // A set that knows its key, so an emptied one can be handed to a new key.
    struct KeyedSet final : Set {
        explicit KeyedSet(const std::vector<Position>& positions) : Set(positions) {}
        TKey key{};
        bool listed = false; // in _emptied
    };

    Set& SetOf(const TKey& key) {
        if (std::unique_ptr<KeyedSet>* found = _index.Find(key)) return **found;
        std::unique_ptr<KeyedSet> set = TakeEmptied();
        if (!set) {
            set = std::make_unique<KeyedSet>(_positions);
            set->_items.reserve(FirstSetSize);
        }
        set->key = key;
        KeyedSet& made = *_index.Insert(key, std::move(set));
        Emptied(made); // made empty: a later new key may take it over
        return made;
    }

    // Lists an empty set for a later new key, once however often it empties.
    void Emptied(KeyedSet& set) {
        if (set.listed) return;
        set.listed = true;
        _emptied.push_back(&set);
    }

    // The longest-listed set that is still empty, taken out of the index with its key; none when
    // every listed set has filled again.
    std::unique_ptr<KeyedSet> TakeEmptied() {
        std::unique_ptr<KeyedSet> taken;
        while (!taken && _emptiedTaken < _emptied.size()) {
            KeyedSet* candidate = _emptied[_emptiedTaken++];
            candidate->listed = false;
            if (!candidate->Empty()) continue;
            // A listed set stays filed under its key until it is taken here; were it not, it is
            // left alone rather than taken, and the next candidate is tried.
            [[maybe_unused]] const bool filed = _index.Take(candidate->key, taken);
            VARNHOLT_ASSERT(filed, "An emptied set of a multi entity index is missing from the index");
        }
        // Drop the taken front once it is the larger part; the capacity stays.
        if (_emptiedTaken * 2 >= _emptied.size()) {
            _emptied.erase(_emptied.begin(), _emptied.begin() + static_cast<std::ptrdiff_t>(_emptiedTaken));
            _emptiedTaken = 0;
        }
        return taken;
    }

    void Add(TEntity* entity, IComponent* component) override {
        Set& set = SetOf(this->ReadKey(entity, component));
        set.CheckNotIterating();
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _positions.size()) _positions.resize(static_cast<std::size_t>(slot) + 1);
        entity->Retain(this);
        _positions[slot] = Position{&set, static_cast<std::uint32_t>(set._items.size())};
        set._items.push_back(entity);
    }

    void Remove(TEntity* entity) override {
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _positions.size() || !_positions[slot].set) return;
        Set& set = *const_cast<Set*>(_positions[slot].set);
        set.CheckNotIterating();
        const std::uint32_t at = _positions[slot].index;
        TEntity* last = set._items.back();
        set._items[at] = last;
        _positions[last->entitySlot()].index = at;
        set._items.pop_back();
        _positions[slot] = Position{};
        if (set._items.empty()) Emptied(static_cast<KeyedSet&>(set));
        entity->Release(this);
    }

    void Clear() override {
        _index.ForEach([this](const TKey&, std::unique_ptr<KeyedSet>& set) {
            for (TEntity* entity : set->_items) {
                _positions[entity->entitySlot()] = Position{};
                entity->Release(this);
            }
            set->_items.clear();
            Emptied(*set);
        });
    }

    FlatHashMap<TKey, std::unique_ptr<KeyedSet>, THash, TEqual> _index;
    std::vector<Position> _positions; // by entity slot
    std::vector<KeyedSet*> _emptied;  // empty when listed, oldest first from _emptiedTaken
    std::size_t _emptiedTaken = 0;
};

} // namespace Platform::Ecs
