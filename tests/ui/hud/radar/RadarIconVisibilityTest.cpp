// Which radar icons are shown: creatures asleep, dead, revived or captured, structures by their
// operate state, emptied shelves, the player's floor, and the places that follow their sources.

#include "ui/hud/radar/RadarIconVisibility.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace RadarIconVisibilityTest {
namespace {

using namespace Ui::Hud::Radar;
using Ecs::Radar::RadarExtensions;
using Ecs::Structures::EStructureOperate;

// Checks which icons are active, and where they stand, after a source entity changes state. Each
// test builds its systems first, makes a source and an active icon tied to it by owner id or
// action target, changes the source and calls Execute, then reads the icon. The icons are created
// directly, without the producing systems, so a failure points at the visibility or transform
// system under test. Several tests change the state back and run again, since an icon that was
// hidden must also be able to return.
struct RadarIconVisibility : ::testing::Test {
    RadarIconVisibility() {
        game.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        buildings.InitializeEntityIndices();
        radar.InitializeEntityIndices();
    }
    InstanceId Next() { return InstanceId(++lastId); }
    // Position and rotation are filled in from the start, but the visible flag is not. A test that
    // depends on the creature being seen has to set it.
    GameEntity& Creature() {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(Next());
        creature.AddPosition(Platform::Vector3(1, 0, 1));
        creature.AddRotation(0.0f);
        return creature;
    }
    // The icon starts active, at the zero position and without a sprite. A check that it is hidden
    // therefore proves the system acted, while a check that it is shown proves this only if it was
    // hidden before.
    RadarEntity& IconOf(const InstanceId& owner) { return RadarExtensions::Create(radar, {}, owner, {}, true); }

    int lastId = 0;
    GameContext game;
    ActionsContext actions;
    StructureContext structures;
    StorekeeperContext storekeeper;
    BuildingContext buildings;
    RadarContext radar;
};

TEST_F(RadarIconVisibility, ASleeperLosesItsIconAndGetsItBackOnWakingEvenUnseen) {
    ChangeSleepingRadarIconsVisibilitySystem sleeping{{radar}, game};
    GameEntity& guard = Creature();
    RadarEntity& icon = IconOf(guard.id().Value);
    guard.isSleeping(true);
    sleeping.Execute();
    EXPECT_FALSE(icon.isActive());
    guard.isSleeping(false);
    sleeping.Execute();
    EXPECT_TRUE(icon.isActive());
    // The visible flag was not set at any point, so waking alone brought the icon back. Revival,
    // in the next test, is checked with the creature visible.
    EXPECT_FALSE(guard.isVisible());
}

TEST_F(RadarIconVisibility, ADeadNpcIsHiddenAndShownAgainWhenRevivedWhileVisible) {
    DeactivateEnemyIconToRadarSystem dead{{radar}, game};
    RadarIconGameRespawnSystem respawn{{radar}, game};
    GameEntity& mutant = Creature();
    mutant.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Mutant")));
    mutant.isVisible(true);
    RadarEntity& icon = IconOf(mutant.id().Value);
    mutant.isDead(true);
    // Both systems run in both rounds and in the same order. The first round shows that respawn
    // does not undo the hiding of a dead creature, the second that the death system does not hide
    // a revived one.
    respawn.Execute();
    dead.Execute();
    EXPECT_FALSE(icon.isActive());
    mutant.isDead(false);
    respawn.Execute();
    dead.Execute();
    EXPECT_TRUE(icon.isActive());
}

TEST_F(RadarIconVisibility, TheOperateStateShowsOrHidesTheStructuresIcons) {
    OperateActiveIconToRadarSystem operate{{radar}, structures};
    StructureEntity& door = *structures.CreateEntity();
    door.AddId(Next());
    RadarEntity& icon = IconOf(door.id().Value);
    // The states are held as integers because the operate values combine as flags. Used alone
    // hides the icon, yet Used together with Locked shows it, so testing for the Used bit by
    // itself would give the wrong answer in the second row.
    const struct {
        std::int32_t state;
        bool shown;
    } rows[] = {
        {static_cast<std::int32_t>(EStructureOperate::Used), false},
        {static_cast<std::int32_t>(EStructureOperate::Used) | static_cast<std::int32_t>(EStructureOperate::Locked),
         true},
        {static_cast<std::int32_t>(EStructureOperate::Hidden), false},
        {static_cast<std::int32_t>(EStructureOperate::Broken), true},
        {static_cast<std::int32_t>(EStructureOperate::None), true},
    };
    for (const auto& row : rows) {
        // One door goes through all rows, so the order matters: Used hides the icon before the
        // second row has to show it, and Hidden hides it again before Broken. In the last row it
        // is already active, and None must merely leave it so.
        door.ReplaceOperate(static_cast<EStructureOperate>(row.state));
        operate.Execute();
        EXPECT_EQ(icon.isActive(), row.shown) << row.state;
    }
}

TEST_F(RadarIconVisibility, AnEmptiedShelfHidesItsActionsIconsAndAnotherContainerNothing) {
    DeactivateContainerIconToRadarSystem emptied{{radar}, storekeeper};
    const InstanceId shelf = Next();
    const InstanceId chest = Next();
    // The icon's owner is a fresh id, different from the shelf's. The match with the container
    // runs through the action target.
    RadarEntity& shelfIcon = IconOf(Next());
    shelfIcon.AddActionTarget(shelf);
    RadarEntity& chestIcon = IconOf(Next());
    chestIcon.AddActionTarget(chest);
    for (auto [owner, type] : {std::pair{shelf, Ecs::Storekeeper::EContainerType::Shelf},
                               std::pair{chest, Ecs::Storekeeper::EContainerType::Chest}}) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddOwner(owner);
        // Both containers are marked empty and differ only in type, so the type decides that the
        // chest keeps its icon.
        container.AddContainerType(type);
        container.isEmpty(true);
    }
    emptied.Execute();
    EXPECT_FALSE(shelfIcon.isActive());
    EXPECT_TRUE(chestIcon.isActive());
}

