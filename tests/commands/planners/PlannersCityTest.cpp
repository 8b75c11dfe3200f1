// The planners as the gameplay scene binds them: the manifest's planner rows in their order, the
// scene's list of planners in that order, and a request dispatched in the City as the game starts.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "commands/CommandContextExtensions.h"
#include "commands/planners/IPlanner.h"
#include "composition/GameplayInstaller.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/core/TypeText.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Plan::EActionType;
using Zelk::InstallerGenerator::ExecutionPriority;

// The planners of the None group in binding order: the order settles which of two planners takes
// a Quest or a Goto request.
const std::vector<std::string> PlannerOrder{
    "IncidentInProgressHumanPlanner",
    "UnlockAndOpenStationPlanner",
    "SwitchTargetPlanner",
    "PursuePlanner",
    "PlayLoopedAnimationPlanner",
    "PlayLongAnimationPlanner",
    "PickUpWithoutWeaponPlanner",
    "PickUpWithWeaponPlanner",
    "PickUpFromShelfPlanner",
    "UnlockPlanner",
    "PickUpFromEnemyPlanner",
    "OpenStationPlanner",
    "OpenStashPlanner",
    "OpenPetPlanner",
    "OpenDoorPlanner",
    "OpenDialogPlanner",
    "NpcGotoPlanner",
    "LootboxPickupPlanner",
    "GotoPlanner",
    "PetMarkPlanner",
    "UnlockWithToolPlanner",
    "WaitForUpdatePlanner",
    "UnlockWithoutToolPlanner",
    "WaveAndGoToExitPlanner",
    "GotoMapPlanner",
    "GotoExitPlanner",
    "GatherResourcesWithToolPlanner",
    "GatherOneResourceWithToolPlanner",
    "FollowPlanner",
    "EnterRoomPlanner",
    "CollectItemsAndGoToExitPlanner",
    "BuildingModePlanner",
    "AttackPlanner",
    "ActivateTurretPlanner",
    "ChangeWeaponPlanner",
    "WeaponReloadPlanner",
};

// Picks out the manifest rows that stand for planners by group and by the end of the class name.
// "Planner" itself has 7 characters, so the size check leaves out a row of that bare name, while
// "GotoPlanner" with 11 passes.
bool IsPlannerRow(const Composition::ManifestRow& row) {
    const std::string name(row.className);
    return row.group == ExecutionPriority::None && name.size() > 7 && name.ends_with("Planner");
}

// Gathers two lists in one walk over the manifest: the names of all planner rows, and the names of
// those with a binding. A row that is listed but not bound fails the second comparison alone,
// which tells a missing binding from a wrong order.
TEST(PlannerRows, TheNoneGroupListsThePlannersInTheirOrderAndEveryOneBinds) {
    std::vector<std::string> listed;
    std::vector<std::string> bound;
    for (const auto& row : Ecs::GameplayInstallerManifest().rows) {
        if (!IsPlannerRow(row)) continue;
        listed.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
    }
    EXPECT_EQ(listed, PlannerOrder);
    EXPECT_EQ(bound, PlannerOrder) << "every planner of the None group binds";
}

// Enters the City and keeps the contexts a test needs. A fatal assertion cannot be used in a
// constructor, so a failed entry leaves the pointers null and each test asserts on the one it
// needs before using it.
struct PlannersCity : Support::Startup::CityScene {
    PlannersCity() {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        // The player is read after these frames, once the scene has begun to run.
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        commands = &gameplay->Resolve<CommandContext>();
        player = game->playerEntity();
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    CommandContext* commands = nullptr;
    // Null when the City was not entered, and also when the game context holds no player.
    GameEntity* player = nullptr;
};

// Compares the type names of the resolved planners with the names of the bound rows, element by
// element, so a planner that is missing, extra or moved shows up.
TEST_F(PlannersCity, TheScenesPlannersAreTheBoundRowsInManifestOrder) {
    ASSERT_NE(gameplay, nullptr);
    std::vector<std::string> rows;
    for (const auto& row : Ecs::GameplayInstallerManifest().rows) {
        if (IsPlannerRow(row) && row.bound != nullptr) rows.emplace_back(row.bound->name);
    }
    std::vector<std::string> scene;
    for (Ecs::Handlers::IPlanner* planner : gameplay->ResolveAll<Ecs::Handlers::IPlanner>()) {
        // The pointer is dereferenced so that typeid gives the planner's own class; on the pointer
        // it would give the interface pointer type for all of them.
        scene.push_back(Platform::TypeText(typeid(*planner)));
    }
    EXPECT_EQ(scene, rows);
}

// Sends one request that a planner takes and one that none takes through the same frame, then
// follows both until they are gone. The commands are found through the player's ownership, as the
// planner makes them inside the frame.
TEST_F(PlannersCity, ThePlayersRequestsArePlannedOrLoggedAndAllDropped) {
    ASSERT_NE(player, nullptr);
    using Ecs::Handlers::CommandContextExtensions;
    CommandEntity& walk = CommandContextExtensions::CreateCommand(*commands, player->id().Value, EActionType::Goto);
    // The goal lies two units along x from where the player stands, so there is a real distance to
    // walk.
    walk.AddPosition(player->position().Vector + Platform::Vector3{2.0f, 0.0f, 0.0f});
    CommandEntity& unplanned =
        CommandContextExtensions::CreateCommand(*commands, player->id().Value, EActionType::AttackPlayer);
    // The ids are copied now because the entities no longer exist after the second frame, when the
    // lookups need them.
    const InstanceId walkId = walk.id().Value;
    const InstanceId unplannedId = unplanned.id().Value;
    Platform::LogCapture log;
    engine.loop.RunFrames(1);

    bool walking = false;
    // The player also owns the requests themselves, which need not have an action, so each
    // component is tested before it is read. The offspring id ties the Goto to this very walk and
    // rules out one made for something else.
    for (const CommandEntity* command : GetEntitiesWithOwner(*commands, player->id().Value)) {
        if (command->hasAction() && command->action().Type == Ecs::Humans::Enums::EHumanState::Goto &&
            command->hasOffspring() && command->offspring().Id == walkId) {
            walking = true;
        }
    }
    EXPECT_TRUE(walking) << "the walk was planned";
    bool logged = false;
    // The frame runs the whole scene and other systems may log too, so the message is searched for
    // in all lines instead of at a fixed place.
    for (const auto& line : log.Lines()) {
        if (line.text.find("Planner was not found!") != std::string::npos) logged = true;
    }
    EXPECT_TRUE(logged);
    // After the first frame the requests are just marked and can still be read through their
    // references; the entities go in the next one.
    EXPECT_TRUE(walk.isDestroyed());
    EXPECT_TRUE(unplanned.isDestroyed());

    // The scene binds no human state yet: the walk is dropped before the executor would start it.
    CommandContextExtensions::RemoveCommands(*commands, *player);
    // The frame that removes the marked entities. From here on the references walk and unplanned
    // must not be used, so the checks go by id.
    engine.loop.RunFrames(1);
    EXPECT_EQ(GetEntityWithId(*commands, walkId), nullptr) << "the request is gone the frame after";
    EXPECT_EQ(GetEntityWithId(*commands, unplannedId), nullptr);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
