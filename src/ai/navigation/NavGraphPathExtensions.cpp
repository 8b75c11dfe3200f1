/*
 * Answers questions about walkable space by finding the navigation nodes nearest to the given
 * points and asking the service about them. The line and reachability queries share Ends for that
 * lookup, while the closest-point query does its own geometry on one triangle. Lookups overwrite
 * the shared constraints, and a successful closest-point query also records its triangle and
 * points, so the records describe the last such call, whoever made it.
 */
#include "ai/navigation/NavGraphPathExtensions.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"

namespace Extensions {

namespace {

using Platform::Vector3;
namespace Nav = Platform::Nav;

// Below this a triangle has no plane to project on.
constexpr float DegenerateNormalSquared = 1e-12f;

} // namespace

Vector3 NavGraphPathExtensions::ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b,
                                                       const Vector3& c) {
    // By the Voronoi regions of the triangle's corners, edges and face.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    // The dot products d1 to d6 place p along ab and ac as seen from each corner. They settle the
    // region without a square root.
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Here d1 - d3 is the squared length of ab, so the ratio is the fraction of the way from a to
    // b. With a (0,0,0), b (4,0,0), c (0,0,4) and p (1,0,-2), d1 is 4 and d3 is -12, which gives
    // 0.25 and the point (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float denominator = va + vb + vc;
    if (denominator == 0.0f) return a; // every corner on one point
    // Inside the face, vb and vc over the sum are the weights of b and c. For the same triangle
    // and p (1,0,1), va, vb and vc are 128, 64 and 64, so both weights are 0.25 and the result is
    // p itself.
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

Vector3 NavGraphPathExtensions::ClosestPointOnNavmesh(Nav::NavigationService* service, const Vector3& position) {
    if (service == nullptr) return position;
    _node1RaycastConstraint = Nav::NNConstraint::None();
    // Only the navigation mesh made from the scene's geometry: graph 0.
    Nav::NNConstraint meshOnly = _node1RaycastConstraint;
    // The mask has one bit per graph; bit 0 selects graph 0. It is set on a copy, so the shared
    // constraint stays unrestricted.
    meshOnly.graphMask = 1u;
    const Nav::NNInfo nearest = service->GetNearest(position, meshOnly);
    std::array<Vector3, 3> corners{};
    // No triangle near: the position is the best answer there is.
    if (!nearest.Found() || !service->GetCorners(nearest.node, corners)) return position;
    // Recorded only once a triangle is found; the early returns above leave the records of the
    // previous call in place.
    _triangle = corners;
    const Vector3& a = corners[0];
    const Vector3 normal = Vector3::Cross(corners[1] - a, corners[2] - a);
    const float normalSquared = normal.SqrMagnitude();
    Vector3 projection = position;
    if (normalSquared > DegenerateNormalSquared) {
        // The normal is not of unit length, so dividing by its squared length replaces normalising
        // it. For a degenerate triangle this is skipped and the position itself goes on to the
        // corner and edge tests.
        projection = position - normal * (Vector3::Dot(position - a, normal) / normalSquared);
    }
    const Vector3 result = ClosestPointOnTriangle(projection, a, corners[1], corners[2]);
    _points = {projection, result};
    return result;
}

std::pair<Nav::NodeHandle, Nav::NodeHandle>
NavGraphPathExtensions::Ends(Nav::NavigationService& service, const Vector3& position, const Vector3& destination) {
    _node1RaycastConstraint = Nav::NNConstraint::None();
    _node2RaycastConstraint = Nav::NNConstraint::None();
    return {service.GetNearest(position, _node1RaycastConstraint).node,
            service.GetNearest(destination, _node2RaycastConstraint).node};
}

bool NavGraphPathExtensions::AreDestinationReachable(Nav::NavigationService* service, const Vector3& position,
                                                     const Vector3& destination) {
    if (service == nullptr) return false;
    const auto [a, b] = Ends(*service, position, destination);
    // Compares the nearest nodes, not the exact points: a destination off the mesh counts as
    // reachable when its nearest node is.
    return service->IsPathPossible(a, b);
}

bool NavGraphPathExtensions::VisibleByRaycast(Nav::NavigationService* service, const Vector3& position,
                                              const Vector3& destination) {
    if (service == nullptr) return false;
    const auto [a, b] = Ends(*service, position, destination);
    if (!service->IsValid(a) || !service->IsValid(b)) return false;
    // A line cast walks the graph of its start node, so ends on different graphs cannot be joined
    // by one.
    if (service->GraphOf(a) != service->GraphOf(b)) return false;
    // Every graph of the service casts lines.
    return !service->Linecast(position, destination, a);
}

std::pair<bool, Nav::GraphHitInfo>
NavGraphPathExtensions::Raycast(Nav::NavigationService* service, const Vector3& position, const Vector3& destination) {
    // Without a service this reports a clear line, while VisibleByRaycast reports false, so the
    // two are not interchangeable.
    if (service == nullptr) return {true, {}};
    const auto [a, b] = Ends(*service, position, destination);
    if (!service->IsValid(a) || !service->IsValid(b) || service->GraphOf(a) != service->GraphOf(b)) {
        return {true, {}};
    }
    Nav::GraphHitInfo hit;
    const bool blocked = service->Linecast(position, destination, a, &hit);
    // Linecast tells whether something is in the way; the flag is turned round so that true means
    // clear, as in VisibleByRaycast.
    return {!blocked, hit};
}

bool NavGraphPathExtensions::NavigationRaycast(const Vector3& a, const Vector3& b) {
    return VisibleByRaycast(_active.Service(), a, b);
}

void NavGraphPathExtensions::DisableCollidersAndRecalculateNavmesh(Platform::Engine::ABehaviour& behaviour) {
    const std::vector<Platform::Physics::ACollider*> colliders =
        behaviour.Owner().GetBehavioursInChildren<Platform::Physics::ACollider>();
    // Disabled before the graph update, so the rebuild no longer finds them. They are disabled
    // even when no service is active.
    for (Platform::Physics::ACollider* collider : colliders) collider->enabled(false);
    if (colliders.empty()) return;
    if (Nav::NavigationService* service = _active.Service()) {
        // Half the box size on each axis: 1 each way from the centre.
        const Vector3 half{UpdateBoxSize / 2.0f, UpdateBoxSize / 2.0f, UpdateBoxSize / 2.0f};
        service->UpdateGraphs(Platform::Physics::Bounds{Platform::Engine::PoseOf(behaviour.Owner()).position, half});
    }
}

void NavGraphPathExtensions::Reset() {
    _node1RaycastConstraint = Nav::NNConstraint::None();
    _node2RaycastConstraint = Nav::NNConstraint::None();
    _triangle = {};
    _points = {};
}

} // namespace Extensions
