/*
 * Turns a spawn point into a creature's patrol route. AssignWaypoints looks up the creature's
 * level parameters and passes them to AddWaypoint, which takes the authored list or has an area
 * route generated. Generation measures the mesh, picks a start and then loops: each found point
 * becomes the position and heading the next step searches from, while the start node stays fixed
 * as the reference for reachability. Without a navigation service the node queries come back
 * empty, so an area route finds no point and the agent's waypoint components stay as they were.
 */
#include "ai/npc/waypoints/WaypointsSetter.h"

#include "ai/npc/waypoints/WaypointsHelper.h"
#include "core/math/SelectRandomMeshPoints.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavigationService.h"
#include "services/logging/D.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace Ecs::Npc::Behaviours {

using Platform::Vector3;
using Platform::Engine::WorldPose;
namespace Nav = Platform::Nav;

namespace {

constexpr const char* Tag = "[WaypointsSetter]";

std::string StructureName(const StructureEntity& structure) {
    return structure.hasName() ? structure.name().Value : std::string("N/A");
}

// The yaw of a rotation in degrees: the heading its forward axis points along.
float YawOf(const Platform::Quaternion& rotation) {
    const Vector3 forward = rotation * Vector3{0.0f, 0.0f, 1.0f};
    // x goes first so that 0 is +z and 90 is +x, the convention GetVectorFromAngle turns back into
    // a direction.
    return std::atan2(forward.x, forward.z) * Platform::Mathf::Rad2Deg;
}

} // namespace

void WaypointsSetter::AssignWaypoints(GameEntity& agent, StructureEntity* structure) {
    if (!agent.hasNpc()) throw Platform::Exception(std::string(Tag) + " The agent has no Npc id");
    const NpcId& id = agent.npc().Id;
    const NpcEntry& entry = _database.GetNpc(id);
    const std::shared_ptr<NpcParameters>& parameters = entry.GetParametersToLevel(_levels.GetLevel(id));
    // Leaves the agent's waypoint components untouched.
    if (structure == nullptr || !structure->hasPointType()) return;
    AddWaypoint(agent, *structure, *parameters);
}

void WaypointsSetter::AddWaypoint(GameEntity& agent, StructureEntity& structure, const NpcParameters& parameters) {
    const Games::EPointType type = structure.pointType().Type;
    switch (type) {
    case Games::EPointType::None:
        return;
    case Games::EPointType::Waypoints:
        // A list of the creature's own: the clean-up of a destroyed creature clears it.
        agent.ReplaceWaypoint(structure.hasWaypoint() ? structure.waypoint().List : std::vector<WaypointPointEntry>{});
        // Set even when the authored list is empty, unlike the area route, which changes neither
        // component unless it found a point.
        agent.ReplaceWaypointType(Games::EWaypointType::Loop);
        return;
    case Games::EPointType::Area:
        GenerateAreaWaypoints(agent, structure, parameters);
        return;
    }
    // The switch has no default, so an enumerator added without its own case ends up here too.
    throw Platform::ArgumentOutOfRangeException("Point type: '" + std::to_string(static_cast<std::int32_t>(type)) +
                                                    "' not found!",
                                                "Specified argument was out of the range of valid values.");
}

