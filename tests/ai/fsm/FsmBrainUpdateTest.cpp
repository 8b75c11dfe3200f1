// The brain and state updates as frame scripts: trigger words, ordered transitions, the switch,
// pauses, cooldowns, and brains that fail.

#include "FsmWorld.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FsmTests {
namespace {

using Calls = std::vector<std::string>;

// A idle, B patrolling, C pursuing, D attacking; the arrows come with each test.
std::string Graph(const std::string& arrowsOfA, const std::string& arrowsOfB = "[]") {
    // Both arguments are pasted in as they are, so each has to be a complete JSON array, "[]" when
    // there are no arrows. C and D have none and serve as end points.
    return R"({"Root": 1, "States": [
        {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": )" +
           arrowsOfA + R"(},
        {"Kind": "Patrol", "Id": 2, "Name": "B", "Transitions": )" +
           arrowsOfB + R"(},
        {"Kind": "Pursue", "Id": 3, "Name": "C"},
        {"Kind": "Attack", "Id": 4, "Name": "D"}]})";
}

// An empty trigger or condition leaves its key out: without a trigger the arrow belongs to the
// ordered pass, without a condition it passes unasked. Arrow(2, "Heard", "heard") gives {"To": 2,
// "Trigger": "Heard", "Conditions": [{"Kind": "Switch", "Switch": "heard"}]}.
std::string Arrow(int to, const std::string& trigger, const std::string& condition) {
    std::string text = R"({"To": )" + std::to_string(to);
    if (!trigger.empty()) text += R"(, "Trigger": ")" + trigger + "\"";
    if (!condition.empty()) text += R"(, "Conditions": [{"Kind": "Switch", "Switch": ")" + condition + "\"}]";
    return text + "}";
}

class FsmBrainUpdateTest : public testing::Test {
protected:
    FsmEntity& Run(const std::string& arrowsOfA, const std::string& arrowsOfB = "[]") {
        FsmEntity& brain = world.Start(world.Blueprint(Graph(arrowsOfA, arrowsOfB)), agent);
        // Throws away what starting the brain wrote, so that a test compares just the calls of its
        // own frames.
        world.journal.Take();
        return brain;
    }

    FsmWorld world;
    // Taken from world, so it has to be declared after it: members are initialised in the order of
    // declaration.
    GameEntity& agent = world.Creature(7);
};

// Words are tried in the order they were added. "Heard" fails because its switch is off,
// "Attacked" passes and leads to C, and "Seen" is dropped unasked although its switch is on. Hence
// two checks, not three.
TEST_F(FsmBrainUpdateTest, TheFirstPassingWordWinsAndTheRestAreDropped) {
    FsmEntity& brain = Run("[" + Arrow(2, "Heard", "heard") + "," + Arrow(3, "Attacked", "attacked") + "," +
                           Arrow(4, "Seen", "seen") + "]");
    // "heard" is left out on purpose: a switch that is not listed counts as off.
    world.journal.switches = {{"attacked", true}, {"seen", true}};
    FsmContextExtensions::AddTrigger(brain, "Heard");
    FsmContextExtensions::AddTrigger(brain, "Attacked");
    FsmContextExtensions::AddTrigger(brain, "Seen");
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "C");
    EXPECT_TRUE(brain.transitionTriggers().List.empty());
    // Trigger checks see no destination.
    EXPECT_EQ(world.journal.sawDestination, (std::vector<bool>{false, false}));
    // The new state gets its first update in the frame it is entered, and the state left behind
    // gets none.
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit A", "Enter C", "Update C"}));
}

// "Attacked" finds its switch off and "Unknown" has no arrow at all, so the arrow without a
// trigger is taken. The failed words are used up too and don't wait for the next frame.
TEST_F(FsmBrainUpdateTest, AFailingTriggerLeavesTheOrderedPassToTheSameFrame) {
    FsmEntity& brain = Run("[" + Arrow(2, "Attacked", "attacked") + "," + Arrow(3, "", "") + "]");
    FsmContextExtensions::AddTrigger(brain, "Attacked");
    FsmContextExtensions::AddTrigger(brain, "Unknown");
    // The frame moves the clock before the transition is stamped: 40.0 + 0.5 gives the 40.5
    // checked below.
    world.time.SetRealtimeSinceStartup(40.0);
    world.Frame(0.5f);
    EXPECT_EQ(world.StateName(brain), "C");
    EXPECT_TRUE(brain.transitionTriggers().List.empty());
    // Holds the id of the state entity, not the node id of the blueprint.
    EXPECT_EQ(brain.previousState().Value, world.StateNamed(brain, "A").id().Value);
    EXPECT_FLOAT_EQ(world.State(brain).transitionChangedAt().Timestamp, 40.5f);
}

