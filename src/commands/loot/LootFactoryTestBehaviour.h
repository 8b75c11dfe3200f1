#pragma once

// A debug behaviour for the editor: throws many points into its box, snaps them to the navigation
// mesh and counts those that fall into no interior zone, as loot spots would.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Queries.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Ecs::Bootstrap {
class ContainerHost;
}

namespace Ecs::Loot {

// What LootFactoryTestBehaviour keeps.
struct LootFactoryTestBehaviourNeeds {
    Platform::Engine::SceneHost& _scenes;
    const Bootstrap::ContainerHost& _containers;
    Platform::IRandom& _random;
};

class LootFactoryTestBehaviour final : public Platform::Engine::ABehaviour,
                                       private Platform::Di::Keeps<LootFactoryTestBehaviourNeeds> {
public:
    static constexpr int MaxPointAttempts = 50;

    using Keeps::Keeps;

    int Tries = 1000;
    float MarkerSize = 0.5f;
    bool ShowAllPoints = false;
    // The box the points are thrown into, in world space.
    Platform::Vector3 Center{};
    Platform::Vector3 Size{10.0f, 2.0f, 10.0f};

    // Resolves the gameplay manager scene's structures (the first time), then runs the tries.
    void Test();
    // Runs the tries over the given services; what Test does once it has them.
    void Run(StructureContext& structures, Platform::Physics::IPhysics& physics,
             const Platform::Physics::LayerTable& layers, Extensions::NavGraphPathExtensions& navigation,
             Platform::Nav::ActiveNavigation& active);
    void Clear();
    void Gizmo(Platform::Engine::IDebugDraw& draw) const;

    const std::vector<Platform::Vector3>& Points() const { return _points; }
    const std::vector<Platform::Vector3>& Outside() const { return _outside; }

private:
    Platform::Vector3 RandomPoint(Extensions::NavGraphPathExtensions& navigation,
                                  Platform::Nav::ActiveNavigation& active);
    bool Contains(const Platform::Vector3& point) const;

    bool _prepared = false;
    std::vector<InstanceId> _colliders;
    std::array<Platform::Physics::ACollider*, 8> _hits{};
    std::vector<Platform::Vector3> _points;
    std::vector<Platform::Vector3> _outside;
};

} // namespace Ecs::Loot