void WaypointsSetter::GenerateAreaWaypoints(GameEntity& agent, StructureEntity& structure,
                                            const NpcParameters& parameters) {
    const Platform::Engine::SceneObject* shape =
        structure.hasWaypointArea() ? structure.waypointArea().RecalculateTransform.Get() : nullptr;
    std::shared_ptr<const Platform::Engine::Mesh> mesh =
        structure.hasWaypointArea() ? structure.waypointArea().Area : nullptr;
    if (shape == nullptr || mesh == nullptr) {
        D::Warning(Tag, "Spawn point '" + StructureName(structure) + "' has no area mesh or transform: no route");
        return;
    }
    const WorldPose areaTransform = Platform::Engine::PoseOf(*shape);

    // The area data first: a mesh of nothing gives nowhere to sample.
    const MeshData meshData = CalculateArea(std::move(mesh));
    // Written as a negated comparison so that a total that is not a number is refused as well.
    if (meshData.TrianglesArea.empty() || !(meshData.AreaTotal > 0.0f)) {
        D::Warning(Tag, "Spawn point '" + StructureName(structure) + "' has an area mesh without surface: no route");
        return;
    }

    Vector3 position;
    float angle = 0.0f;
    Nav::NodeHandle startNode;
    const auto& spawnPoints = structure.hasSpawnPoints() ? structure.spawnPoints().List : nullptr;
    if (spawnPoints && !spawnPoints->empty()) {
        const auto& spawn =
            (*spawnPoints)[static_cast<std::size_t>(_random.Range(0, static_cast<int>(spawnPoints->size())))];
        // An authored spawn place is kept exactly as given; only its nearest node is looked up,
        // for the reachability tests.
        position = spawn.Position;
        angle = spawn.Angle;
        startNode = GetNearest(position).node;
    } else {
        const Nav::NNInfo start = GetNearest(areaTransform.position);
        startNode = start.node;
        // Without spawn points the route starts from the walkable place nearest the area's origin,
        // facing the way the area faces.
        position = start.position;
        angle = YawOf(areaTransform.rotation);
    }

    std::vector<WaypointPointEntry> list;
    for (std::int32_t step = 0; step < WaypointsCount; ++step) {
        const auto [found, point] = RandomPointInBoundsWithMinDistance(
            meshData, position, angle, parameters.MinMovementDistance, startNode, areaTransform, IterationsCount);
        // A failed step leaves position and angle alone, so the next one searches again from the
        // same place with fresh draws. The route can therefore hold fewer than WaypointsCount
        // points.
        if (!found) continue;
        position = point.Position;
        angle = point.EulerY;
        AddPoint(parameters, list, point.Position);
    }
    if (list.empty()) return;
    agent.ReplaceWaypoint(list);
    agent.ReplaceWaypointType(Games::EWaypointType::Loop);
}

