/*
 * Checks how a player fades, times and layers its animation states. Playing a clip or mixer
 * fetches its one state, fades it in and fades the other states of the same layer out; a state
 * that reaches zero is stopped and rewound. Weights and times move only when the player is
 * updated, which most tests do by hand with a chosen step. The rest covers speed and duration,
 * pausing, root motion, which is reported but not applied, and players that start from a list of
 * clips.
 */
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Platform::Anim::AnimationPlayer;
using Platform::Anim::AnimationState;
using Support::Anim::AnimWorld;
using Support::Anim::CallbackLog;
using Support::Anim::ClipTableBuilder;
using Support::Anim::Step;
using Support::Anim::Weights;
using testing::ElementsAre;

class AnimationPlayerTest : public testing::Test {
protected:
    // The lengths and root speeds of Walk and Run differ so that a blend of the two shows in both.
    // Attack is the clip that does not loop.
    AnimationPlayerTest()
        : table(ClipTableBuilder()
                    .Clip("Idle", 1.0f, true)
                    .Clip("Walk", 1.0f, true)
                    .RootMotion(0.0f, 0.0f, 1.0f)
                    .Clip("Run", 0.8f, true)
                    .RootMotion(0.0f, 0.0f, 4.0f)
                    .Clip("Attack", 1.0f)
                    .Mixer("Move", {{"Walk", 0.0f}, {"Run", 1.0f}})
                    .Build()),
          player(world.Player()) {}

    // The player is a reference into the world, so the world has to be declared, and therefore
    // built, first.
    AnimWorld world;
    std::shared_ptr<const Platform::Anim::AnimationTable> table;
    AnimationPlayer& player;
};

TEST_F(AnimationPlayerTest, FadeInMovesAtOneOverFadePerSecond) {
    struct Case {
        float startWeight;
        float reachesOneAt;
    };
    // A fade of 0.125 s means 8 per second whatever the starting weight. From 0 that takes 0.125
    // s; from 0.5 only half as long, since the fade is not stretched over the shorter way.
    for (const Case c : {Case{0.0f, 0.125f}, Case{0.5f, 0.0625f}}) {
        AnimationState& idle = *player.GetOrCreateState(table->Clip("Idle"));
        // The weight set here must survive Play, which fades on from the current value and does
        // not begin again at 0.
        idle.Weight(c.startWeight);
        player.Play(idle, 0.125f);
        Step(player, c.reachesOneAt / 2);
        EXPECT_LT(idle.Weight(), 1.0f);
        Step(player, c.reachesOneAt / 2);
        EXPECT_FLOAT_EQ(idle.Weight(), 1.0f) << "from " << c.startWeight;
        player.Stop();
    }
}

TEST_F(AnimationPlayerTest, PlayingFadesTheLayersOtherStatesOutAndStopsThemWhenFaded) {
    AnimationState& idle = *player.Play(table->Clip("Idle"), 0.0f);
    Step(player, 0.5f);
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.25f);
    EXPECT_EQ(player.CurrentState(), &walk);
    // The target changes as soon as the other state is played; the weight itself follows in the
    // steps.
    EXPECT_FLOAT_EQ(idle.TargetWeight(), 0.0f);
    Step(player, 0.125f);
    // Half of the 0.25 s fade has passed. The list follows the order in which the states were
    // created, Idle before Walk.
    EXPECT_THAT(Weights(player.BaseLayer()), ElementsAre(0.5f, 0.5f));
    EXPECT_TRUE(idle.IsPlaying());
    Step(player, 0.125f);
    EXPECT_THAT(Weights(player.BaseLayer()), ElementsAre(0.0f, 1.0f));
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_FLOAT_EQ(idle.Time(), 0.0f); // stopped, so a later play starts over
    EXPECT_FLOAT_EQ(walk.Time(), 0.25f);
}