TEST_F(FsmBrainUpdateTest, OrderedTransitionsAreCheckedInListOrderUpToTheFirstThatPasses) {
    FsmEntity& brain = Run("[" + Arrow(2, "", "b") + "," + Arrow(3, "", "c") + "," + Arrow(4, "", "d") + "]");
    world.journal.switches = {{"c", true}, {"d", true}};
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "C");
    // Checked with their destinations; the third is never asked.
    EXPECT_EQ(world.journal.sawDestination, (std::vector<bool>{true, true}));
}

// Once the brain runs again the stored words are worked through as usual: "Heard" fails on its
// switch, then "Attacked" passes without a condition and leads to C.
TEST_F(FsmBrainUpdateTest, AnInactiveBrainKeepsItsWordsUntilItRunsAgain) {
    FsmEntity& brain = Run("[" + Arrow(2, "Heard", "heard") + "," + Arrow(3, "Attacked", "") + "]");
    brain.isActive(false);
    FsmContextExtensions::AddTrigger(brain, "Heard");
    FsmContextExtensions::AddTrigger(brain, "Attacked");
    world.Frame();
    world.Frame();
    EXPECT_EQ(brain.transitionTriggers().List.size(), 2u);
    EXPECT_TRUE(world.journal.calls.empty());

    brain.isActive(true);
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "C");
    EXPECT_TRUE(brain.transitionTriggers().List.empty());
}

// The same word added twice is stored twice; nothing merges duplicates. Unlike a frame in which no
// arrow passes, a paused frame leaves the list untouched.
TEST_F(FsmBrainUpdateTest, WhileNpcsArePausedNothingSwitchesOrUpdatesAndWordsPileUp) {
    FsmEntity& brain = Run("[" + Arrow(2, "Attacked", "") + "]");
    world.game.isNpcPaused(true);
    FsmContextExtensions::AddTrigger(brain, "Attacked");
    world.Frame();
    FsmContextExtensions::AddTrigger(brain, "Attacked");
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "A");
    EXPECT_EQ(brain.transitionTriggers().List.size(), 2u);
    EXPECT_TRUE(world.journal.calls.empty());

    world.game.isNpcPaused(false);
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "B");
}

// An arrow back to its own node is a full transition and not skipped, which is why the previous
// and the current state end up with the same id.
TEST_F(FsmBrainUpdateTest, AnArrowToItselfExitsAndEntersEveryFrame) {
    FsmEntity& brain = Run("[" + Arrow(1, "", "") + "]");
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit A", "Enter A", "Update A", "Exit A", "Enter A", "Update A"}));
    EXPECT_EQ(brain.previousState().Value, brain.currentState().Value);
}

// B's arrow would pass at once, but it has to wait for the next frame. Two unconditional arrows in
// a row therefore take two frames.
TEST_F(FsmBrainUpdateTest, AtMostOneTransitionAFrame) {
    FsmEntity& brain = Run("[" + Arrow(2, "", "") + "]", "[" + Arrow(3, "", "") + "]");
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "B");
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "C");
}

// From 0.5 two frames of 0.2 leave 0.3 and 0.1. The third would go below zero, and the component
// is removed instead of staying at a negative value. At time scale 0 the same frames take nothing
// off.
TEST_F(FsmBrainUpdateTest, CooldownsRunDownOnScaledTimeOnly) {
    FsmEntity& brain = Run("[]");
    // The reference stays good over all the frames because the graph has no arrows, so A remains
    // the current state.
    FsmStateEntity& state = world.State(brain);
    state.AddStateCooldown(0.5f);
    std::vector<float> seen;
    for (int frame = 0; frame < 2; ++frame) {
        world.Frame(0.2f);
        seen.push_back(state.stateCooldown().Value);
    }
    EXPECT_NEAR(seen[0], 0.3f, 1e-6f);
    EXPECT_NEAR(seen[1], 0.1f, 1e-6f);
    world.Frame(0.2f);
    EXPECT_FALSE(state.hasStateCooldown());

    state.AddStateCooldown(0.5f);
    world.time.TimeScale(0.0f);
    const float entered = state.transitionChangedAt().Timestamp;
    // These two frames alone add 0.4 seconds of real time; the bound of 0.39 below leaves room for
    // float rounding.
    world.Frame(0.2f);
    world.Frame(0.2f);
    EXPECT_FLOAT_EQ(state.stateCooldown().Value, 0.5f);
    // Time in state is real time, which runs on.
    EXPECT_GT(static_cast<float>(world.time.RealtimeSinceStartup()) - entered, 0.39f);
}

