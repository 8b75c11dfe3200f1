#pragma once

#include "platform/core/Assert.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform::Ecs {

// Open-addressing hash map (linear probing, backward-shift erase) for the entity indices:
// insert and erase of a known key allocate nothing once the table has grown, unlike node-based
// maps. Keys and values must be default-constructible and movable.
template <typename TKey, typename TValue, typename THash = std::hash<TKey>, typename TEqual = std::equal_to<TKey>>
class FlatHashMap {
public:
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    TValue* Find(const TKey& key) {
        if (_size == 0) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            Bucket& bucket = _buckets[i];
            if (!bucket.used) return nullptr;
            if (_equal(bucket.key, key)) return &bucket.value;
        }
    }
    const TValue* Find(const TKey& key) const { return const_cast<FlatHashMap*>(this)->Find(key); }

    // Inserts a key that is not in the map; a second bucket for one key would hide from Find
    // and Erase.
    TValue& Insert(const TKey& key, TValue value) {
        VARNHOLT_ASSERT(Find(key) == nullptr, "Inserting a key that the flat hash map holds already");
        if ((_size + 1) * 4 > _buckets.size() * 3) Grow();
        return Place(key, std::move(value));
    }

    bool Erase(const TKey& key) {
        const std::size_t i = SlotOf(key);
        if (i == NoSlot) return false;
        EraseAt(i);
        return true;
    }

    // Moves the key's value into `into` and erases the key, with one probe; false, with `into`
    // left as it was, when the map does not hold the key.
    bool Take(const TKey& key, TValue& into) {
        const std::size_t i = SlotOf(key);
        if (i == NoSlot) return false;
        into = std::move(_buckets[i].value);
        EraseAt(i);
        return true;
    }

    template <typename F>
    void ForEach(F&& f) {
        for (Bucket& bucket : _buckets)
            if (bucket.used) f(bucket.key, bucket.value);
    }

    void Clear() {
        for (Bucket& bucket : _buckets) bucket = Bucket();
        _size = 0;
    }

private:
    struct Bucket {
        TKey key{};
        TValue value{};
        bool used = false;
    };

    std::size_t Home(const TKey& key) const {
        // Fibonacci mixing spreads the poor low bits of integer and pointer hashes.
        const std::uint64_t h = static_cast<std::uint64_t>(_hash(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> _shift);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (_buckets.size() - 1); }

    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    std::size_t SlotOf(const TKey& key) const {
        if (_size == 0) return NoSlot;
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (!_buckets[i].used) return NoSlot;
            if (_equal(_buckets[i].key, key)) return i;
        }
    }

    void EraseAt(std::size_t i) {
        // Shift later members of the probe run back so no search stops early at the hole.
        std::size_t hole = i;
        for (std::size_t j = Next(i); _buckets[j].used; j = Next(j)) {
            const std::size_t home = Home(_buckets[j].key);
            const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                _buckets[hole].key = std::move(_buckets[j].key);
                _buckets[hole].value = std::move(_buckets[j].value);
                hole = j;
            }
        }
        _buckets[hole].used = false;
        _buckets[hole].key = TKey();
        _buckets[hole].value = TValue();
        --_size;
    }

    TValue& Place(const TKey& key, TValue value) {
        std::size_t i = Home(key);
        while (_buckets[i].used) i = Next(i);
        Bucket& bucket = _buckets[i];
        bucket.key = key;
        bucket.value = std::move(value);
        bucket.used = true;
        ++_size;
        return bucket.value;
    }

    void Grow() {
        std::vector<Bucket> old = std::move(_buckets);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        _buckets = std::vector<Bucket>(capacity);
        _shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --_shift;
        _size = 0;
        for (Bucket& bucket : old)
            if (bucket.used) Place(bucket.key, std::move(bucket.value));
    }

    std::vector<Bucket> _buckets;
    std::size_t _size = 0;
    int _shift = 64;
    [[no_unique_address]] THash _hash;
    [[no_unique_address]] TEqual _equal;
};

} // namespace Platform::Ecs
