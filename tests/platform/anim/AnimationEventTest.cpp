/*
 * Checks which events and end callbacks a player fires for a step, how often and in what order. A
 * step covers the span from the old time to the new one: its far edge counts, its near edge only
 * when play starts there or the time was set. Events go to receivers on the player's object, here
 * a log that writes them as name and parameter, while end callbacks belong to the state. Both may
 * stop or replace what is playing in the middle of an update. The tests mostly step the player by
 * hand, so each span is exact.
 */
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/LogSink.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Platform::Anim::AnimationPlayer;
using Platform::Anim::AnimationState;
using Support::Anim::AnimWorld;
using Support::Anim::CallbackLog;
using Support::Anim::ClipTableBuilder;
using Support::Anim::EventLog;
using Support::Anim::Step;
using testing::ElementsAre;

// A model with an event log, and clips whose events are at quarter times.
class AnimationEventTest : public testing::Test {
protected:
    AnimationEventTest()
        : table(ClipTableBuilder()
                    .Clip("Walk", 1.0f, true)
                    .Event(0.75f, "FootR", "r")
                    .Event(0.25f, "FootL", "l")
                    .Clip("Shoot", 1.0f)
                    .Event(0.0f, "Start")
                    .Event(0.5f, "ExecuteEvent", "Shoot")
                    .Clip("Idle", 2.0f, true)
                    .Event(1.0f, "Breathe")
                    .Mixer("Move", {{"Walk", 0.0f}, {"Idle", 1.0f}})
                    .Build()),
          player(world.Player()), log(player.Owner().AddBehaviour<EventLog>()) {}

    // The order of these members matters: the player is made by the world and the log is attached
    // to the player's object, so each needs the one before it.
    AnimWorld world;
    std::shared_ptr<const Platform::Anim::AnimationTable> table;
    AnimationPlayer& player;
    EventLog& log;
};

TEST_F(AnimationEventTest, AStepEndingExactlyOnAnEventFiresItOnce) {
    player.Play(table->Clip("Walk"), 0.0f);
    // The step covers 0 to 0.25 and includes its end. The next one starts at 0.25 and leaves that
    // point out, or the event would fire twice.
    Step(player, 0.25f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)"));
    Step(player, 0.25f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)"));
    // Steps of 0.1 that pass 0.75 fire it once, whatever their rounding.
    log.Fired.clear();
    // From 0.5 the steps end near 0.6, 0.7 and 0.8, so only the third one passes the event.
    for (int i = 0; i < 3; ++i) Step(player, 0.1f);
    EXPECT_THAT(log.Fired, ElementsAre("FootR(r)"));
}

TEST_F(AnimationEventTest, AStepOverTwoAndAHalfLoopsFiresEachLoopsEventsInOrderWithTheEnds) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    // The callback writes to the same list as the events, which makes their order relative to each
    // other visible.
    walk.OnEnd([this] { log.Fired.push_back("end"); });
    Step(player, 2.5f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)", "FootR(r)", "end", "FootL(l)", "FootR(r)", "end", "FootL(l)"));
}

TEST_F(AnimationEventTest, AnEventAtTheStartFiresWhenPlayStartsThere) {
    // A step normally leaves out its near edge, so an event at 0 would be lost if starting to play
    // did not count that point as well.
    player.Play(table->Clip("Shoot"), 0.0f);
    Step(player, 0.5f);
    EXPECT_THAT(log.Fired, ElementsAre("Start()", "ExecuteEvent(Shoot)"));
    Step(player, 1.0f); // held at the end: nothing more
    EXPECT_THAT(log.Fired, ElementsAre("Start()", "ExecuteEvent(Shoot)"));
}

TEST_F(AnimationEventTest, AStateFadingOutFiresNoEventsNorEndCallbacks) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    CallbackLog calls;
    walk.OnEnd(calls.Note("walk end"));
    Step(player, 0.2f);
    player.Play(table->Clip("Idle"), 1.0f); // walk fades out over the rest
    // By now Walk would have passed both its events and its end, at 0.2 + 0.9 = 1.1 s, with a
    // weight of about 0.1 left. Idle stands at 0.9 s, just short of its own event at 1.0, so the
    // log must be empty.
    Step(player, 0.9f);
    EXPECT_GT(walk.Weight(), 0.0f);
    EXPECT_TRUE(log.Fired.empty());
    EXPECT_TRUE(calls.Calls.empty());
}