// The first frame finds no creature, logs the error and switches the brain off. The second frame
// then passes it over, so the count stays at one.
TEST_F(FsmBrainUpdateTest, ABrainWhoseCreatureIsGoneStopsWithOneErrorAndTheOthersRun) {
    FsmEntity& orphan = Run("[" + Arrow(2, "", "") + "]");
    GameEntity& other = world.Creature(8);
    FsmEntity& brain = world.Start(world.Blueprint(Graph("[" + Arrow(2, "", "") + "]"), "Second"), other);
    // Destroyed only after the start, so the brain still carries the id 7 of a creature that no
    // longer exists.
    agent.Destroy();
    Platform::LogCapture log;
    world.Frame();
    world.Frame();
    EXPECT_FALSE(orphan.isActive());
    EXPECT_EQ(world.StateName(orphan), "A");
    EXPECT_EQ(world.StateName(brain), "B");
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find(orphan.id().Value.ToString()), std::string::npos) << line;
    EXPECT_NE(line.find("#7"), std::string::npos) << line;
}

// The failing brain is switched off before the exception leaves the pass, and that exception ends
// the pass. The second brain had not moved yet: its "Exit A" shows up only in the journal of the
// next frame.
TEST_F(FsmBrainUpdateTest, AThrowingStateStopsItsBrainOnlyAndTheNextFrameRunsTheOthers) {
    FsmEntity& failing = Run("[" + Arrow(2, "", "") + "]");
    GameEntity& other = world.Creature(8);
    FsmEntity& brain = world.Start(world.Blueprint(Graph("[" + Arrow(3, "", "") + "]"), "Second"), other);
    world.journal.throwOnEnter = {"B"};
    // The system is called directly, so that just the brain pass runs and its exception can be
    // checked.
    EXPECT_THROW(world.brainUpdate.Execute(), Platform::Exception);
    EXPECT_FALSE(failing.isActive());
    EXPECT_TRUE(brain.isActive());

    world.journal.Take();
    world.Frame();
    EXPECT_EQ(world.StateName(brain), "C");
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit A", "Enter C", "Update C"}));
}

TEST_F(FsmBrainUpdateTest, AThrowingUpdateStopsItsBrainOnly) {
    FsmEntity& failing = Run("[]");
    world.journal.throwOnUpdate = {"A"};
    world.brainUpdate.Execute();
    EXPECT_THROW(world.stateUpdate.Execute(), Platform::Exception);
    EXPECT_FALSE(failing.isActive());
    // "A" is still set to throw, so a quiet second pass shows that the brain is skipped and not
    // tried again.
    EXPECT_NO_THROW(world.stateUpdate.Execute());
}

// Both brains carry the same owner id, yet the one begun with Start is the head. For an id without
// a brain FindHeadFsm returns null, whereas GetCurrentStateType throws, since it has no kind to
// return.
TEST_F(FsmBrainUpdateTest, HeadBrainAndItsCurrentKind) {
    FsmEntity& brain = Run("[" + Arrow(3, "", "") + "]");
    FsmEntity& nested = world.factory.Create(world.Blueprint(Graph("[]"), "Nested"));
    nested.AddOwner(agent.id().Value);
    EXPECT_EQ(FsmContextExtensions::FindHeadFsm(world.fsm, agent.id().Value), &brain);
    EXPECT_EQ(FsmContextExtensions::FindHeadFsm(world.fsm, InstanceId(99)), nullptr);
    world.Frame();
    EXPECT_EQ(FsmContextExtensions::GetCurrentStateType(world.fsm, agent.id().Value, world.states), EFsmState::Pursue);
    EXPECT_THROW(FsmContextExtensions::GetCurrentStateType(world.fsm, InstanceId(99), world.states),
                 Platform::Exception);
}

} // namespace
} // namespace FsmTests
