#pragma once

// A creature's vision cone as a flat fan mesh that stops at obstacles: rays over the cone's angle,
// the places where they jump between obstacle and free space (or between near and far obstacles)
// refined by halving, and a fan around the object's origin in its local space.

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Physics {
class IPhysics;
}

namespace Behaviours {

// One cone: its reach, width and ray density, how it refines edges, what blocks it, the mesh it
// writes and the object it stands on.
struct FieldOfViewMesh {
    FieldOfViewMesh() = default;
    FieldOfViewMesh(float radius, float angle, float resolution, std::int32_t edgeResolveIterations,
                    float edgeDistanceThreshold, Platform::Physics::LayerMask obstacleMask,
                    std::shared_ptr<Platform::Engine::Mesh> mesh,
                    Platform::Engine::Ref<Platform::Engine::SceneObject> transform);
    // No edge search and nothing blocks it.
    FieldOfViewMesh(float radius, float angle, float resolution, std::shared_ptr<Platform::Engine::Mesh> mesh,
                    Platform::Engine::Ref<Platform::Engine::SceneObject> transform);

    float Radius = 0.0f;     // metres
    float Angle = 0.0f;      // degrees
    float Resolution = 0.0f; // rays per degree
    std::int32_t EdgeResolveIterations = 0;
    float EdgeDistanceThreshold = 0.0f; // metres
    Platform::Physics::LayerMask ObstacleMask = 0;
    std::shared_ptr<Platform::Engine::Mesh> Mesh;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;

    // What the mesh was last built from: the same again casts the same rays and builds the same
    // mesh, so the generator keeps it. Nothing before the first build.
    struct Built {
        const Platform::Physics::IPhysics* Physics = nullptr;
        std::uint64_t Changes = 0;
        Platform::Engine::WorldPose Pose;
        float Radius = 0.0f;
        float Angle = 0.0f;
        float Resolution = 0.0f;
        std::int32_t EdgeResolveIterations = 0;
        float EdgeDistanceThreshold = 0.0f;
        Platform::Physics::LayerMask ObstacleMask = 0;
        bool SearchEdges = false;
        const Platform::Engine::Mesh* Target = nullptr;

        friend bool operator==(const Built&, const Built&) = default;
    };
    std::optional<Built> LastBuilt;
};

// Builds the cones' meshes. The point list and the indices per vertex count are shared by every
// cone, so a frame of cones allocates nothing once each count was seen (main thread only).
class FieldOfViewMeshGenerator {
public:
    // One ray: where it stopped (world space), how far, and its world angle in degrees.
    struct Cast {
        bool IsHit = false;
        Platform::Vector3 Point;
        float Distance = 0.0f;
        float Angle = 0.0f;
    };
    // The refined points either side of an edge; the zero vector means none was found.
    struct Edge {
        Platform::Vector3 A;
        Platform::Vector3 B;
    };

    static constexpr std::size_t BufferCapacity = 100;

    // Casts the cone's rays and rebuilds its mesh; a cone without a mesh or object is left alone, and
    // so is one whose object, settings and obstacles are as they were at its last build.
    static void UpdateMesh(Platform::Physics::IPhysics& physics, FieldOfViewMesh& mesh);
    // The same rays without the edge search.
    static void UpdateMeshWithoutRaycast(Platform::Physics::IPhysics& physics, FieldOfViewMesh& mesh);

    static Cast GetCast(Platform::Physics::IPhysics& physics, const FieldOfViewMesh& mesh,
                        const Platform::Vector3& origin, float globalAngle);
    // Halves the angle between two rays EdgeResolveIterations times, always against the first.
    static Edge FindEdge(Platform::Physics::IPhysics& physics, const FieldOfViewMesh& mesh,
                         const Platform::Vector3& origin, const Cast& minCast, const Cast& maxCast);
    static void ProcessEdge(const Edge& edge);
    // Writes the shared points into the mesh as a fan around the local origin and empties them.
    static void CreateMesh(FieldOfViewMesh& mesh);
    // (sin, 0, cos) of the angle: 0 along the world's forward axis, 90 along its right axis.
    static Platform::Vector3 DirFromAngle(float angleInDegrees);

    // The number of steps over the cone: Angle x Resolution rounded to the nearest integer, halves
    // to even; 0 for none (and for a product that is no number).
    static std::int32_t StepCount(float angle, float resolution);

    static std::vector<Platform::Vector3>& Buffer();
    // The fan's indices per vertex count.
    static std::map<std::size_t, std::vector<std::int32_t>>& BufferedTriangles();
};

} // namespace Behaviours
