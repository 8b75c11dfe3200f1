/*
 * Finds the nearest polygon to a position in two ways that share no search code of their own with
 * each other. Both walk the service's graphs and skip those the constraint rules out.
 * GrownBoxNearest lets each graph search a box that widens round by round, while LinearNearest
 * measures polygons singly, with no box and no distance limit. Either returns an empty result when
 * nothing suits.
 */
#pragma once

#include "platform/nav/NavigationService.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cstdint>
#include <limits>

// Slow, plain answers to a nearest-node query, to hold the service's indexed one against.
namespace Support::Nav {

namespace Nav = Platform::Nav;
using Platform::Vector3;

// The search the index stands in for: a box around the position, doubled until the best node it
// holds lies within it.
inline Nav::NNInfo GrownBoxNearest(const Nav::NavigationService& service, const Vector3& position,
                                   const Nav::NNConstraint& constraint) {
    Nav::NNInfo best;
    for (float extent = 1.0f;; extent = std::min(extent * 2.0f, Nav::NNConstraint::MaxNearestNodeDistance)) {
        // The best node and its order are shared by the graphs within one round but start afresh
        // in the next, so each wider box is judged on its own.
        best = Nav::NNInfo{};
        std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
        for (std::size_t g = 0; g < service.GraphCount(); ++g) {
            const Nav::NavGraph& graph = service.Graph(static_cast<std::int32_t>(g));
            if (constraint.Suitable(graph.Index())) graph.Nearest(position, extent, constraint, best, order);
        }
        // A hit farther off than the extent settles nothing, since a nearer polygon may lie just
        // outside the box: a hit at 1.3 with extent 1 leads to another round at extent 2, if the
        // maximum allows it. The second test ends the loop when nothing is ever found.
        if ((best.Found() && best.distance <= extent) || extent >= Nav::NNConstraint::MaxNearestNodeDistance) break;
    }
    // The last box can still yield a hit beyond the maximum distance, which is dropped only when
    // the constraint asks for it.
    if (best.Found() && constraint.constrainDistance && best.distance > Nav::NNConstraint::MaxNearestNodeDistance)
        return {};
    return best;
}

// Every polygon of every suitable graph, measured one by one.
inline Nav::NNInfo LinearNearest(const Nav::NavigationService& service, const Vector3& position,
                                 const Nav::NNConstraint& constraint) {
    Nav::NNInfo best;
    std::uint64_t bestOrder = std::numeric_limits<std::uint64_t>::max();
    const float center[3] = {position.x, position.y, position.z};
    for (std::size_t g = 0; g < service.GraphCount(); ++g) {
        const Nav::NavGraph& graph = service.Graph(static_cast<std::int32_t>(g));
        if (!constraint.Suitable(graph.Index()) || graph.PolygonCount() == 0) continue;
        const dtNavMesh& mesh = graph.Mesh();
        for (int t = 0; t < mesh.getMaxTiles(); ++t) {
            const dtMeshTile* tile = mesh.getTile(t);
            // getMaxTiles counts slots, not loaded tiles; a slot without a header holds no
            // polygons.
            if (!tile->header) continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                // The base reference has polygon index 0, so or-ing in p gives the reference of
                // polygon p in this tile.
                const dtPolyRef ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
                const Nav::NodeHandle node = graph.Handle(ref);
                if (constraint.constrainArea && graph.Area(node) != constraint.area) continue;
                float closest[3];
                if (dtStatusFailed(graph.Query().closestPointOnPoly(ref, center, closest, nullptr))) continue;
                const Vector3 candidate{closest[0], closest[1], closest[2]};
                const float distance = (candidate - position).Magnitude();
                const std::uint64_t order = graph.Order(ref);
                // At exactly equal distances the lower order wins, so the answer doesn't hang on
                // which polygon was walked first.
                if (distance < best.distance || (distance == best.distance && order < bestOrder)) {
                    best = {node, candidate, distance};
                    bestOrder = order;
                }
            }
        }
    }
    return best;
}

} // namespace Support::Nav
