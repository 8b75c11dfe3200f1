// The turret scene and the first wave's attack lesson: a turret already built lets the walk and the
// build window pass at once, the repair's finger follows the item menu, and the attack lesson steps
// back while the turret window is closed.

#include "CityWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/city/CityDepartureSteps.h"
#include "progression/tutorial/chapters/city/CityTurretSteps.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"
#include "world/stations/keys/StationId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Tests::TutorialCity::CityTurretStepsTest {
namespace {

using namespace Ecs::Tutorial::City;

// The turret on the helicopter pad, far from the player, built or not.
StructureEntity& Turret(CityWorld& world, bool built) {
    StructureEntity& turret = world.Named(CityTurret::Structure, {40.0f, 0.0f, 40.0f});
    turret.AddStation(Stations::StationId(CityTurret::Station));
    turret.isBuilt(built);
    turret.isBlocked(true);
    return turret;
}

TEST(CityTurretSteps, ABuiltTurretPassesTheWalkAndTheBuildWindowAtOnce) {
    struct Case {
        bool built;
        EPathProcessResult walk;
        EPathProcessResult window;
    };
    // Not built and far away: the walk waits and the station step, away from the station, steps back.
    for (const Case& c : {Case{true, EPathProcessResult::Success, EPathProcessResult::Success},
                          Case{false, EPathProcessResult::InProgress, EPathProcessResult::Failed}}) {
        SCOPED_TRACE(c.built ? "built" : "not built");
        CityWorld world;
        StructureEntity& turret = Turret(world, c.built);
        CityGoToTurretTutorialStep walk{world.structures, world.actions, world.dudero, world.navigator};
        CityUseTurretTutorialStep window{world.dudero, world.structures, world.navigator};
        EXPECT_EQ(walk.Index(), 4010);
        EXPECT_EQ(window.Index(), 4020);
        EXPECT_EQ(window.Target(), turret.id().Value);
        EXPECT_EQ(window.Type(), Ecs::Duderos::Tutorial::AOpenStationTutorialStep::EStationType::Turret);
        EXPECT_EQ(world.Play(walk), c.walk);
        // Entering the walk unblocks the turret either way.
        EXPECT_FALSE(turret.isBlocked());
        EXPECT_EQ(world.Play(window), c.window);
    }
}

TEST(CityTurretSteps, TheSecondWalkLeavesTheTurretBuiltAtLevelOne) {
    CityWorld world;
    StructureEntity& turret = Turret(world, false);
    CityGoToTurret2TutorialStep walk{world.structures, world.actions, world.dudero, world.navigator};
    EXPECT_EQ(world.Play(walk), EPathProcessResult::InProgress);
    EXPECT_FALSE(turret.isBlocked());
    EXPECT_TRUE(turret.isBuilt());
    ASSERT_TRUE(turret.hasStationLevel());
    EXPECT_EQ(turret.stationLevel().Value, 1);
}

TEST(CityTurretSteps, AnOpenItemMenuTakesTheFingerToItsCloseButtonAndBack) {
    CityWorld world;
    Turret(world, false);
    world.Element("Root.BuildStation");
    DuderoEntity& build = world.Element(CityRepairTurretTutorialStep::BuildButton);
    DuderoEntity& menu = world.Element(CityRepairTurretTutorialStep::ContextMenu);
    DuderoEntity& close = world.Element(CityRepairTurretTutorialStep::ContextMenuCloseButton);
    CityRepairTurretTutorialStep step{world.structures, world.dudero};
    EXPECT_EQ(step.Index(), 4030);

    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(build.isPointAt());
    EXPECT_FALSE(close.isPointAt());

    // An empty item id is no open menu.
    menu.AddItemId(Zelk::Storekeeper::ItemId(std::string()));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(build.isPointAt());

    menu.ReplaceItemId(Zelk::Storekeeper::ItemId("Resource.Scrap"));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(build.isPointAt());
    EXPECT_TRUE(close.isPointAt());
    // While the menu stays open nothing moves again.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(close.isPointAt());

    menu.RemoveItemId();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(build.isPointAt());
    EXPECT_FALSE(close.isPointAt());

    menu.AddItemId(Zelk::Storekeeper::ItemId("Resource.Scrap"));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    EXPECT_FALSE(close.isPointAt());
    EXPECT_FALSE(build.isPointAt());
}

TEST(CityTurretSteps, TheRepairPassesAtLevelOneWithoutMovingTheFinger) {
    CityWorld world;
    StructureEntity& turret = Turret(world, true);
    turret.AddStationLevel(1);
    DuderoEntity& build = world.Element(CityRepairTurretTutorialStep::BuildButton);
    DuderoEntity& menu = world.Element(CityRepairTurretTutorialStep::ContextMenu);
    DuderoEntity& close = world.Element(CityRepairTurretTutorialStep::ContextMenuCloseButton);
    menu.AddItemId(Zelk::Storekeeper::ItemId("Resource.Scrap"));
    CityRepairTurretTutorialStep step{world.structures, world.dudero};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_TRUE(build.isPointAt());
    EXPECT_FALSE(close.isPointAt());
    step.Exit();
}

TEST(CityTurretSteps, TheAttackLessonStepsBackAndForwardUntilTheTurretWindowIsOpen) {
    CityWorld world;
    DuderoEntity& window = world.Element(CityTurret::Window, false);
    DuderoEntity& attack = world.Element(CityTurret::AttackButton);
    CityMakeAggressiveZombies1TutorialStep previous{world.game};
    CityTapTurretAttackTutorialStep step{world.dudero};
    EXPECT_EQ(previous.Index(), 5015);
    EXPECT_EQ(step.Index(), 5019);

    // The runner's swing: the lesson fails back to 5015, which passes at once, again and again.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(world.Play(step), EPathProcessResult::Failed);
        EXPECT_FALSE(attack.isPointAt());
        EXPECT_EQ(world.Play(previous), EPathProcessResult::Success);
    }

