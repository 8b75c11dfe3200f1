#pragma once

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcParameters.h"
#include "ai/npc/NpcRecords.h"
#include "ai/npc/keys/Behaviours/WaypointPointEntryEquality.h"
#include "ai/npc/waypoints/HaltonSequence.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavNode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc::Behaviours {

// What WaypointsSetter keeps.
struct WaypointsSetterNeeds {
    NpcDatabase& _database;
    INpcLevelProvider& _levels;
    Platform::Nav::ActiveNavigation& _navigation;
    Platform::IRandom& _random;
};

// Gives a creature placed at a spawn point its patrol route: the point's authored path as it is, or
// a route of up to WaypointsCount points generated step by step inside the point's area, each step
// a walkable place within a band of distances from the last, looked for first in a wedge ahead.
class WaypointsSetter : private Platform::Di::Keeps<WaypointsSetterNeeds> {
public:
    // Opening of the look wedge, degrees.
    static constexpr float MaxAngle = 90.0f;
    // Per step the heading turns by up to this many degrees either way.
    static constexpr float RandomAngleOffset = 30.0f;
    // Tries of each sampler per step.
    static constexpr std::int32_t IterationsCount = 50;
    // Steps per generated route.
    static constexpr std::int32_t WaypointsCount = 30;
    // Farthest a candidate may lie from its walkable place.
    static constexpr float AllowedNodeDistance = 2.5f;
    // Longest step when the shortest step is (nearly) zero.
    static constexpr float RandomMaxDistance = 20.0f;
    // Longest step as a multiple of the shortest.
    static constexpr float MaxDistanceByMin = 3.3f;
    // A shortest step whose square is below this counts as zero.
    static constexpr float ZeroDistanceSquared = 0.01f;
    // The fallback sampler turns round by 180 degrees and up to this many either way.
    static constexpr float BackwardsAngleOffset = 50.0f;

    // The area of one generation: the mesh with each triangle's area and their sum.
    class MeshData {
    public:
        MeshData(std::shared_ptr<const Platform::Engine::Mesh> mesh, std::vector<float> trianglesArea, float areaTotal)
            : Mesh(std::move(mesh)), TrianglesArea(std::move(trianglesArea)), AreaTotal(areaTotal) {}

        std::shared_ptr<const Platform::Engine::Mesh> Mesh;
        std::vector<float> TrianglesArea;
        float AreaTotal = 0.0f;
    };

    using Keeps::Keeps;

    // The entry point: the creature's level parameters, then the route its spawn point asks for.
    // Nothing without a structure or without its PointType.
    void AssignWaypoints(GameEntity& agent, StructureEntity* structure);
    // Dispatches on the structure's PointType; a value outside the enumeration is a range error.
    void AddWaypoint(GameEntity& agent, StructureEntity& structure, const NpcParameters& parameters);
    void GenerateAreaWaypoints(GameEntity& agent, StructureEntity& structure, const NpcParameters& parameters);

    // One step of a route from the current place and heading: (found, the point).
    std::pair<bool, PointData> RandomPointInBoundsWithMinDistance(const MeshData& meshData,
                                                                  const Platform::Vector3& currentPosition,
                                                                  float currentAngle, float minDistance,
                                                                  const Platform::Nav::NodeHandle& startNode,
                                                                  const Platform::Engine::WorldPose& areaTransform,
                                                                  std::int32_t iterations);

    static MeshData CalculateArea(std::shared_ptr<const Platform::Engine::Mesh> mesh);
    // Uniform over the mesh's area, in the mesh's own coordinates; with useHalton the sequence gives
    // the two numbers inside the triangle instead of the random source.
    Platform::Vector3 GetRandomPoint(const MeshData& meshData, bool useHalton);
    static std::array<Platform::Vector3, 3> GetLookTriangle(const Platform::Vector3& position, float angle,
                                                            float length);

    Platform::Nav::NNInfo GetNearest(const Platform::Vector3& position);
    Platform::Nav::NNInfo GetPointInfo(const Platform::Vector3& point) { return GetNearest(point); }
    bool IsPathValid(const Platform::Nav::NodeHandle& startNode, const Platform::Nav::NNInfo& info,
                     const Platform::Vector3& candidate) const;
    static void AddPoint(const NpcParameters& parameters, std::vector<WaypointPointEntry>& list,
                         const Platform::Vector3& position);

    HaltonSequence& Halton() { return _halton; }

private:
    // The nearest-node answer when a node lies within distance of the point, else none. A candidate
    // farther than AllowedNodeDistance from every node fails the path test whatever its nearest node,
    // so the samplers search only that far instead of letting the search box grow to its limit.
    Platform::Nav::NNInfo GetNearestWithin(const Platform::Vector3& point, float distance) const;

    HaltonSequence _halton;
};

} // namespace Ecs::Npc::Behaviours
