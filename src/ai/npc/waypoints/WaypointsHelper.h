#pragma once

#include "platform/engine/Mesh.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstddef>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc::Behaviours {

// The plane geometry of route generation: points against triangles and meshes on x and z only,
// uniform draws in a triangle, and headings as directions.
struct WaypointsHelper {
    // Edges and corners count as inside; a triangle of no area holds no point.
    static bool IsPointInTriangle(const std::array<Platform::Vector3, 3>& triangle, const Platform::Vector3& point);
    static bool IsPointInTriangle(const Platform::Vector3& a, const Platform::Vector3& b, const Platform::Vector3& c,
                                  const Platform::Vector3& point);
    // Whether any of the mesh's triangles holds the point (in the mesh's own coordinates).
    static bool IsPointInMesh(const Platform::Engine::Mesh& mesh, const Platform::Vector3& point);
    // Uniform over the triangle in x and z; y is 0.
    static Platform::Vector3 GetRandomPointInTriangle(const std::array<Platform::Vector3, 3>& triangle,
                                                      Platform::IRandom& random);
    // The number of whole triangles of the mesh, and the corners of one of them: false when one of
    // its indices names no vertex.
    static std::size_t TriangleCount(const Platform::Engine::Mesh& mesh) { return mesh.triangles.size() / 3; }
    static bool GetTriangle(const Platform::Engine::Mesh& mesh, std::size_t triangle,
                            std::array<Platform::Vector3, 3>& corners);
    // Heading in degrees about the vertical axis: 0 is +z, 90 is +x.
    static Platform::Vector3 GetVectorFromAngle(float degrees);
};

} // namespace Ecs::Npc::Behaviours