std::pair<bool, PointData> WaypointsSetter::RandomPointInBoundsWithMinDistance(
    const MeshData& meshData, const Vector3& currentPosition, float currentAngle, float minDistance,
    const Nav::NodeHandle& startNode, const WorldPose& areaTransform, std::int32_t iterations) {
    const float minSquared = minDistance * minDistance;
    // A shortest step of 5 gives a longest of 16.5. One of 0.05 has the square 0.0025, below the
    // threshold, so the longest is 20 instead of a useless 0.165.
    const float maxDistance = minSquared < ZeroDistanceSquared ? RandomMaxDistance : minDistance * MaxDistanceByMin;
    const float maxSquared = maxDistance * maxDistance;
    const float angle = currentAngle + _random.Range(-RandomAngleOffset, RandomAngleOffset);
    const std::array<Vector3, 3> look = GetLookTriangle(currentPosition, angle, maxDistance);

    // The walkable place of an accepted candidate lies within AllowedNodeDistance of it, so a candidate
    // farther than that outside the distance band can't be accepted: it is passed over before the
    // nearest-node query, the costly part of a try. The slack keeps rounding from refusing a place
    // that the full test would take.
    const float reach = AllowedNodeDistance + 0.01f;
    // For a shortest step of 5 this is 2.49, and candidates nearer than that are skipped. For a
    // step shorter than reach it goes negative and must be clamped before squaring, or the square
    // would wrongly shut out close candidates.
    const float nearest = minDistance - reach;
    const float nearestSquared = nearest > 0.0f ? nearest * nearest : 0.0f;
    const float farthestSquared = (maxDistance + reach) * (maxDistance + reach);
    const auto outOfReach = [&](const Vector3& candidate) {
        const float squared = (candidate - currentPosition).SqrMagnitude();
        return squared < nearestSquared || squared > farthestSquared;
    };

    // Ahead first: a candidate of the wedge whose walkable place is reachable, in the distance band,
    // inside the area (tested in the area's own frame) and still inside the wedge. The tests are pure,
    // so the cheap geometric ones go before the query.
    for (std::int32_t i = 0; i < iterations; ++i) {
        const Vector3 candidate = WaypointsHelper::GetRandomPointInTriangle(look, _random);
        if (outOfReach(candidate)) continue;
        if (!WaypointsHelper::IsPointInMesh(*meshData.Mesh, areaTransform.InverseTransformPoint(candidate))) continue;
        const Nav::NNInfo info = GetNearestWithin(candidate, AllowedNodeDistance);
        if (!IsPathValid(startNode, info, candidate)) continue;
        // The band is measured again on the walkable place, because that is what joins the route;
        // the candidate's own distance was only a rough filter.
        const float squared = (info.position - currentPosition).SqrMagnitude();
        if (squared < minSquared || squared > maxSquared) continue;
        if (!WaypointsHelper::IsPointInTriangle(look, info.position)) continue;
        // The heading handed on is the wedge's middle line, not the bearing to the point, so the
        // next wedge is turned from this one by at most RandomAngleOffset.
        return {true, PointData(info.position, angle, false)};
    }

    // Anywhere in the area, then turn roughly round.
    for (std::int32_t i = 0; i < iterations; ++i) {
        // Drawn on the mesh's own triangles, so it needs no area test, only the move from mesh to
        // world coordinates. The wedge no longer applies here.
        const Vector3 candidate = areaTransform.TransformPoint(GetRandomPoint(meshData, false));
        if (outOfReach(candidate)) continue;
        const Nav::NNInfo info = GetNearestWithin(candidate, AllowedNodeDistance);
        if (!IsPathValid(startNode, info, candidate)) continue;
        const float squared = (info.position - currentPosition).SqrMagnitude();
        if (squared < minSquared || squared > maxSquared) continue;
        // Turns from the incoming heading, not from the wedge's: 30 with a turn of -20 becomes
        // 190. The sum is not wrapped to 360, which sine and cosine don't mind.
        const float turn = _random.Range(-BackwardsAngleOffset, BackwardsAngleOffset);
        return {true, PointData(info.position, currentAngle + 180.0f + turn, true)};
    }
    return {false, PointData()};
}

WaypointsSetter::MeshData WaypointsSetter::CalculateArea(std::shared_ptr<const Platform::Engine::Mesh> mesh) {
    std::vector<float> areas;
    float total = 0.0f;
    if (mesh) {
        const std::size_t count = WaypointsHelper::TriangleCount(*mesh);
        areas.reserve(count);
        std::array<Vector3, 3> corners{};
        for (std::size_t i = 0; i < count; ++i) {
            // A triangle with a bad index has no surface to offer.
            float area = 0.0f;
            if (WaypointsHelper::GetTriangle(*mesh, i, corners)) {
                // Half the cross product of two edges: corners (0,0,0), (4,0,0) and (0,0,3) give
                // 12 * 0.5 = 6. Height counts here, so a slope weighs by its true surface.
                area = Vector3::Cross(corners[0] - corners[1], corners[0] - corners[2]).Magnitude() * 0.5f;
            }
            // Pushed for a bad triangle as well, since GetRandomPoint uses the position in this
            // list as the triangle's number in the mesh.
            areas.push_back(area);
            total += area;
        }
    }
    return MeshData(std::move(mesh), std::move(areas), total);
}

