// The conditions on the brain and its states: entered before, cooldowns, the senior's strike, the
// time in the state, the time since the brain started and the named pause.

#include "ConditionsWorld.h"

#include "ai/npc/conditions/StateConditions.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

namespace ConditionsTests {
namespace {

// Checks conditions that depend on the brain, its current and destination states, and real time,
// which the tests set by hand. Most tests keep one Brain from BrainOf and call the condition's
// Check directly, because the marks they add must still be there at the next ask. The pause tests
// go through the world's Check, which makes a new brain each time, so what a pause remembers has
// to outlive the brain; they give the agent a blackboard first.
class StateConditionsTest : public testing::Test {
protected:
    ConditionsWorld world;
    GameEntity& agent = world.Creature(1);
};

TEST_F(StateConditionsTest, AlwaysHolds) { EXPECT_TRUE(world.Check(R"({"Kind": "AlwaysCondition"})", agent)); }

TEST_F(StateConditionsTest, ADestinationEnteredBeforeHasItsTimestamp) {
    auto entered = world.Condition(R"({"Kind": "WasStateEnteredCondition"})");
    auto notEntered = world.Condition(R"({"Kind": "WasStateEnteredCondition", "_invert": true})");
    auto brain = world.BrainOf(agent);
    // A fresh destination has no TransitionChangedAt, which is what "never entered" looks like.
    EXPECT_FALSE(entered->Check(*brain.fsm, *brain.current, brain.destination, agent));
    brain.destination->AddTransitionChangedAt(3.0f);
    EXPECT_TRUE(entered->Check(*brain.fsm, *brain.current, brain.destination, agent));
    // A trigger transition has no destination: false, and true inverted.
    EXPECT_FALSE(entered->Check(*brain.fsm, *brain.current, nullptr, agent));
    EXPECT_TRUE(notEntered->Check(*brain.fsm, *brain.current, nullptr, agent));
}

TEST_F(StateConditionsTest, TheCooldownOfTheCurrentOrTheDestinationState) {
    auto current = world.Condition(R"({"Kind": "HasStateCooldownCondition"})");
    auto destination = world.Condition(R"({"Kind": "HasStateCooldownCondition", "_destination": true})");
    auto noCooldownThere =
        world.Condition(R"({"Kind": "HasStateCooldownCondition", "_destination": true, "_inverted": true})");
    auto brain = world.BrainOf(agent);
    brain.current->AddStateCooldown(2.0f);
    EXPECT_TRUE(current->Check(*brain.fsm, *brain.current, brain.destination, agent));
    // Only the current state has a cooldown so far, so this shows that `_destination` moves the
    // question to the other state.
    EXPECT_FALSE(destination->Check(*brain.fsm, *brain.current, brain.destination, agent));
    brain.destination->AddStateCooldown(1.0f);
    EXPECT_TRUE(destination->Check(*brain.fsm, *brain.current, brain.destination, agent));
    // The destination state still has its cooldown but is not passed in. A missing destination
    // counts as having none, so the inverted form holds.
    EXPECT_FALSE(destination->Check(*brain.fsm, *brain.current, nullptr, agent));
    EXPECT_TRUE(noCooldownThere->Check(*brain.fsm, *brain.current, nullptr, agent));
}

TEST_F(StateConditionsTest, TheSeniorsStrikeIsAMarkOnTheBrain) {
    auto attacked = world.Condition(R"({"Kind": "HasSeniorAttackedCondition"})");
    auto brain = world.BrainOf(agent);
    EXPECT_FALSE(attacked->Check(*brain.fsm, *brain.current, brain.destination, agent));
    // No creature in the scene has id 7; the mark being there is enough.
    brain.fsm->AddFsmSeniorAttacked(InstanceId(7));
    EXPECT_TRUE(attacked->Check(*brain.fsm, *brain.current, brain.destination, agent));
}

TEST_F(StateConditionsTest, ATimeoutPassesOnceMoreThanItsDurationOfRealTimeWentByPausedTimeIncluded) {
    auto timeout = world.Condition(R"({"Kind": "TimeoutCondition", "_duration": 1})");
    auto brain = world.BrainOf(agent);
    world.time.SetRealtimeSinceStartup(5.0);
    brain.current->AddTransitionChangedAt(5.0f);
    // The game is paused: scaled time stands still, real time does not.
    world.time.TimeScale(0.0f);
    world.time.SetRealtimeSinceStartup(6.0);
    // Exactly the duration is not enough: 6.0 - 5.0 = 1.0 fails, and 6.01 passes.
    EXPECT_FALSE(timeout->Check(*brain.fsm, *brain.current, brain.destination, agent));
    world.time.SetRealtimeSinceStartup(6.01);
    EXPECT_TRUE(timeout->Check(*brain.fsm, *brain.current, brain.destination, agent));
}

TEST_F(StateConditionsTest, ANegativeTimeoutIsReadAsZeroAndTheDefaultIsOneSecond) {
    // The cast to the concrete type is needed to read Duration, which shows the value after
    // parsing.
    auto negative = std::dynamic_pointer_cast<const TimeoutCondition>(
        world.Condition(R"({"Kind": "TimeoutCondition", "_duration": -3})"));
    auto plain = std::dynamic_pointer_cast<const TimeoutCondition>(world.Condition(R"({"Kind": "TimeoutCondition"})"));
    // Stops the test if either cast gave null, before the pointers are used.
    ASSERT_TRUE(negative && plain);
    EXPECT_EQ(negative->Duration(), 0.0f);
    EXPECT_EQ(plain->Duration(), 1.0f);
    auto brain = world.BrainOf(agent);
    world.time.SetRealtimeSinceStartup(2.0);
    brain.current->AddTransitionChangedAt(2.0f);
    // Even a zero duration needs some time to pass: 0 s since the change fails, 0.001 s passes.
    EXPECT_FALSE(negative->Check(*brain.fsm, *brain.current, brain.destination, agent));
    world.time.SetRealtimeSinceStartup(2.001);
    EXPECT_TRUE(negative->Check(*brain.fsm, *brain.current, brain.destination, agent));
}

TEST_F(StateConditionsTest, TheBrainsAgeCountsFromItsStartAndANestedBrainHasNone) {
    auto aged = world.Condition(R"({"Kind": "FsmDurationCondition", "_timePassed": 2})");
    auto young = world.Condition(R"({"Kind": "FsmDurationCondition", "_timePassed": 2, "_invert": true})");
    auto brain = world.BrainOf(agent);
    // Without a start time (a nested brain) the test fails, so the inverted one holds.
    EXPECT_FALSE(aged->Check(*brain.fsm, *brain.current, brain.destination, agent));
    EXPECT_TRUE(young->Check(*brain.fsm, *brain.current, brain.destination, agent));
    brain.fsm->AddFsmStartTime(1.0f);
    world.time.SetRealtimeSinceStartup(2.5);
    // Counted from the start at 1.0, the age is 1.5 s here and exactly 2 s at the next ask. Unlike
    // the timeout, this condition passes at equality.
    EXPECT_FALSE(aged->Check(*brain.fsm, *brain.current, brain.destination, agent));
    world.time.SetRealtimeSinceStartup(3.0);
    EXPECT_TRUE(aged->Check(*brain.fsm, *brain.current, brain.destination, agent));
    EXPECT_FALSE(young->Check(*brain.fsm, *brain.current, brain.destination, agent));
}

// The answers of one condition asked at these real times.
std::vector<bool> Ask(ConditionsWorld& world, const FsmTransitionCondition& condition, GameEntity& agent,
                      std::initializer_list<double> times) {
    std::vector<bool> answers;
    // The times are asked in the order given, and the order matters: a pause remembers earlier
    // asks, so each answer depends on those before it.
    for (double now : times) {
        world.time.SetRealtimeSinceStartup(now);
        answers.push_back(world.Check(condition, agent));
    }
    return answers;
}

TEST_F(StateConditionsTest, ThePauseStartsOnItsFirstAskAndPassesEveryDuration) {
    agent.AddBlackboard(std::make_shared<Ecs::Npc::Ai::BehaviourTrees::Blackboard>());
    auto pause = world.Condition(R"({"Kind": "PauseCondition"})"); // id 1000, 1 s, no reset
    // The ask at 10.0 only starts the pause. It passes at 11.0, a full second later, and counts
    // again from there: 11.5 is too early, 12.0 passes, and 12.2 falls into the next second.
    EXPECT_EQ(Ask(world, *pause, agent, {10.0, 10.5, 10.99, 11.0, 11.5, 12.0, 12.2}),
              (std::vector<bool>{false, false, false, true, false, true, false}));
}

TEST_F(StateConditionsTest, AResetPauseStartsAfreshAfterItPasses) {
    agent.AddBlackboard(std::make_shared<Ecs::Npc::Ai::BehaviourTrees::Blackboard>());
    auto pause = world.Condition(R"({"Kind": "PauseCondition", "_pauseId": 7, "_pauseDuration": 2,
                                     "_resetAfterComplete": true})");
    // Passing at 12 drops the pause, so the ask at 13 starts a new one that passes at 15.
    EXPECT_EQ(Ask(world, *pause, agent, {10.0, 12.0, 13.0, 14.5, 15.0}),
              (std::vector<bool>{false, true, false, false, true}));
}

TEST_F(StateConditionsTest, PausesOfOtherIdsAreOtherTimers) {
    agent.AddBlackboard(std::make_shared<Ecs::Npc::Ai::BehaviourTrees::Blackboard>());
    auto first = world.Condition(R"({"Kind": "PauseCondition", "_pauseId": 1})");
    auto second = world.Condition(R"({"Kind": "PauseCondition", "_pauseId": 2})");
    world.time.SetRealtimeSinceStartup(0.0);
    EXPECT_FALSE(world.Check(*first, agent));
    world.time.SetRealtimeSinceStartup(1.5);
    // This is the first ask for id 2, so it only starts that timer. Had it shared the timer that
    // id 1 started at 0.0, 1.5 s would have been enough to pass.
    EXPECT_FALSE(world.Check(*second, agent));
    EXPECT_TRUE(world.Check(*first, agent));
}

} // namespace
} // namespace ConditionsTests
