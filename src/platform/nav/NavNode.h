#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <limits>

namespace Platform::Nav {

// A triangle of a graph. It keeps the polygon reference with its salt and the generation of the
// graph's mesh, so a handle to a rebuilt tile or a replaced mesh reads as missing instead of
// naming some other triangle.
struct NodeHandle {
    std::int32_t graph = -1;
    std::uint32_t generation = 0;
    std::uint32_t ref = 0; // Detour polygon reference (32 bits: never DT_POLYREF64)

    bool IsEmpty() const { return ref == 0; }
    friend bool operator==(const NodeHandle&, const NodeHandle&) = default;
};

// Which nodes a nearest-node query may return.
struct NNConstraint {
    // Default search limit: a node farther than this is no answer.
    static constexpr float MaxNearestNodeDistance = 100.0f;

    std::uint32_t graphMask = 0xFFFFFFFFu;
    bool constrainDistance = true;
    // When set, only nodes of this connected area of the graphs.
    bool constrainArea = false;
    std::uint32_t area = 0;

    // Every node of every graph, at any distance the search box reaches.
    static NNConstraint None() {
        NNConstraint constraint;
        constraint.constrainDistance = false;
        return constraint;
    }
    static NNConstraint Default() { return {}; }

    bool Suitable(std::int32_t graph) const {
        return graph >= 0 && graph < 32 && (graphMask & (1u << static_cast<unsigned>(graph))) != 0;
    }
};

// The answer of a nearest-node query: the node and its point closest to the query point.
struct NNInfo {
    NodeHandle node;
    Vector3 position;
    float distance = std::numeric_limits<float>::infinity();

    bool Found() const { return !node.IsEmpty(); }
};

// A line cast's obstacle: where the line left the mesh, the unit tangent of the boundary edge
// there, and the last node it crossed.
struct GraphHitInfo {
    Vector3 origin;
    Vector3 point;
    Vector3 tangentOrigin;
    Vector3 tangent;
    NodeHandle node;
    float distance = 0.0f;
};

} // namespace Platform::Nav
