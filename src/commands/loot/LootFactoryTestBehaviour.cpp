/*
 * Samples random navigation mesh points inside a box and keeps those with no interior zone, using
 * the same collider list and overlap test as the loot factory. Test finds the services in a
 * manager scene's container and hands them to Run, which refills the point lists. Gizmo then draws
 * whatever the last run left there.
 */
#include "commands/loot/LootFactoryTestBehaviour.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/loot/LootFactory.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneHost.h"
#include "platform/nav/ActiveNavigation.h"
#include "services/logging/D.h"
#include "startup/project/ContainerHost.h"

#include <cmath>
#include <string>

namespace Ecs::Loot {

using Platform::Vector3;

namespace {

constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Matches Manager anywhere in the name, case included, but RemoteMain only as the whole name.
bool IsManagerScene(const std::string& name) {
    return name.find("Manager") != std::string::npos || name == "RemoteMain";
}

} // namespace

void LootFactoryTestBehaviour::Test() {
    Platform::Di::Container* container = nullptr;
    for (Platform::Engine::Scene* scene : _scenes.Scenes()) {
        if (scene != nullptr && IsManagerScene(scene->Name())) {
            container = _containers.SceneContainer(*scene);
            // A manager scene without a container does not end the search; the first one that has
            // a container does.
            if (container != nullptr) break;
        }
    }
    if (container == nullptr) {
        throw Platform::Exception("[LootFactoryTestBehaviour] No loaded manager scene has a container");
    }
    // The flag guards only the log line. The services are resolved anew on each call, so a
    // reloaded scene is picked up.
    if (!_prepared) {
        D::Log("[LootFactoryTestBehaviour] PREPARE");
        _prepared = true;
    }
    Run(container->Resolve<StructureContext>(), container->Resolve<Platform::Physics::IPhysics>(),
        container->Resolve<Platform::Physics::LayerTable>(), container->Resolve<Extensions::NavGraphPathExtensions>(),
        container->Resolve<Platform::Nav::ActiveNavigation>());
}

void LootFactoryTestBehaviour::Run(StructureContext& structures, Platform::Physics::IPhysics& physics,
                                   const Platform::Physics::LayerTable& layers,
                                   Extensions::NavGraphPathExtensions& navigation,
                                   Platform::Nav::ActiveNavigation& active) {
    // Gathered on each run, so structures added or removed between runs are taken into account.
    CollectColliderStructures(structures, _colliders);
    const Platform::Physics::LayerMask mask = layers.GetMask({InteriorTriggerLayer});
    Clear();
    for (int i = 0; i < Tries; ++i) {
        const Vector3 point = RandomPoint(navigation, active);
        _points.push_back(point);
        if (FindInteriorZone(structures, _colliders, physics, mask, _hits, point) == nullptr) _outside.push_back(point);
    }
    D::Log("[LFTB] " + std::to_string(_outside.size()) + " of " + std::to_string(_points.size()) +
           " points are in no interior zone");
}

// Draws again until the snapped point lies in the box. With the default box, x runs from -5 to 5
// and y from -1 to 1, so a point snapped to height 1.4 is rejected.
Vector3 LootFactoryTestBehaviour::RandomPoint(Extensions::NavGraphPathExtensions& navigation,
                                              Platform::Nav::ActiveNavigation& active) {
    const Vector3 half = Size * 0.5f;
    for (int attempt = 0; attempt < MaxPointAttempts; ++attempt) {
        const Vector3 raw{_random.Range(Center.x - half.x, Center.x + half.x),
                          _random.Range(Center.y - half.y, Center.y + half.y),
                          _random.Range(Center.z - half.z, Center.z + half.z)};
        const Vector3 snapped = navigation.ClosestPointOnNavmesh(active.Service(), raw);
        // A snap that leaves the box found no walkable ground inside it.
        if (Contains(snapped)) return snapped;
    }
    // After 50 rejected draws the world origin stands in, and Run tests and counts it like any
    // other point.
    return Vector3{};
}

// The faces of the box count as inside.
bool LootFactoryTestBehaviour::Contains(const Vector3& point) const {
    const Vector3 half = Size * 0.5f;
    return std::fabs(point.x - Center.x) <= half.x && std::fabs(point.y - Center.y) <= half.y &&
           std::fabs(point.z - Center.z) <= half.z;
}

void LootFactoryTestBehaviour::Clear() {
    _points.clear();
    _outside.clear();
}

void LootFactoryTestBehaviour::Gizmo(Platform::Engine::IDebugDraw& draw) const {
    const Vector3 marker{MarkerSize, MarkerSize, MarkerSize};
    if (ShowAllPoints) {
        for (const Vector3& point : _points) draw.Cube(point, marker, Green);
    }
    // Drawn after the green cubes, at the same place and size, because each of these points is
    // also in the full list.
    for (const Vector3& point : _outside) draw.Cube(point, marker, Red);
    draw.WireCube(Center, Size, White);
}

} // namespace Ecs::Loot