TEST_F(AnimationPlayerTest, FadeZeroIsImmediateAndDefaultFadeIsTheSetting) {
    EXPECT_FLOAT_EQ(player.DefaultFade(), 0.25f);
    AnimationState& idle = *player.Play(table->Clip("Idle"), 0.0f);
    EXPECT_FLOAT_EQ(idle.Weight(), 1.0f);
    AnimationState& walk = *player.Play(table->Clip("Walk")); // the default fade
    Step(player, 0.125f);
    EXPECT_FLOAT_EQ(walk.Weight(), 0.5f);
    player.DefaultFade(0.0f);
    // With a default of 0 the switch needs no step: Walk drops from 0.5 to 0 and Idle jumps to 1
    // during the call.
    player.Play(table->Clip("Idle"));
    EXPECT_THAT(Weights(player.BaseLayer()), ElementsAre(1.0f, 0.0f));
    EXPECT_THROW(player.DefaultFade(-1.0f), Platform::Exception);
}

TEST_F(AnimationPlayerTest, FetchingAStateDoesNotPlayItAndReturnsTheSameOne) {
    AnimationState* idle = player.GetOrCreateState(table->Clip("Idle"));
    ASSERT_NE(idle, nullptr);
    // Each clip has one state in the player, so callers can keep the pointer and compare it.
    EXPECT_EQ(player.GetOrCreateState(table->Clip("Idle")), idle);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(player.CurrentState(), nullptr);
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(idle->Time(), 0.0f);
    // The empty pointer is typed to choose the overload for clips. Playing no clip gives no state
    // and does not throw.
    EXPECT_EQ(player.Play(Platform::Anim::AnimationClipPtr{}), nullptr);
}

