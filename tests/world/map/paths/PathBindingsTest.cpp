// The path display resolves from the map scene's container as the map scene binds it, its handlers
// handed to the point mover in binding order.

#include "PathWorld.h"

#include "platform/di/Container.h"

#include <gtest/gtest.h>

namespace {

using PathTests::EMapPointPathType;
using PathTests::PathWorld;

// Builds a project container and a child scene container by hand, binds the path classes into the
// child and asks for them back through their interfaces. The contexts and the clock come from a
// PathWorld, so the work of the resolved systems can be read there. The queue is removed first
// because the PathWorld constructor has already made one, and only its absence shows that the
// resolved initializer adds it.
TEST(PathBindings, TheMapSceneResolvesThePathDisplay) {
    PathWorld world;
    world.project.RemoveMapPathPoints();

    Platform::Di::Container project("Project");
    project.BindInstance(world.provider);
    project.BindInstance<Ecs::IClock>(world.clock);
    project.Build();
    Platform::Di::Container& scene = project.CreateChild("MapWorld");
    scene.BindInstance(world.scene);
    scene.BindInstance(world.worldCanvas);
    scene.Bind<Ecs::Maps::SimpleMapPathCalculator>();
    scene.Bind<Ecs::Maps::CreateMapPathSystem>();
    scene.Bind<Ecs::Maps::ButtonPathAddedSystem>();
    scene.Bind<Ecs::Maps::MapPathPointsInitializer>();
    scene.Bind<Ecs::Maps::MapPathSystemVisibilitySetter>();
    scene.Bind<Ecs::Maps::MutantAttackPositionUpdateHandler>();
    scene.Bind<Ecs::Maps::PlayerPointPositionUpdateHandler>();
    scene.Bind<Ecs::Maps::UpdateMapPathSystem>();
    scene.Bind<Ecs::Maps::SetInvisiblePathSystem>();
    scene.Bind<Ecs::Maps::VisiblePathSystem>();
    scene.Bind<Ecs::Maps::HidePathSystem>();
    scene.Build();

    const auto handlers = scene.ResolveAll<Ecs::Maps::IMapPointPositionUpdateHandler>();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_TRUE(handlers[0]->Accept(EMapPointPathType::MutantAttack));
    EXPECT_TRUE(handlers[1]->Accept(EMapPointPathType::Player));
    const auto systems = scene.ResolveAll<Platform::Ecs::ISystem>();
    EXPECT_EQ(systems.size(), 6u);

    scene.Resolve<Ecs::Maps::MapPathPointsInitializer>().Initialize();
    ASSERT_TRUE(world.project.hasMapPathPoints());
    // Point() uses the calculator of the PathWorld's own scene, which is independent of the
    // containers built here.
    world.Queue({world.Point("PlayerPoint", EMapPointPathType::Player, PathWorld::Base, PathWorld::Forest, 4)});
    // The systems come back as plain ISystem pointers, so the cast picks those that can execute
    // and passes over the others.
    for (Platform::Ecs::ISystem* system : systems) {
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    }
    ASSERT_NE(world.Path("PlayerPoint"), nullptr);
    EXPECT_NE(world.renderer.behaviour->Shown("PlayerPoint"), nullptr);
}

} // namespace