TEST_F(AnimationEventTest, AMixerFiresTheEventsOfItsWeightedChildrenInNormalizedOrder) {
    AnimationState& move = *player.Play(table->Mixer("Move"), 0.0f);
    move.Parameter(0.0f); // walk alone: the idle child's event stays silent
    Step(player, 1.0f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)", "FootR(r)"));
    log.Fired.clear();
    move.Parameter(0.5f); // length 1.5: half a loop is 0.75 s, where both children have an event
    // Events of different children are ordered by their share of the loop, not by seconds. FootL
    // is at 0.25 and Breathe, 1.0 s into a 2 s clip, at 0.5, which is exactly where this step
    // ends. FootR at 0.75 is still ahead.
    Step(player, 0.75f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)", "Breathe()"));
}

TEST_F(AnimationEventTest, ANameNobodyHandlesIsLoggedOncePerClip) {
    auto& picky = world.Player({}, true, "Picky");
    // The set lists the names this log accepts, so FootR finds no taker on this object.
    auto& feet = picky.Owner().AddBehaviour<EventLog>(std::set<std::string, std::less<>>{"FootL"});
    Platform::LogCapture capture;
    picky.Play(table->Clip("Walk"), 0.0f);
    // Three loops bring FootL three times. FootR goes unhandled three times as well but may give
    // only one warning.
    Step(picky, 3.0f);
    EXPECT_EQ(feet.Fired.size(), 3u);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_THAT(capture.Lines()[0].text, testing::HasSubstr("\"FootR\" of clip \"Walk\""));
    picky.Play(table->Clip("Idle"), 0.0f);
    Step(picky, 2.0f);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 2u); // another clip, another line
}

TEST_F(AnimationEventTest, EndCallbackFiresOnceForAClipThatDoesNotLoopAndOncePerLoopOtherwise) {
    struct Case {
        const char* clip;
        float step;
        int steps;
        std::size_t ends;
    };
    // Shoot ends during its fourth step and must stay quiet for the other six. Ten steps of 0.3 s
    // bring Walk to its third end right at the edge of the last step, so rounding must not lose
    // it. One step of 3.5 s crosses the same three ends.
    for (const Case c : {Case{"Shoot", 0.3f, 10, 1}, Case{"Walk", 0.3f, 10, 3}, Case{"Walk", 3.5f, 1, 3}}) {
        // A new model for each case, so no time or callback carries over from the one before.
        auto& model = world.Player();
        AnimationState& state = *model.Play(table->Clip(c.clip), 0.0f);
        CallbackLog calls;
        state.OnEnd(calls.Note("end"));
        Step(model, c.step, c.steps);
        EXPECT_EQ(calls.Calls.size(), c.ends) << c.clip << " by " << c.step;
    }
}

TEST_F(AnimationEventTest, ADurationOfFiveHundredthsStretchesTheClipToEndThere) {
    AnimationState& shoot = *player.Play(table->Clip("Shoot"), 0.0f);
    // A 1 s clip squeezed into 0.05 s runs at 20 times its speed, so each step of 0.025 s covers
    // half of it.
    shoot.Duration(0.05f);
    CallbackLog calls;
    shoot.OnEnd(calls.Note("end"));
    Step(player, 0.025f);
    EXPECT_TRUE(calls.Calls.empty());
    Step(player, 0.025f);
    EXPECT_THAT(calls.Calls, ElementsAre("end"));
}

TEST_F(AnimationEventTest, ACallbackMayPlayAnotherStateDuringTheUpdate) {
    AnimationState& shoot = *player.Play(table->Clip("Shoot"), 0.0f);
    AnimationState* idle = nullptr;
    // The new state is created while the old one is being updated, and both are used afterwards,
    // so creating a state must not move the others in memory.
    shoot.OnEnd([&] { idle = player.Play(table->Clip("Idle"), 0.0f); });
    Step(player, 1.0f);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(player.CurrentState(), idle);
    EXPECT_FLOAT_EQ(idle->Weight(), 1.0f);
    EXPECT_FALSE(shoot.IsPlaying());
    EXPECT_FLOAT_EQ(idle->Time(), 0.0f); // created during the update: first moves next update
    Step(player, 1.0f);
    EXPECT_THAT(log.Fired, ElementsAre("Start()", "ExecuteEvent(Shoot)", "Breathe()"));
}