TEST_F(AnimationPlayerTest, LayersAreAddedInOrderAndFadeTheirWeight) {
    Platform::Anim::AnimationLayer& spawn = player.AddLayer();
    spawn.IsAdditive(true);
    spawn.Mask("UpperBody");
    // The base layer is index 0, so the first layer added gets 1.
    EXPECT_EQ(spawn.Index(), 1);
    EXPECT_EQ(&player.Layer(1), &spawn);
    EXPECT_TRUE(spawn.IsAdditive());
    EXPECT_EQ(spawn.Mask(), "UpperBody");
    EXPECT_FLOAT_EQ(spawn.Weight(), 1.0f);
    spawn.FadeTo(0.0f, 0.5f);
    Step(player, 0.25f);
    EXPECT_FLOAT_EQ(spawn.Weight(), 0.5f);
    // The fade runs at 2 per second, so this step would carry the weight from 0.5 to -0.5; it has
    // to stop at the target.
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(spawn.Weight(), 0.0f);
    spawn.FadeTo(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(spawn.Weight(), 1.0f);
    // States of one layer do not touch another's.
    AnimationState& hit = *spawn.Play(table->Clip("Attack"), 0.0f);
    player.Play(table->Clip("Idle"), 0.0f);
    EXPECT_FLOAT_EQ(hit.Weight(), 1.0f);
    EXPECT_THROW(player.Layer(5), Platform::Exception);
    // A state belongs to the layer that created it, and another layer refuses to play it.
    EXPECT_THROW(player.BaseLayer().Play(hit, 0.0f), Platform::Exception);
}

TEST_F(AnimationPlayerTest, StateFadesToAWeightAndStopsWhenFadedOut) {
    AnimationState& idle = *player.Play(table->Clip("Idle"), 0.0f);
    idle.FadeTo(0.5f, 0.25f); // 4 per second: half-way down in 0.125 s
    Step(player, 0.0625f);
    EXPECT_FLOAT_EQ(idle.Weight(), 0.75f);
    // At 4 per second this step could take 0.5 off, down to 0.25, but the weight halts at its
    // target of 0.5. A target above zero leaves the state playing; only fading to zero stops it.
    Step(player, 0.125f);
    EXPECT_FLOAT_EQ(idle.Weight(), 0.5f);
    EXPECT_TRUE(idle.IsPlaying());
    idle.FadeTo(0.0f, 0.25f);
    Step(player, 0.25f);
    EXPECT_FALSE(idle.IsPlaying());
}

TEST_F(AnimationPlayerTest, MixerOfAOneAndAPointEightSecondClipAtHalfRunsNinetyHundredthsPerLoop) {
    AnimationState& move = *player.Play(table->Mixer("Move"), 0.0f);
    move.Parameter(0.5f);
    EXPECT_THAT(std::vector<float>(move.ChildWeights().begin(), move.ChildWeights().end()), ElementsAre(0.5f, 0.5f));
    // The length is the weighted mean of the children's: 0.5 × 1.0 + 0.5 × 0.8 = 0.9 s.
    EXPECT_FLOAT_EQ(move.Length(), 0.9f);
    Step(player, 0.45f);
    EXPECT_NEAR(move.NormalizedTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(move.Time(), 0.45f, 1e-6f);
    move.Parameter(1.0f); // the run alone: the same progress now runs 0.8 s per loop
    // Changing the parameter keeps the progress of 0.5 and only alters the length. The remaining
    // half of a 0.8 s loop takes 0.4 s. The result reads 1.0, not 0, because normalized time
    // counts whole loops.
    Step(player, 0.4f);
    EXPECT_NEAR(move.NormalizedTime(), 1.0f, 1e-6f);
}

TEST_F(AnimationPlayerTest, DurationSetsSpeedFromLengthAndTimesFollowSpeed) {
    AnimationState& attack = *player.Play(table->Clip("Attack"), 0.0f);
    // Speed is length divided by duration, 1 / 0.05 = 20. Setting either one changes the other, as
    // the speed of 2 below shows with a duration of 0.5 s.
    attack.Duration(0.05f);
    EXPECT_FLOAT_EQ(attack.Speed(), 20.0f);
    EXPECT_FLOAT_EQ(attack.Duration(), 0.05f);
    attack.Speed(2.0f);
    EXPECT_FLOAT_EQ(attack.Duration(), 0.5f);
    Step(player, 0.25f);
    EXPECT_FLOAT_EQ(attack.Time(), 0.5f);
    Step(player, 1.0f); // a clip that does not loop holds its end
    EXPECT_FLOAT_EQ(attack.NormalizedTime(), 1.0f);
    // A duration of 0 would need an infinite speed. Values that are not finite are refused before
    // they can reach the state's time.
    EXPECT_THROW(attack.Duration(0.0f), Platform::Exception);
    EXPECT_THROW(attack.Speed(NAN), Platform::Exception);
    EXPECT_THROW(attack.Time(INFINITY), Platform::Exception);
}

TEST_F(AnimationPlayerTest, PausedOrDisabledOrInactivePlayersStandStill) {
    AnimationState& walk = *player.Play(table->Clip("Walk"), 0.0f);
    // Each way of standing still is undone before the next is tried, so every check rests on one
    // cause alone.
    player.Pause();
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(walk.Time(), 0.0f);
    player.Unpause();
    player.IsEnabled(false);
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(walk.Time(), 0.0f);
    player.IsEnabled(true);
    player.Owner().SetActive(false);
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(walk.Time(), 0.0f);
    player.Owner().SetActive(true);
    walk.IsPlaying(false); // one state paused alone
    Step(player, 0.5f);
    EXPECT_FLOAT_EQ(walk.Time(), 0.0f);
    walk.IsPlaying(true);
    Step(player, 0.5f);
    // Exactly the last step counts; the time that passed while standing still is not made up.
    EXPECT_FLOAT_EQ(walk.Time(), 0.5f);
}

TEST_F(AnimationPlayerTest, RootMotionStepBlendsAMixersChildrenAndTurnsWithTheModel) {
    player.ApplyRootMotion(true);
    AnimationState& move = *player.Play(table->Mixer("Move"), 0.0f);
    move.Parameter(0.25f); // walk 0.75 at 1 m/s, run 0.25 at 4 m/s: 1.75 m/s
    move.Speed(2.0f);
    Step(player, 0.1f);
    EXPECT_NEAR(player.RootMotionStep().z, 1.75f * 2.0f * 0.1f, 1e-5f);
    // A quarter turn about the y axis points the model's forward z along world x, so the same 0.35
    // m now shows up in x.
    player.Owner().LocalRotation(Platform::Quaternion::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
    Step(player, 0.1f);
    EXPECT_NEAR(player.RootMotionStep().x, 0.35f, 1e-5f);
    EXPECT_NEAR(player.RootMotionStep().z, 0.0f, 1e-5f);
    EXPECT_EQ(player.Owner().LocalPosition(), Platform::Vector3::Zero()); // never moved
}

TEST_F(AnimationPlayerTest, RootMotionStepIsZeroWhenOffPausedOrHeldAtTheEnd) {
    player.Play(table->Clip("Walk"), 0.0f);
    Step(player, 0.1f);
    EXPECT_EQ(player.RootMotionStep(), Platform::Vector3::Zero()); // off
    player.ApplyRootMotion(true);
    Step(player, 0.1f);
    EXPECT_NEAR(player.RootMotionStep().z, 0.1f, 1e-6f);
    player.Pause();
    // The result has to be cleared by a paused update. If the 0.1 m of the step before stayed, a
    // caller that moves the model by it each frame would keep sliding.
    Step(player, 0.1f);
    EXPECT_EQ(player.RootMotionStep(), Platform::Vector3::Zero());
}

TEST_F(AnimationPlayerTest, ClipListPlaysTheDefaultOnEnableUnlessSwitchedOff) {
    // The first clip of the list is the default, and it is already playing when the object is
    // ready.
    auto& automatic = world.Player({table->Clip("Idle"), table->Clip("Attack")}, true, "Auto");
    ASSERT_NE(automatic.CurrentState(), nullptr);
    EXPECT_EQ(automatic.CurrentState()->Clip(), table->Clip("Idle"));
    EXPECT_TRUE(automatic.CurrentState()->IsPlaying());

    auto& manual = world.Player({table->Clip("Idle")}, false, "Manual");
    EXPECT_EQ(manual.CurrentState(), nullptr);
    manual.IsEnabled(false);
    manual.IsEnabled(true);
    EXPECT_EQ(manual.CurrentState(), nullptr);
    // The flag takes effect the next time the player is enabled, hence the switch off and on.
    manual.PlayAutomatically(true);
    manual.IsEnabled(false);
    manual.IsEnabled(true);
    ASSERT_NE(manual.CurrentState(), nullptr);
    // An empty entry in the list is refused when the player is created, not when it is first
    // played.
    EXPECT_THROW(world.Player({nullptr}), Platform::Exception);
}

TEST_F(AnimationPlayerTest, ClipListPlayerScrubbedByNormalizedTime) {
    auto& door = world.Player({table->Clip("Attack")}, false, "Door");
    AnimationState& state = *door.Play();
    state.IsPlaying(false); // paused at once, then scrubbed by the signal
    CallbackLog log;
    state.OnEnd(log.Note("end"));
    // The last signal is lower than the one before, so the state must accept going backwards, and
    // the step after each must not move it.
    for (const float signal : {0.25f, 0.5f, 0.1f}) {
        state.NormalizedTime(signal);
        Step(door, 0.1f);
        EXPECT_FLOAT_EQ(state.Time(), signal * 1.0f);
    }
    state.NormalizedTime(1.5f); // clamped: the clip does not loop
    EXPECT_FLOAT_EQ(state.NormalizedTime(), 1.0f);
    // Setting the time, even to the clip's end, does not count as reaching it and calls no
    // callback.
    EXPECT_TRUE(log.Calls.empty());
    state.Stop();
    EXPECT_FALSE(state.IsPlaying());
    EXPECT_FLOAT_EQ(state.Weight(), 0.0f);
}

} // namespace
