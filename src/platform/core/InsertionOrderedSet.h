#pragma once

#include "platform/core/InsertionOrderedMap.h"

#include <cstddef>
#include <iterator>

namespace Platform {

// A hash set that enumerates in order of insertion; a removal leaves the rest in their order.
template <class T, class THash = Hash<T>, class TEqual = std::equal_to<T>>
class InsertionOrderedSet {
    using Map = InsertionOrderedMap<T, char, THash, TEqual>;

public:
    class Iterator {
    public:
        explicit Iterator(typename Map::template Iterator<false> it) : _it(it) {}
        const T& operator*() const { return _it->first; }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator==(std::default_sentinel_t s) const { return _it == s; }

    private:
        typename Map::template Iterator<false> _it;
    };

    Iterator begin() const { return Iterator(_map.Entries().begin()); }
    std::default_sentinel_t end() const { return {}; }

    std::size_t Count() const { return _map.Count(); }
    bool Contains(const T& value) const { return _map.Contains(value); }
    // False, and nothing changed, when the value is already present.
    bool Add(const T& value) { return _map.Insert(value, 0); }
    bool Remove(const T& value) { return _map.Erase(value); }
    void Clear() { _map.Clear(); }

private:
    Map _map;
};

} // namespace Platform
