#pragma once

#include "platform/core/RecyclingAllocator.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ListPool.h"

#include <memory>
#include <vector>

namespace Ecs::Games {

// The points of a found path: a list claimed from the path-finding lists' pool, given back to it
// once by Release. Copies share one claim, so the list can never go back twice. A path is found
// every few frames for every walking creature, so the claims are recycled, never allocated anew.
class PathPoints {
public:
    PathPoints() = default;
    // The list must be out of the pool; the pool outlives the claim.
    PathPoints(Platform::Nav::ListPool& pool, std::vector<Platform::Vector3>& list)
        : _claim(std::allocate_shared<Claim>(Platform::RecyclingAllocator<Claim>{}, Claim{&pool, &list})) {}

    // The points; nullptr once released or for an empty handle.
    std::vector<Platform::Vector3>* List() const { return _claim ? _claim->list : nullptr; }
    bool HasList() const { return List() != nullptr; }

    // Gives the list back to its pool; false when there was none to give or the pool refused it
    // (the pool logs why).
    [[nodiscard]] bool Release() {
        if (!_claim || _claim->list == nullptr) return false;
        std::vector<Platform::Vector3>& list = *_claim->list;
        _claim->list = nullptr;
        return _claim->pool->Release(list);
    }

    friend bool operator==(const PathPoints& a, const PathPoints& b) { return a._claim == b._claim; }

private:
    struct Claim {
        Platform::Nav::ListPool* pool;
        std::vector<Platform::Vector3>* list;
    };
    std::shared_ptr<Claim> _claim;
};

} // namespace Ecs::Games
