/*
 * Keeps objects and their boxes in a plain list and answers each query by testing the boxes one
 * after another. Queries append to the caller's vectors without clearing them, in list order, so
 * the order left by Add, Remove and Move is part of the result.
 */
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Support::Spatial {

// The octree's queries by walking every box in a list: slow, obviously right, the oracle the
// octree's tests compare with. Same operations and the same answer order (the order of adding).
template <typename T>
class BruteForceIndex {
public:
    // Duplicates are not checked: an object added twice is reported twice, and Remove takes out
    // only the first entry.
    void Add(const T& object, const Platform::Bounds& bounds) { _items.emplace_back(object, bounds); }

    bool Remove(const T& object) {
        const auto found =
            std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return item.first == object; });
        if (found == _items.end()) return false;
        // Erasing closes the gap and keeps the order of the rest; swapping with the last item
        // would change the answer order.
        _items.erase(found);
        return true;
    }

    bool Move(const T& object, const Platform::Bounds& bounds) {
        // A moved object goes to the end: moving 1 in the list 1, 2, 3 gives 2, 3, 1. An unknown
        // object is added all the same, and false is returned.
        const bool was = Remove(object);
        Add(object, bounds);
        return was;
    }

    std::size_t Count() const { return _items.size(); }

    bool IsColliding(const Platform::Bounds& bounds) const {
        return std::any_of(_items.begin(), _items.end(),
                           [&](const auto& item) { return item.second.Intersects(bounds); });
    }

    void GetColliding(const Platform::Bounds& bounds, std::vector<T>& result) const {
        for (const auto& [object, box] : _items)
            if (box.Intersects(bounds)) result.push_back(object);
    }

    void GetColliding(const Platform::Ray& ray, float maxDistance, std::vector<T>& result,
                      std::vector<float>& distances) const {
        for (const auto& [object, box] : _items) {
            float distance = 0.0f;
            // A box exactly at maxDistance counts. Object and distance are pushed together, so
            // vectors of equal length stay matched by index.
            if (box.IntersectRay(ray, distance) && distance <= maxDistance) {
                result.push_back(object);
                distances.push_back(distance);
            }
        }
    }

    void GetAll(std::vector<T>& result) const {
        for (const auto& item : _items) result.push_back(item.first);
    }

private:
    std::vector<std::pair<T, Platform::Bounds>> _items;
};

} // namespace Support::Spatial
