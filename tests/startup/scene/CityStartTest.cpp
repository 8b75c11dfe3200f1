// A new game in the headless City, its plan built as the game builds it: the player starts at the
// plan's starting position and its inventory double stands high above the origin.

#include "composition/LocationPlans.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/startup/BootedProject.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Made before the project, which registers the scenes and so their populator.
struct CityPlan {
    // The world takes its layer table first, because loading the plan below needs world.Layers().
    CityPlan()
        : world(Platform::Physics::LoadLayerTableFile(std::string(VARNHOLT_CONTENT_DIR) + "/physics/layers.json")) {
        plans.emplace(
            "City", Ecs::Structures::PlanContent::Load(Ecs::Structures::PlanPath(VARNHOLT_CONTENT_DIR, "City"),
                                                       world.Layers(), {&Ecs::Structures::SpawnPlanKinds::Instance()}));
    }

    // Members are destroyed in reverse order, so the world outlives the plans that were loaded
    // with its layers.
    Platform::Physics::PhysicsWorld world;
    // std::less<> allows lookup by a string view or literal without building a std::string.
    std::map<std::string, Ecs::Structures::PlanContent, std::less<>> plans;
};

// Bases are built in the order listed and destroyed in reverse, so the plans and the world are
// also still there while the project shuts down. Swapping the two bases would break that.
struct CityStart : CityPlan, Support::Startup::BootedProject {
    CityStart()
        : BootedProject([](Support::Startup::StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::PlanPopulator(
                                plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    // The bus is looked up when it is asked for, not when the
                                    // populator is made, and the answer is null while there is no
                                    // project container.
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        }) {}
};

TEST_F(CityStart, ThePlayerStartsAtThePlansStartingPositionWithItsInventoryDouble) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    GameContext& game = manager->Resolve<GameContext>();
    // The player is looked up after three more frames, not as soon as the scene is current.
    engine.loop.RunFrames(3);

    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    // Exact comparison is fine here because 2, 90 and 100 have exact float values.
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(player->rotation().Angle, 90.0f);
    int occupied = 0;
    // The flag adds 1 or 0 over the whole structure context, so the check fails both when no
    // structure is occupied and when two are.
    for (StructureEntity* structure : manager->Resolve<StructureContext>().GetEntities())
        occupied += structure->isOccupied();
    EXPECT_EQ(occupied, 1);

    // The double is a separate entity from the player, with the same prefab name, and stands 100
    // units up while the player is at height 0.
    GameEntity* double_ = game.inventoryPlayerEntity();
    ASSERT_NE(double_, nullptr);
    EXPECT_EQ(double_->position().Vector, (Platform::Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(double_->prefab().Name, "Player");
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
