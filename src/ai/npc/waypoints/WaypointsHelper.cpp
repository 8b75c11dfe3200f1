/*
 * Works out route geometry on the x and z axes, ignoring height. The mesh test walks the triangles
 * through GetTriangle and hands valid corners to the barycentric point test, while the sampler and
 * the heading conversion supply points and directions to search in.
 */
#include "ai/npc/waypoints/WaypointsHelper.h"

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Ecs::Npc::Behaviours {

using Platform::Vector3;

bool WaypointsHelper::IsPointInTriangle(const std::array<Vector3, 3>& triangle, const Vector3& point) {
    return IsPointInTriangle(triangle[0], triangle[1], triangle[2], point);
}

bool WaypointsHelper::IsPointInTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& point) {
    // Twice the signed area; the barycentric weights below are divided by it.
    const float w = b.x * c.z + a.x * (b.z - c.z) + a.z * (c.x - b.x) - b.z * c.x;
    // A collapsed triangle covers nothing, and dividing by its zero area would give infinities.
    if (w == 0.0f) return false;
    // Keeps the sign of w, so both windings of the corners give the same weights.
    const float k = 1.0f / w;
    // s is the weight of b and u that of c; a has the rest. With a (0,0), b (1,0), c (0,1) in x
    // and z, point (0.25,0.5) gives s 0.25 and u 0.5, sum 0.75: inside.
    const float s = ((a.x - c.x) * point.z + a.z * c.x - a.x * c.z + (c.z - a.z) * point.x) * k;
    if (s < 0.0f) return false;
    const float u = ((b.x - a.x) * point.z + a.x * b.z - a.z * b.x + (a.z - b.z) * point.x) * k;
    return u >= 0.0f && s + u <= 1.0f;
}

bool WaypointsHelper::IsPointInMesh(const Platform::Engine::Mesh& mesh, const Vector3& point) {
    std::array<Vector3, 3> corners{};
    for (std::size_t i = 0; i < TriangleCount(mesh); ++i) {
        if (GetTriangle(mesh, i, corners) && IsPointInTriangle(corners, point)) return true;
    }
    return false;
}

bool WaypointsHelper::GetTriangle(const Platform::Engine::Mesh& mesh, std::size_t triangle,
                                  std::array<Vector3, 3>& corners) {
    if (triangle >= TriangleCount(mesh)) return false;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::int32_t index = mesh.triangles[triangle * 3 + corner];
        // The index list is the asset's; a bad one names no corner rather than reading past the end.
        if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) return false;
        // Corners are written as they are read, so after a false answer the array may be partly
        // overwritten.
        corners[corner] = mesh.vertices[static_cast<std::size_t>(index)];
    }
    return true;
}

Vector3 WaypointsHelper::GetRandomPointInTriangle(const std::array<Vector3, 3>& triangle, Platform::IRandom& random) {
    const float r1 = random.Range(0.0f, 1.0f);
    const float r2 = random.Range(0.0f, 1.0f);
    // Without the root the draws would crowd towards corner a. The three weights sum to 1: r1 0.25
    // and r2 0.5 give 0.5, 0.25 and 0.25.
    const float s = std::sqrt(r1);
    const Vector3& a = triangle[0];
    const Vector3& b = triangle[1];
    const Vector3& c = triangle[2];
    return {(1.0f - s) * a.x + s * (1.0f - r2) * b.x + s * r2 * c.x, 0.0f,
            (1.0f - s) * a.z + s * (1.0f - r2) * b.z + s * r2 * c.z};
}

Vector3 WaypointsHelper::GetVectorFromAngle(float degrees) {
    const float radians = degrees * Platform::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

} // namespace Ecs::Npc::Behaviours
