// The finder and the target systems as the gameplay scene's container builds them.

#include "FinderWorld.h"

#include "combat/detection/FindEnemiesProcessor.h"
#include "combat/detection/FindEnemiesVisionSystems.h"
#include "platform/di/Container.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace DetectionTests {
namespace {

TEST(DetectionBindingTest, TheSceneContainerBuildsTheFinderAndItsSystems) {
    FinderWorld world;
    Platform::Di::Container container{"Gameplay"};
    container.BindInstance(world.game);
    container.BindInstance(world.physics.Physics()).As<Platform::Physics::IPhysics>();
    Platform::Physics::LayerTable layers = world.physics.Physics().Layers(); // the scene binds its own table
    container.BindInstance(layers);
    container.Bind<Ecs::Games::TurretFindEnemiesVisionSystem>();
    container.Bind<Ecs::Games::FindEnemiesProcessor>();
    container.Bind<Ecs::Games::FindEnemiesVisionSystem>();
    container.Build();

    // Three classes are bound but two resolve here, as the processor is not an ISystem; it reaches
    // the vision system as a dependency.
    const std::vector<Platform::Ecs::ISystem*> systems = container.ResolveAll<Platform::Ecs::ISystem>();
    ASSERT_EQ(systems.size(), 2u);
    GameEntity& player = world.Player();
    // Made after Build in the same game context that was bound, so the systems see it. At distance
    // 1 it is within the unarmed reach of 4.
    world.Creature(5, Vector3{1, 0, 0});
    // The cast is to a reference, so a system that cannot be executed throws bad_cast and fails
    // the test instead of being skipped.
    for (Platform::Ecs::ISystem* system : systems) dynamic_cast<Platform::Ecs::IExecuteSystem&>(*system).Execute();
    EXPECT_EQ(FinderWorld::Target(player), InstanceId(5));
}

} // namespace
} // namespace DetectionTests