TEST_F(RadarIconVisibility, ThePlayersFloorShowsExactlyTheIconsOnIt) {
    RadarIconVisibleByLevelSystem byLevel{{radar}, game};
    RadarEntity& ground = IconOf(Next());
    ground.AddLevel(0);
    RadarEntity& upstairs = IconOf(Next());
    upstairs.AddLevel(1);
    // Has no level at all, and must stay active whichever floor the player is on.
    RadarEntity& anywhere = IconOf(Next());
    GameEntity& player = Creature();
    player.isPlayer(true);
    // The third row returns to floor 0, so the ground icon, hidden in the second row, has to come
    // back.
    const struct {
        int floor;
        bool ground, upstairs;
    } rows[] = {{0, true, false}, {1, false, true}, {0, true, false}};
    for (const auto& row : rows) {
        player.ReplaceCoordinate(InstanceId{}, InstanceId{}, row.floor);
        byLevel.Execute();
        EXPECT_EQ(ground.isActive(), row.ground) << row.floor;
        EXPECT_EQ(upstairs.isActive(), row.upstairs) << row.floor;
        EXPECT_TRUE(anywhere.isActive());
    }
}

TEST_F(RadarIconVisibility, CreaturesFollowEveryFrameAndMovedStructuresBuildingsAndActionsWhenTheyMove) {
    SynchronizeGameTransformRadarSystem creatures{{radar, game}};
    SynchronizeStructureTransformRadarSystem structureMoves{{radar}, structures};
    SynchronizeBuildingTransformRadarSystem buildingMoves{{radar}, buildings};
    SynchronizeActionTransformRadarSystem actionMoves{{radar}, actions};
    GameEntity& camera = Creature();
    camera.isCamera(true);
    camera.ReplaceRotation(30.0f);
    // The target is left empty, as following a creature needs just the camera and the angle
    // offset.
    radar.ReplaceCameraSettings(InstanceId{}, camera.id().Value, 45.0f);
    GameEntity& wolf = Creature();
    wolf.ReplaceRotation(10.0f);
    RadarEntity& wolfIcon = IconOf(wolf.id().Value);
    // The flag marks the icon as belonging to a creature. The crate, hut and action icons below go
    // without it and are moved by their own systems.
    wolfIcon.isGameIcon(true);
    wolfIcon.isRotatable(true);
    RadarEntity& goneIcon = IconOf(Next()); // its creature is gone: left alone
    goneIcon.isGameIcon(true);
    creatures.Execute();
    EXPECT_EQ(wolfIcon.position().Vector, Platform::Vector3(1, 0, 1));
    // Camera angle plus offset minus the creature's own angle: 30 + 45 - 10 = 65. The icon is
    // marked rotatable above, as its angle is under test.
    EXPECT_EQ(wolfIcon.rotation().Angle, 30.0f + 45.0f - 10.0f);
    EXPECT_EQ(goneIcon.position().Vector, Platform::Vector3{});

    StructureEntity& crate = *structures.CreateEntity();
    crate.AddId(Next());
    RadarEntity& crateIcon = IconOf(crate.id().Value);
    BuildingEntity& hut = *buildings.CreateEntity();
    hut.AddId(Next());
    RadarEntity& hutIcon = IconOf(hut.id().Value);
    ActionsEntity& open = *actions.CreateEntity();
    open.AddId(Next());
    RadarEntity& openIcon = IconOf(open.id().Value);
    // The positions are added after the systems and icons exist, so each Execute below has a fresh
    // change to carry over. The three positions differ, so a mix-up between the contexts would
    // show.
    crate.AddPosition(Platform::Vector3(5, 0, 5));
    hut.AddPosition(Platform::Vector3(6, 0, 6));
    open.AddPosition(Platform::Vector3(7, 0, 7));
    structureMoves.Execute();
    buildingMoves.Execute();
    actionMoves.Execute();
    EXPECT_EQ(crateIcon.position().Vector, Platform::Vector3(5, 0, 5));
    EXPECT_EQ(hutIcon.position().Vector, Platform::Vector3(6, 0, 6));
    EXPECT_EQ(openIcon.position().Vector, Platform::Vector3(7, 0, 7));
}

} // namespace

} // namespace RadarIconVisibilityTest
