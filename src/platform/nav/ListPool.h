#pragma once

#include "platform/math/Vector3.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::Nav {

// Lists of points shared by paths and their modifiers. A list goes out once until it comes back;
// a list released twice, or one the pool never gave, is refused and logged. A list that has to grow
// (a new one too) grows at once to the longest any list of the pool has been asked for, rounded up
// as Fit does, so that the pool's lists soon each hold any path the creatures walk and later
// claims allocate nothing.
class ListPool {
public:
    ListPool() = default;
    ListPool(const ListPool&) = delete;
    ListPool& operator=(const ListPool&) = delete;

    // An empty list that holds at least capacity points without growing.
    std::vector<Vector3>& Claim(std::size_t capacity = 0);
    // False (and logged) when the list is not out of this pool.
    [[nodiscard]] bool Release(std::vector<Vector3>& list);

    std::size_t TotalCreated() const { return _lists.size(); }

    // Room for `count` items: a list that must grow takes the next power of two (at least
    // FirstCapacity), so lengths that creep up one by one do not regrow it each time.
    template <typename T>
    static void Fit(std::vector<T>& list, std::size_t count) {
        if (list.capacity() < count) list.reserve(std::max(FirstCapacity, std::bit_ceil(count)));
    }
    // Room for the paths creatures walk across a location, so few lists ever regrow.
    static constexpr std::size_t FirstCapacity = 64;
    std::size_t FreeCount() const { return _free.size(); }

private:
    struct Entry {
        std::unique_ptr<std::vector<Vector3>> list;
        bool out = false;
    };
    std::size_t Find(const std::vector<Vector3>& list) const;

    std::vector<Entry> _lists;      // in creation order
    std::vector<std::size_t> _free; // entries not out
    std::size_t _longest = 0;       // the largest capacity asked for
};

} // namespace Platform::Nav
