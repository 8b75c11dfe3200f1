#pragma once

#include "platform/core/Hash.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// A hash map that enumerates in order of insertion; a removal leaves the rest in their order.
// Entries live in a slot vector, the hash index points at slots; removed slots are skipped and
// squeezed out once they outnumber the live ones, so every operation stays amortized O(1).
// Storage is reused: the slots are squeezed in place and the index nodes of removed keys are kept
// for the next keys, so a map whose keys come and go every frame allocates nothing once it has held
// as many as it holds at most.
template <class TKey, class TValue, class THash = Hash<TKey>, class TEqual = std::equal_to<TKey>>
class InsertionOrderedMap {
public:
    // Stored with a mutable key so that the map copies and assigns like a value; views hand
    // entries out read-only, so a key never changes in place.
    using Entry = std::pair<TKey, TValue>;

    // Views read the map as it is when they step, so entries added later show up. Changing the
    // map while stepping through it is memory-safe, but a squeeze after removals may skip entries.
    template <bool Values>
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::conditional_t<Values, TValue, Entry>;
        using reference = const value_type&;
        using pointer = const value_type*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const InsertionOrderedMap* map, std::size_t slot) : _map(map), _slot(slot) { SkipRemoved(); }

        reference operator*() const {
            const Entry& entry = *_map->_slots[_slot];
            if constexpr (Values)
                return entry.second;
            else
                return entry;
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipRemoved();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() ? other.AtEnd() : _slot == other._slot; }
        bool operator==(std::default_sentinel_t) const { return AtEnd(); }

    private:
        bool AtEnd() const { return !_map || _slot >= _map->_slots.size(); }
        void SkipRemoved() {
            while (!AtEnd() && !_map->_slots[_slot]) ++_slot;
        }

        const InsertionOrderedMap* _map = nullptr;
        std::size_t _slot = 0;
    };

    template <bool Values>
    class View {
    public:
        explicit View(const InsertionOrderedMap& map) : _map(&map) {}
        Iterator<Values> begin() const { return Iterator<Values>(_map, 0); }
        std::default_sentinel_t end() const { return {}; }
        std::size_t size() const { return _map->Count(); }
        bool empty() const { return _map->Count() == 0; }

    private:
        const InsertionOrderedMap* _map;
    };

    using EntriesView = View<false>;
    using ValuesView = View<true>;

    InsertionOrderedMap() = default;
    // The kept nodes stay with their map.
    InsertionOrderedMap(const InsertionOrderedMap& other) : _slots(other._slots), _index(other._index) {}
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;
    // A copy over a map of the same keys in the same slots (a state copied back and forth every
    // frame) takes only the values, so it copies no key and allocates nothing.
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        if (this == &other) return *this;
        if (SameSlots(other)) {
            for (std::size_t i = 0; i < _slots.size(); ++i) {
                if (_slots[i]) _slots[i]->second = other._slots[i]->second;
            }
            return *this;
        }
        _slots = other._slots;
        _index = other._index;
        return *this;
    }

    EntriesView Entries() const { return EntriesView(*this); }
    ValuesView Values() const { return ValuesView(*this); }
    std::size_t Count() const { return _index.size(); }

    const TValue* Find(const TKey& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_slots[found->second]->second;
    }
    TValue* Find(const TKey& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_slots[found->second]->second;
    }

    // Sets the value of a key; a new key goes to the end, an existing one keeps its place.
    void Set(const TKey& key, TValue value) {
        if (TValue* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }
    bool Contains(const TKey& key) const { return _index.contains(key); }

    // False, and nothing changed, when the key is already present.
    bool Insert(const TKey& key, TValue value) {
        typename Index::iterator position;
        if (_spare.empty()) {
            bool added = false;
            std::tie(position, added) = _index.try_emplace(key, _slots.size());
            if (!added) return false;
        } else {
            if (_index.contains(key)) return false;
            typename Index::node_type& node = _spare.back();
            node.key() = key;
            node.mapped() = _slots.size();
            typename Index::insert_return_type inserted = _index.insert(std::move(node));
            _spare.pop_back();
            position = inserted.position;
        }
        try {
            _slots.emplace_back(std::in_place, key, std::move(value));
        } catch (...) {
            _index.erase(position);
            throw;
        }
        return true;
    }

    bool Erase(const TKey& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        _slots[found->second].reset();
        _spare.push_back(_index.extract(found));
        if (_slots.size() - _index.size() > _index.size()) Squeeze();
        return true;
    }

    // Room for `count` keys made now: the slots (with the room removed keys hold until a squeeze),
    // the index's buckets and as many spare index nodes. A map made with its owner then takes its
    // first keys, and keys that come and go up to that many, without allocating.
    // A map that holds or has room for more already keeps what it has: asking for less never
    // rehashes it into fewer buckets.
    void Reserve(std::size_t count) {
        _slots.reserve(2 * count);
        if (static_cast<float>(_index.bucket_count()) * _index.max_load_factor() < static_cast<float>(count)) {
            _index.reserve(count);
        }
        _spare.reserve(count);
        if constexpr (std::is_default_constructible_v<TKey>) {
            // Nodes come only out of the index: each is made under a key taken straight back out,
            // one no entry holds.
            const TKey unused{};
            if (_index.contains(unused)) return;
            while (_index.size() + _spare.size() < count) {
                _spare.push_back(_index.extract(_index.try_emplace(unused, 0).first));
            }
        }
    }

    void Clear() {
        while (!_index.empty()) _spare.push_back(_index.extract(_index.begin()));
        _slots.clear();
    }

private:
    bool SameSlots(const InsertionOrderedMap& other) const {
        if (_slots.size() != other._slots.size() || _index.size() != other._index.size()) return false;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const std::optional<Entry>& mine = _slots[i];
            const std::optional<Entry>& theirs = other._slots[i];
            if (mine.has_value() != theirs.has_value()) return false;
            if (mine && !TEqual{}(mine->first, theirs->first)) return false;
        }
        return true;
    }

    // In place, keeping the vector's storage.
    void Squeeze() {
        std::size_t live = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i]) continue;
            if (i != live) {
                _slots[live] = std::move(_slots[i]);
                _slots[i].reset();
            }
            // Every live key is indexed; the check keeps the optimiser from assuming otherwise.
            if (const auto indexed = _index.find(_slots[live]->first); indexed != _index.end()) indexed->second = live;
            ++live;
        }
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(live), _slots.end());
    }

    using Index = std::unordered_map<TKey, std::size_t, THash, TEqual>;

    std::vector<std::optional<Entry>> _slots;
    Index _index;
    // Index nodes of removed keys, for the keys inserted next.
    std::vector<typename Index::node_type> _spare;
};

} // namespace Platform
