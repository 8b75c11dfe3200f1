#pragma once

// Hand-wired: it drives the platform's navigation service, which no manifest binds.

#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <memory>
#include <string>

namespace NavTests {

namespace Nav = Platform::Nav;
using Platform::Vector3;

// A scene with physics and the navigation service over it, and builders for tiny meshes.
template <typename TService = Nav::NavigationService>
class NavWorldOf {
public:
    explicit NavWorldOf(Nav::NavSettings settings = {})
        : service(std::make_unique<TService>(world.host, world.Physics().Layers(), settings)) {}
    ~NavWorldOf() { service.reset(); }

    // A flat walkable rectangle from (x, y, z), width along x and depth along z, in 1 m cells.
    Nav::WalkableSurfaceBehaviour& Floor(const std::string& name, float x, float z, int width, int depth,
                                         float y = 0.0f, std::int32_t graph = 0) {
        Platform::Engine::SceneObject& object = world.Object(name, {x, y, z});
        return Nav::WalkableSurfaceBehaviour::AddGrid(object, width, depth, 1.0f, {}, graph);
    }

    Nav::NavCutBehaviour& Cut(const std::string& name, const Vector3& center, const Nav::CutShape& shape) {
        return world.Object(name, center).AddBehaviour<Nav::NavCutBehaviour>(*service, shape);
    }

    // Builds everything now.
    void Scan() {
        service->Scan();
        service->Step();
    }

    Nav::NodeHandle Node(const Vector3& point) { return service->GetNearest(point).node; }
    bool Reachable(const Vector3& a, const Vector3& b) { return service->IsPathPossible(Node(a), Node(b)); }

    Support::Physics::TestWorld world;
    std::unique_ptr<TService> service;
};

using NavWorld = NavWorldOf<>;

// The game's path type in miniature: one added field, cleared by the reset hook.
class AgentPath final : public Nav::NavPath {
public:
    int agent = -1;
    int resets = 0;

protected:
    void OnReset() override {
        agent = -1;
        ++resets;
    }
};

} // namespace NavTests
