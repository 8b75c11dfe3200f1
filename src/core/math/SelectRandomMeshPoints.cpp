/*
 * Draws points from boxes and meshes with the caller's random source. The surface pick is the
 * base: it chooses a triangle, checks its indices, then folds two random numbers into it. The two
 * inside picks take such points and move along a straight line, handing a failed surface pick on
 * unchanged. Results for a given seed depend on the order of the draws.
 */
#include "core/math/SelectRandomMeshPoints.h"

#include "platform/core/Random.h"

#include <cstddef>
#include <cstdint>

namespace Zelk::Extensions {

using Platform::Vector3;

namespace SelectRandomMeshPoints {

bool HasVertex(const Platform::Engine::Mesh& mesh, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size();
}

} // namespace SelectRandomMeshPoints

Vector3 BoundsExtensions::RandomPoint(const Platform::Bounds& bounds, Platform::IRandom& random) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    const float x = random.Range(low.x, high.x);
    const float y = random.Range(low.y, high.y);
    const float z = random.Range(low.z, high.z);
    return {x, y, z};
}

Vector3 SelectRandomMeshPointsExtensions::FoldIntoTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                                                           float u, float v) {
    Vector3 point = a + (b - a) * u + (c - b) * v;
    const Vector3 ac = (c - a).Normalized();
    const Vector3 ab = (b - a).Normalized();
    // A vector in the triangle's plane, at right angles to a-c and pointing to b's side.
    const Vector3 towardsB = Vector3::Cross(Vector3::Cross(ac, ab).Normalized(), ac).Normalized();
    // When c - point leans towards b, the point lies beyond a-c. With a at the origin, b at x = 1,
    // c at z = 1, u = 0.25 and v = 0.75, the point (-0.5, 0, 0.75) turns into (0.5, 0, 0.25).
    if (Vector3::Dot((c - point).Normalized(), towardsB) >= 0.0f) point = a + c - point;
    return point;
}

Platform::Result<Vector3> SelectRandomMeshPointsExtensions::GetRandomPointOnSurface(const Platform::Engine::Mesh& mesh,
                                                                                    Platform::IRandom& random) {
    const std::size_t count = mesh.triangles.size() / 3;
    if (count == 0) return Platform::Fail("the mesh has no triangle");
    // The result must stay below count, since corner would otherwise point past the index array.
    const auto chosen = static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    const std::int32_t* corner = &mesh.triangles[chosen * 3];
    for (int i = 0; i < 3; ++i) {
        if (!SelectRandomMeshPoints::HasVertex(mesh, corner[i])) return Platform::Fail("a triangle names no vertex");
    }
    // Separate statements fix the order of the draws, as call arguments are evaluated in an
    // unspecified order.
    const float u = random.Value();
    const float v = random.Value();
    return FoldIntoTriangle(mesh.vertices[static_cast<std::size_t>(corner[0])],
                            mesh.vertices[static_cast<std::size_t>(corner[1])],
                            mesh.vertices[static_cast<std::size_t>(corner[2])], u, v);
}

Platform::Result<Vector3>
SelectRandomMeshPointsExtensions::GetRandomPointInsideConvex(const Platform::Engine::Mesh& mesh,
                                                             Platform::IRandom& random) {
    auto first = GetRandomPointOnSurface(mesh, random);
    if (!first) return first;
    auto second = GetRandomPointOnSurface(mesh, random);
    if (!second) return second;
    const float r = random.Value();
    // A chord between two surface points is sure to stay inside only when the mesh is convex.
    return *first + (*second - *first) * r;
}

Platform::Result<Vector3>
SelectRandomMeshPointsExtensions::GetRandomPointInsideNonConvex(const Platform::Engine::Mesh& mesh,
                                                                const Vector3& viewpoint, Platform::IRandom& random) {
    auto surface = GetRandomPointOnSurface(mesh, random);
    if (!surface) return surface;
    const float r = random.Value();
    // Stays inside only if the straight line from the viewpoint to the surface does.
    return viewpoint + (*surface - viewpoint) * r;
}

Platform::Result<Vector3> SelectRandomMeshPointsExtensions::GetCenterPoint(const Platform::Engine::Mesh& mesh) {
    if (mesh.vertices.empty()) return Platform::Fail("the mesh has no vertex");
    Vector3 sum{};
    for (const Vector3& vertex : mesh.vertices) sum = sum + vertex;
    return sum / static_cast<float>(mesh.vertices.size());
}

} // namespace Zelk::Extensions
