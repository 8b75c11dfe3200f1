#pragma once

#include "platform/di/Installer.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ecs::Bootstrap {

// The physics of the location being played, for the project container: the world's queries (line
// of sight, overlaps) as IPhysics and its layer table. The owner of the world (the game, or a test)
// keeps it alive as long as the project runs.
class LocationPhysicsInstaller final : public Platform::Di::IInstaller {
public:
    explicit LocationPhysicsInstaller(Platform::Physics::PhysicsWorld& world)
        : _world(world), _layers(world.Layers()) {}

    void InstallBindings(Platform::Di::Container& container) override {
        container.BindInstance<Platform::Physics::IPhysics>(_world);
        container.BindInstance(_layers);
    }

private:
    Platform::Physics::PhysicsWorld& _world;
    Platform::Physics::LayerTable _layers;
};

} // namespace Ecs::Bootstrap