Vector3 WaypointsSetter::GetRandomPoint(const MeshData& meshData, bool useHalton) {
    const float r = _random.Range(0.0f, meshData.AreaTotal);
    std::size_t chosen = 0;
    float sum = 0.0f;
    for (std::size_t i = 0; i < meshData.TrianglesArea.size(); ++i) {
        sum += meshData.TrianglesArea[i];
        // Picks a triangle in proportion to its area: with areas 2, 0 and 6 a draw of 5 passes the
        // sums 2 and 2 and stops at 8, the third. The strict comparison keeps a triangle of zero
        // area from being picked here. A draw equal to the total stops nowhere and leaves the
        // first triangle chosen.
        if (sum > r) {
            chosen = i;
            break;
        }
    }
    std::array<Vector3, 3> corners{};
    if (!meshData.Mesh || !WaypointsHelper::GetTriangle(*meshData.Mesh, chosen, corners)) return {};
    const Vector3& a = corners[0];
    const Vector3& b = corners[1];
    const Vector3& c = corners[2];

    float u = 0.0f;
    float v = 0.0f;
    if (useHalton) {
        // Advances the shared sequence, so successive calls continue it rather than repeat a
        // point.
        _halton.Increment();
        u = _halton.CurrentPosition.x;
        v = _halton.CurrentPosition.z;
    } else {
        u = _random.Value();
        v = _random.Value();
    }
    return Zelk::Extensions::SelectRandomMeshPointsExtensions::FoldIntoTriangle(a, b, c, u, v);
}

std::array<Vector3, 3> WaypointsSetter::GetLookTriangle(const Vector3& position, float angle, float length) {
    // The two far corners lie at length along the wedge's sides, so the far edge is a straight
    // chord: with a 90 degree opening and length 10 the wedge reaches only about 7.07 straight
    // ahead.
    const float half = MaxAngle * 0.5f;
    Vector3 left = position + WaypointsHelper::GetVectorFromAngle(angle - half) * length;
    Vector3 right = position + WaypointsHelper::GetVectorFromAngle(angle + half) * length;
    left.y = position.y;
    right.y = position.y;
    return {position, left, right};
}

Nav::NNInfo WaypointsSetter::GetNearest(const Vector3& position) {
    Nav::NavigationService* service = _navigation.Service();
    if (service == nullptr) return {};
    return service->GetNearest(position, Nav::NNConstraint::Default());
}

Nav::NNInfo WaypointsSetter::GetNearestWithin(const Vector3& point, float distance) const {
    const Nav::NavigationService* service = _navigation.Service();
    if (service == nullptr) return {};
    // The same walk over the graphs as the service's own query, with one box of that size: a node
    // within distance lies in it, and none outside it is nearer.
    const Nav::NNConstraint constraint = Nav::NNConstraint::Default();
    Nav::NNInfo best;
    std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t graph = 0; graph < service->GraphCount(); ++graph) {
        const auto index = static_cast<std::int32_t>(graph);
        if (constraint.Suitable(index)) service->Graph(index).Nearest(point, distance, constraint, best, order);
    }
    // The box's corners reach farther than distance: for 2.5, a node offset by 2.4 on both x and z
    // is inside the box but about 3.39 away, so the true distance is checked too.
    if (!best.Found() || best.distance > distance) return {};
    return best;
}

bool WaypointsSetter::IsPathValid(const Nav::NodeHandle& startNode, const Nav::NNInfo& info,
                                  const Vector3& candidate) const {
    const Nav::NavigationService* service = _navigation.Service();
    if (service == nullptr || !info.Found()) return false;
    // Compared with the route's start rather than the previous point, so each accepted place is
    // tied to the same node.
    if (!service->IsPathPossible(info.node, startNode)) return false;
    return (candidate - info.position).Magnitude() <= AllowedNodeDistance;
}

void WaypointsSetter::AddPoint(const NpcParameters& parameters, std::vector<WaypointPointEntry>& list,
                               const Vector3& position) {
    // Each generated point gets the same pause, taken from the creature's level parameters.
    list.emplace_back(position, parameters.IdleDuration);
}

} // namespace Ecs::Npc::Behaviours
