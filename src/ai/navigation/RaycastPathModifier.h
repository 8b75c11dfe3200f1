#pragma once

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavNode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Platform::Nav {
class NavPath;
class NavigationService;
} // namespace Platform::Nav

namespace Ecs::Games::Agents {

// The scratch storage every raycast modifier shares: one for the whole run, so two paths are never
// modified at once. The dynamic-programming arrays grow only when a longer path comes.
class RaycastPathModifierBuffers {
public:
    static constexpr std::size_t InitialSize = 16;

    RaycastPathModifierBuffers() { Reset(); }
    // Back to the state of a fresh run.
    void Reset() {
        _buffer.clear();
        _ownNodes.clear();
        _dpCosts.assign(InitialSize, -1.0f);
        _dpParents.assign(InitialSize, -1);
    }

private:
    friend class RaycastPathModifier;
    std::vector<Platform::Vector3> _buffer;
    // Per point of the pass: whether it still stands on its own node (looked up once per pass).
    std::vector<std::uint8_t> _ownNodes;
    std::vector<float> _dpCosts;
    std::vector<std::int32_t> _dpParents;
};

// What RaycastPathModifier keeps.
struct RaycastPathModifierNeeds {
    Platform::Nav::ActiveNavigation& _active;
    RaycastPathModifierBuffers& _buffers;
};

// Straightens a path by line-of-sight shortcuts over the active service's mesh: the whole path
// when its ends see each other, else greedy or shortest (dynamic-programming) passes.
class RaycastPathModifier : private Platform::Di::Keeps<RaycastPathModifierNeeds> {
public:
    enum class EQuality : std::int32_t { Low = 0, Medium = 1, High = 2, Highest = 3 };
    static constexpr std::array<std::int32_t, 4> IterationsByQuality{1, 2, 1, 3};
    // Added per kept segment, so a route through fewer points wins over an equally long one.
    static constexpr float PointCost = 0.0001f;

    using Keeps::Keeps;

    EQuality Quality = EQuality::Medium;

    void PreProcess(Platform::Nav::NavPath&) {}
    void Apply(Platform::Nav::NavPath& path);
    // A creature can walk straight from point A to point B; a missing node is looked up.
    bool ValidateLine(const Platform::Nav::NodeHandle* nodeA, const Platform::Nav::NodeHandle* nodeB,
                      const Platform::Vector3& pointA, const Platform::Vector3& pointB);
    // Both shorten points in place (the path's own list).
    std::vector<Platform::Vector3>& ApplyGreedy(Platform::Nav::NavPath& path, std::vector<Platform::Vector3>& points);
    std::vector<Platform::Vector3>& ApplyDp(Platform::Nav::NavPath& path, std::vector<Platform::Vector3>& points);

private:
    // Which points stand on the node of the same index: only while the points are the nodes' own.
    void FindOwnNodes(const Platform::Nav::NavPath& path, const std::vector<Platform::Vector3>& points);
    const Platform::Nav::NodeHandle* OwnNode(const Platform::Nav::NavPath& path, std::size_t index) const;
    bool Passes(const Platform::Nav::NavPath& path, const std::vector<Platform::Vector3>& points, std::size_t from,
                std::size_t to);
};

} // namespace Ecs::Games::Agents
