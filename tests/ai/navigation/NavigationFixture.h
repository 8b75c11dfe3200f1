#pragma once

// Hand-wired: the navigation service and paths filled by hand; no manifest row is bound.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/navigation/RaycastPathModifier.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <memory>
#include <string>
#include <vector>

namespace NavigationTests {

using Platform::Vector3;
namespace Nav = Platform::Nav;

// A path the tests fill by hand.
class HandPath final : public Nav::NavPath {
public:
    HandPath() = default;
    HandPath(const Vector3& start, const Vector3& end, std::vector<Vector3> points) {
        Setup(start, end);
        vectorPath() = std::move(points);
    }
};

// A scene with the navigation service over it, made the active one, and the shared query and
// scratch objects of the walking code.
class NavigationWorld {
public:
    NavigationWorld()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(world.host, world.Physics().Layers())),
          queries(active) {
        active.Service(service.get());
    }
    ~NavigationWorld() {
        active.Service(nullptr);
        service.reset();
    }

    // A flat walkable rectangle from (x, y, z), width along x and depth along z, in 1 m cells.
    void Floor(const std::string& name, float x, float z, int width, int depth, std::int32_t graph = 0) {
        Platform::Engine::SceneObject& object = world.Object(name, {x, 0.0f, z});
        Nav::WalkableSurfaceBehaviour::AddGrid(object, width, depth, 1.0f, {}, graph);
    }
    // Corridor A along x (0..10, z 0..2), corridor B along z (x 8..10, z 0..10).
    void LCorridor() {
        Floor("CorridorA", 0.0f, 0.0f, 10, 2);
        Floor("CorridorB", 8.0f, 2.0f, 2, 8);
    }
    void Scan() {
        service->Scan();
        service->Step();
    }

    Support::Physics::TestWorld world;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions queries;
    Ecs::Games::Agents::RaycastPathModifierBuffers buffers;
};

// Points every step along the polyline, its corners and last point included.
inline std::vector<Vector3> Sampled(const std::vector<Vector3>& corners, float step) {
    std::vector<Vector3> points;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vector3 along = corners[i + 1] - corners[i];
        const float length = along.Magnitude();
        for (float d = 0.0f; d < length - 1e-4f; d += step) points.push_back(corners[i] + along * (d / length));
    }
    points.push_back(corners.back());
    return points;
}

inline float LengthOf(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) length += (points[i + 1] - points[i]).Magnitude();
    return length;
}

} // namespace NavigationTests