    window.isActive(true);
    step.Enter();
    EXPECT_TRUE(attack.isPointAt());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    attack.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(attack.isPointAt());
}

// Through the runner: with the turret window closed the chapter swings between the aggressive step
// and the lesson, and stays on the lesson once the window is open, until the attack is tapped.
TEST(CityTurretSteps, TheRunnerSwingsBetweenTheAggressiveStepAndTheLessonUntilTheWindowIsOpen) {
    CityWorld world;
    DuderoEntity& window = world.Element(CityTurret::Window, false);
    DuderoEntity& attack = world.Element(CityTurret::AttackButton);
    CityMakeAggressiveZombies1TutorialStep previous{world.game};
    CityTapTurretAttackTutorialStep step{world.dudero};
    Tests::Tutorial::IndexedSharedContext shared;
    Tests::Tutorial::TutorialChapter chapter{shared};
    // The runner keeps the last two records of a chapter for its end.
    chapter.Records({{previous.Id()}, {step.Id()}, {"After"}, {"End"}, {"Last"}});
    chapter.BindExtra(previous);
    chapter.BindExtra(step);
    for (const char* id : {"After", "End", "Last"}) chapter.Bind(id);
    chapter.Enter();
    chapter.Start();

    std::vector<std::string> seen;
    for (int frame = 0; frame < 8; ++frame) {
        chapter.Frames();
        if (seen.empty() || seen.back() != chapter.CurrentId()) seen.push_back(chapter.CurrentId());
    }
    ASSERT_GE(seen.size(), 4U);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], "After");
        EXPECT_TRUE(seen[i] == previous.Id() || seen[i] == step.Id()) << seen[i];
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), step.Id()), seen.end());

    window.isActive(true);
    chapter.Frames(4);
    EXPECT_EQ(chapter.CurrentId(), step.Id());
    EXPECT_TRUE(attack.isPointAt());
    attack.isSelected(true);
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "After");
    EXPECT_FALSE(attack.isPointAt());
}

TEST(CityTurretSteps, TheAttackLessonFailsWithoutATurretWindow) {
    CityWorld world;
    CityTapTurretAttackTutorialStep step{world.dudero};
    EXPECT_EQ(world.Play(step), EPathProcessResult::Failed);
}

} // namespace
} // namespace Tests::TutorialCity::CityTurretStepsTest
