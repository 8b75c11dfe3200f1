// The arrival: the start report, the first quest, the walk to Ellie and into her trigger, her walk
// to her place, and the family steps' values.

#include "CityWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialCity::CityArrivalStepsTest {
namespace {

using namespace Ecs::Tutorial::City;

// Drives the chapter's opening steps one at a time against a CityWorld, which supplies the
// contexts, player, Ellie, arrow and clock they read. Some tests go through the world's Play.
// Others call Enter, Execute and Exit themselves, so that the world can be changed between the
// phases and the arrow checked after each one. The results compared are Success, which ends a
// step, and InProgress, which keeps it waiting. The quest factory below records requests as plain
// strings and creates nothing.
struct RecordingQuestFactory final : Ecs::Quests::IQuestFactory {
    void Create(const Ecs::Quests::CreateQuestEntry& entry) override {
        // The id and the tracked flag share one string, so a single comparison checks both: a
        // tracked Quest.0.1 is recorded as "Quest.0.1 tracked", an untracked one as "Quest.0.1".
        created.push_back(entry.QuestId.Value() + (entry.IsTracked ? " tracked" : ""));
    }
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override { forced.push_back(entry.QuestId.Value()); }
    std::vector<std::string> created;
    std::vector<std::string> forced;
};

TEST(CityArrivalSteps, TheStartIsReportedOnceAtEnter) {
    CityWorld world;
    CitySendStartTutorialAnalyticsTutorialStep step{world.analytics};
    EXPECT_EQ(step.Index(), 5);
    EXPECT_EQ(step.Id(), "CitySendStartTutorialAnalytics");
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    // Comparing the whole list also fails on a second report, not just on a missing or different
    // one.
    EXPECT_EQ(world.analytics.events, std::vector<std::string>{"FirstSession TutorialStart=TutorialStart"});
}

TEST(CityArrivalSteps, TheFirstQuestIsQueuedTrackedAtEnter) {
    CityWorld world;
    RecordingQuestFactory quests;
    CityCreateFirstQuestTutorialStep step{quests};
    EXPECT_EQ(step.Index(), 6);
    EXPECT_EQ(step.Id(), "CityCreateFirstQuest");
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(quests.created, std::vector<std::string>{"Quest.0.1 tracked"});
    // Forced requests go to their own list, so this shows that the quest went through Create
    // alone.
    EXPECT_TRUE(quests.forced.empty());
}

const std::string Joystick = "Root.Hud.MoveJoystickPanel.Joystick";
const std::string Trigger = "Outdoor.StartEllieTrigger";

TEST(CityArrivalSteps, ThePlayerExactlyTwoAndAHalfFromEllieCompletesTheJoystickWalk) {
    // The radius itself counts as arrived. 2.5 has an exact binary form, so the first row tests
    // the boundary and not a rounded neighbour of it.
    const struct {
        const char* name;
        float distance;
        EPathProcessResult result;
    } rows[] = {
        {"on the radius", 2.5f, EPathProcessResult::Success},
        {"inside", 1.0f, EPathProcessResult::Success},
        {"just outside", 2.51f, EPathProcessResult::InProgress},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh world for each row keeps the arrow and the player's position of one row out of
        // the next.
        CityWorld world;
        // The joystick is present but never selected here, so Success can come only from the
        // distance.
        world.Element(Joystick);
        CityGoToEllieHoldJoystickTutorialStep step{{world.dudero}, {world.game, world.navigator}};
        step.Enter();
        EXPECT_EQ(world.ArrowPosition(), CityWorld::EllieAt);
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{Joystick});
        // The player moves after Enter, so the step has to measure the distance when it executes.
        world.MovePlayer(CityWorld::EllieAt - Vector3{row.distance, 0.0f, 0.0f});
        EXPECT_EQ(step.Execute(), row.result);
        // Exit must clear the arrow in the InProgress row too, where the step is left before it
        // has completed.
        step.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST(CityArrivalSteps, WithoutEllieTheJoystickWalkSetsNoArrowAndWaitsForTheJoystick) {
    CityWorld world;
    DuderoEntity& joystick = world.Element(Joystick);
    // Ellie goes before the step is entered, so Enter has nobody to aim at and Execute has no
    // distance to measure. Selecting the joystick is then the way left to complete the step.
    world.ellie->Destroy();
    CityGoToEllieHoldJoystickTutorialStep step{{world.dudero}, {world.game, world.navigator}};
    step.Enter();
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST(CityArrivalSteps, ThePlayerExactlySixFromTheTriggerCompletesIt) {
    const struct {
        const char* name;
        float distance;
        EPathProcessResult result;
    } rows[] = {
        {"on the radius", 6.0f, EPathProcessResult::Success},
        {"just outside", 6.01f, EPathProcessResult::InProgress},
    };
    // With the trigger at z -20, the first row puts the player at z -14, exactly 6 away and still
    // a success; the second puts the player at about -13.99 and the step keeps waiting.
    const Vector3 at{0.0f, 0.0f, -20.0f};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CityWorld world;
        world.Named(Trigger, at);
        CityPlayerEnterInFirstTriggerTutorialStep step{world.game, world.structures, world.dudero};
        world.MovePlayer(at + Vector3{0.0f, 0.0f, row.distance});
        EXPECT_EQ(world.Play(step), row.result);
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST(CityArrivalSteps, TheTriggerWalkAimsOnceAtTheTriggerAndWaitsWithoutAPlayer) {
    CityWorld world;
    const Vector3 at{0.0f, 0.0f, -20.0f};
    world.Named(Trigger, at);
    CityPlayerEnterInFirstTriggerTutorialStep step{world.game, world.structures, world.dudero};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), at);
    // Aimed elsewhere meanwhile, the arrow comes back to the trigger.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(world.dudero, *world.ellie);
    // Execute aims the arrow again while the step waits, so a target set by other code lasts only
    // until the next Execute.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.ArrowPosition(), at);
    step.Exit();
    EXPECT_FALSE(world.ArrowOn());

    world.player->Destroy();
    // The same step object is played again after its Exit. A missing player counts as not yet
    // arrived: the step neither fails nor completes.
    EXPECT_EQ(world.Play(step, 3), EPathProcessResult::InProgress);
}

TEST(CityArrivalSteps, EllieIsSentToHerStartPlaceWithoutWaiting) {
    CityWorld world;
    world.Named("Outdoor.StartElliePosition", Vector3{4.0f, 0.0f, 4.0f});
    CityEllieMoveToStartPointTutorialStep step{{world.game, world.navigator}, {world.structures}};
    // Success comes while Ellie has only been given a destination; the step does not wait for her
    // to get there.
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    // Stops the test here if no destination was set, before the next line reads it.
    ASSERT_TRUE(world.ellie->hasDestination());
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(world.ellie->destination().Position, (Vector3{4.0f, 0.0f, 4.0f}));
}

TEST(CityArrivalSteps, WithoutHerStartPlaceEllieStaysWhereSheIs) {
    CityWorld world;
    // No structure named Outdoor.StartElliePosition was added to this world. The step still
    // succeeds, so a missing place does not hold up the chapter, and Ellie's destination reads as
    // the spot where she already stands.
    CityEllieMoveToStartPointTutorialStep step{{world.game, world.navigator}, {world.structures}};
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(world.ellie->destination().Position, CityWorld::EllieAt);
}

TEST(CityArrivalSteps, TheFamilyStepsCarryTheirValues) {
    CityWorld world;
    CityGoToEllieTutorialStep goToEllie{world.game, world.actions, world.dudero, world.navigator};
    EXPECT_EQ(goToEllie.Index(), 20);
    EXPECT_EQ(goToEllie.NpcId(), CityWorld::EllieId);
    // Begin and end come from separate calls, so ActionNames must hand out the same underlying
    // range each time for the copy to be valid.
    EXPECT_EQ(std::vector<std::string>(goToEllie.ActionNames().begin(), goToEllie.ActionNames().end()),
              std::vector<std::string>{"Ellie#Quest"});
    EXPECT_EQ(goToEllie.TargetWindow(), "Root.Dialogue");

    // This step is only built and asked for its values; it is never entered, so no camera runs.
    CityActivateFirstCameraTutorialStep camera{world.structures, world.input, world.windows, world.time};
    EXPECT_EQ(camera.Index(), 30);
    EXPECT_EQ(camera.Name(), "Outdoor.FirstCamera");
    EXPECT_FLOAT_EQ(camera.Pause(), 4.0f);
    EXPECT_FALSE(camera._pauseEnemies());

    CityPauseFirstDialogueWithEllieTutorialStep pause{world.time};
    EXPECT_EQ(pause.Index(), 40);
    pause.Enter();
    // The two advances bracket a pause of about one second: at 0.99 the step still waits, and at
    // 0.99 + 0.02 = 1.01 it is done.
    world.Seconds(0.99);
    EXPECT_EQ(pause.Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.02);
    EXPECT_EQ(pause.Execute(), EPathProcessResult::Success);

    CityWaitCloseDialogueTutorialStep wait{world.dudero};
    EXPECT_EQ(wait.Index(), 50);
    EXPECT_EQ(wait.Id(), "CityWaitCloseDialogue");
}

} // namespace
} // namespace Tests::TutorialCity::CityArrivalStepsTest