TEST_F(AnimationEventTest, AnEventThatStopsItsStateSilencesTheRestOfThatStep) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    CallbackLog calls;
    walk.OnEnd(calls.Note("end"));
    log.OnEvent = [&](std::string_view function) {
        if (function == "FootL") walk.Stop();
    };
    // The step spans two loops. Stopping at the first event has to drop FootR, the whole second
    // loop and both ends.
    Step(player, 2.0f);
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)"));
    EXPECT_TRUE(calls.Calls.empty());
}

TEST_F(AnimationEventTest, ACallbackThatReplacesItselfKeepsTheNewOneAndOneThatClearsItselfStaysCleared) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    CallbackLog calls;
    // The player must not put the running callback back once it returns, or the change made inside
    // it would be lost. Three steps of one loop each therefore give "first" once and "second"
    // twice.
    walk.OnEnd([&] {
        calls.Calls.push_back("first");
        walk.OnEnd(calls.Note("second"));
    });
    Step(player, 1.0f, 3);
    EXPECT_THAT(calls.Calls, ElementsAre("first", "second", "second"));
    walk.OnEnd([&] {
        calls.Calls.push_back("once");
        walk.OnEnd({});
    });
    // The second loop ends with no callback set, so "once" must remain the last entry.
    Step(player, 1.0f, 2);
    EXPECT_EQ(calls.Calls.back(), "once");
    EXPECT_FALSE(walk.OnEnd());
}

TEST_F(AnimationEventTest, EndListenersAreKeptBesideTheCallback) {
    AnimationState& shoot = *player.Play(table->Clip("Shoot"), 0.0f);
    CallbackLog calls;
    shoot.OnEnd(calls.Note("callback"));
    shoot.AddEndListener(calls.Note("first"));
    shoot.AddEndListener(calls.Note("second"));
    // The callback comes first, then the listeners in the order they were added; adding a listener
    // does not displace the callback.
    Step(player, 1.0f);
    EXPECT_THAT(calls.Calls, ElementsAre("callback", "first", "second"));
}

TEST_F(AnimationEventTest, AnAbsurdStepDoesNotStallTheFrame) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    CallbackLog calls;
    walk.OnEnd(calls.Note("end"));
    walk.Speed(1e9f);
    Step(player, 1.0f);
    // At this speed one step spans a billion loops, and a callback for each would hang the frame.
    // The calls are bounded, yet the time below still moves on by the full distance.
    EXPECT_LE(calls.Calls.size(), 65u);
    EXPECT_GT(walk.NormalizedTime(), 1e8f);
}

TEST_F(AnimationEventTest, PlayFromATimeThatWasSetFiresTheEventThereAndKeepsTheEndCallback) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    CallbackLog calls;
    walk.OnEnd(calls.Note("end"));
    walk.Time(0.75f);
    // The step runs from 0.75 to 1.05. The event on its near edge counts because the time was set
    // there, and the end at 1.0 is crossed once.
    Step(player, 0.3f);
    EXPECT_THAT(log.Fired, ElementsAre("FootR(r)"));
    EXPECT_THAT(calls.Calls, ElementsAre("end"));
    walk.Stop();
    player.Play(walk, 0.0f); // a stopped state starts over; the callback stays the caller's
    Step(player, 1.0f);
    EXPECT_THAT(log.Fired, ElementsAre("FootR(r)", "FootL(l)", "FootR(r)"));
    EXPECT_THAT(calls.Calls, ElementsAre("end", "end"));
}

TEST_F(AnimationEventTest, ANegativeOrNonFiniteStepMovesNothing) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    Step(player, 0.5f);
    // NaN is false in every comparison, so a check for values below zero alone would let it
    // through and spoil the state's time for good.
    for (const float bad : {-0.25f, NAN, INFINITY}) {
        Step(player, bad);
        EXPECT_FLOAT_EQ(walk.Time(), 0.5f);
    }
    EXPECT_THAT(log.Fired, ElementsAre("FootL(l)"));
}

} // namespace
