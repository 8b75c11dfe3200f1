#pragma once

// Random points over a mesh's triangles or inside a box.

#include "platform/core/Result.h"
#include "platform/engine/Mesh.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace Platform {
class IRandom;
}

namespace Zelk::Extensions {

struct BoundsExtensions {
    // Each coordinate uniform between the box's minimum and maximum, both included.
    static Platform::Vector3 RandomPoint(const Platform::Bounds& bounds, Platform::IRandom& random);
};

struct SelectRandomMeshPointsExtensions {
    // a + u (b - a) + v (c - b) for u, v in 0..1 covers the parallelogram over a, b, c; the half
    // beyond the diagonal a-c folds back through its midpoint, so the answer is uniform over the
    // triangle. A triangle of no area gives a point on its corners' hull, never NaN.
    static Platform::Vector3 FoldIntoTriangle(const Platform::Vector3& a, const Platform::Vector3& b,
                                              const Platform::Vector3& c, float u, float v);

    // A triangle chosen uniformly among the mesh's, then a point uniform over it. A mesh without a
    // whole triangle whose indices name vertices has no surface: refused.
    static Platform::Result<Platform::Vector3> GetRandomPointOnSurface(const Platform::Engine::Mesh& mesh,
                                                                       Platform::IRandom& random);
    // On the segment between two surface points.
    static Platform::Result<Platform::Vector3> GetRandomPointInsideConvex(const Platform::Engine::Mesh& mesh,
                                                                          Platform::IRandom& random);
    // On the segment from the viewpoint to a surface point.
    static Platform::Result<Platform::Vector3> GetRandomPointInsideNonConvex(const Platform::Engine::Mesh& mesh,
                                                                             const Platform::Vector3& viewpoint,
                                                                             Platform::IRandom& random);
    // The average of the vertices; refused for a mesh without any.
    static Platform::Result<Platform::Vector3> GetCenterPoint(const Platform::Engine::Mesh& mesh);
};

} // namespace Zelk::Extensions
