#pragma once

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavNode.h"

#include <array>
#include <utility>

namespace Platform::Engine {
class ABehaviour;
}
namespace Platform::Nav {
class NavigationService;
}

namespace Extensions {

// What NavGraphPathExtensions keeps.
struct NavGraphPathExtensionsNeeds {
    Platform::Nav::ActiveNavigation& _active;
};

// Questions about walkable space over a path-finding service: the closest point of the navigation
// mesh, reachability, line casts over the mesh, and the rebuild around an object that stops
// blocking the way. One object for the whole run (its constraints and records are shared by every
// caller); main thread only.
class NavGraphPathExtensions : private Platform::Di::Keeps<NavGraphPathExtensionsNeeds> {
public:
    // A graph update around a removed obstacle covers this box, centred on the object.
    static constexpr float UpdateBoxSize = 2.0f;

    using Keeps::Keeps;

    // On graph 0's nearest triangle: the position projected onto its plane, then the triangle's
    // closest point to that. The position unchanged without a service or a node near it.
    Platform::Vector3 ClosestPointOnNavmesh(Platform::Nav::NavigationService* service,
                                            const Platform::Vector3& position);
    bool AreDestinationReachable(Platform::Nav::NavigationService* service, const Platform::Vector3& position,
                                 const Platform::Vector3& destination);
    // False when either end has no node or the ends lie on different graphs.
    bool VisibleByRaycast(Platform::Nav::NavigationService* service, const Platform::Vector3& position,
                          const Platform::Vector3& destination);
    // Clear (true, empty record) when either end has no node or they lie on different graphs.
    std::pair<bool, Platform::Nav::GraphHitInfo> Raycast(Platform::Nav::NavigationService* service,
                                                         const Platform::Vector3& position,
                                                         const Platform::Vector3& destination);
    // VisibleByRaycast on the active service.
    bool NavigationRaycast(const Platform::Vector3& a, const Platform::Vector3& b);
    // Disables every collider on the behaviour's object and its children; when there was one,
    // rebuilds the active service's graphs in a 2 x 2 x 2 box around the behaviour.
    void DisableCollidersAndRecalculateNavmesh(Platform::Engine::ABehaviour& behaviour);
    // Headless: nothing to draw.
    void DrawGizmo() const {}

    // The last triangle ClosestPointOnNavmesh used, and its last (projection, result).
    const std::array<Platform::Vector3, 3>& Triangle() const { return _triangle; }
    const std::pair<Platform::Vector3, Platform::Vector3>& Points() const { return _points; }
    // Back to the state of a fresh run.
    void Reset();

    // Closest point of the triangle a, b, c to p.
    static Platform::Vector3 ClosestPointOnTriangle(const Platform::Vector3& p, const Platform::Vector3& a,
                                                    const Platform::Vector3& b, const Platform::Vector3& c);

private:
    std::pair<Platform::Nav::NodeHandle, Platform::Nav::NodeHandle> Ends(Platform::Nav::NavigationService& service,
                                                                         const Platform::Vector3& position,
                                                                         const Platform::Vector3& destination);

    Platform::Nav::NNConstraint _node1RaycastConstraint = Platform::Nav::NNConstraint::None();
    Platform::Nav::NNConstraint _node2RaycastConstraint = Platform::Nav::NNConstraint::None();
    std::array<Platform::Vector3, 3> _triangle{};
    std::pair<Platform::Vector3, Platform::Vector3> _points{};
};

} // namespace Extensions
