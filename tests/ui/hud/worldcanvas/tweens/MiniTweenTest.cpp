// The world-canvas mini tween: its start state, the duration floor, plays that keep their start,
// loops and the weight curve, on a real-time clock the test sets.

#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Ecs::WorldCanvas::MiniTween;

struct MiniTweenClock : ::testing::Test {
    // Real time moves by itself in the game; here only when the test says.
    void At(double seconds) { time.SetRealtimeSinceStartup(seconds); }

    Platform::Engine::EngineTime time;
    MiniTween tween{time};
};

TEST_F(MiniTweenClock, ANewTweenIsCompleteAndStaysPutUntilPlayed) {
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.From, 0.0f);
    EXPECT_EQ(tween.To, 1.0f);
    EXPECT_EQ(tween.Duration(), MiniTween::MinDuration);
    EXPECT_EQ(tween.Loops, 0);
    EXPECT_FLOAT_EQ(tween.Curve.Evaluate(0.25f), 0.25f); // the straight line
    At(5.0);
    EXPECT_EQ(tween.Update(), 0.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(MiniTweenClock, DurationNeverDropsBelowTheFloor) {
    const struct {
        float given;
        float kept;
    } cases[] = {
        {0.0f, 0.02f},  {-3.0f, 0.02f}, {0.01f, 0.02f},
        {0.02f, 0.02f}, {0.5f, 0.5f},   {std::numeric_limits<float>::quiet_NaN(), 0.02f},
    };
    for (const auto& c : cases) {
        tween.Duration(c.given);
        EXPECT_EQ(tween.Duration(), c.kept) << c.given;
    }
    // A play of no length still ends one floor later instead of dividing by nothing.
    tween.Duration(0.0f);
    At(1.0);
    tween.Play();
    EXPECT_FLOAT_EQ(tween.Update(1.01), 0.5f);
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(tween.Update(1.02), 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(MiniTweenClock, AValueFollowsTheElapsedFractionAndEndsOnTo) {
    tween.From = 10.0f;
    tween.To = 20.0f;
    tween.Duration(2.0f);
    At(100.0);
    tween.Play();
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(tween.Update(100.0), 10.0f);
    EXPECT_FLOAT_EQ(tween.Update(100.5), 12.5f);
    EXPECT_FLOAT_EQ(tween.Current(), 12.5f);
    EXPECT_FALSE(tween.IsComplete());
    // The call that ends it still returns its own value, past the end clamped to To.
    EXPECT_EQ(tween.Update(103.0), 20.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.Update(150.0), 20.0f);
}

TEST_F(MiniTweenClock, PlayingARunningTweenKeepsItsStart) {
    tween.Duration(0.2f);
    At(1.0);
    tween.Play();
    At(1.1);
    tween.Play(); // keeps 1.0
    EXPECT_FLOAT_EQ(tween.Update(), 0.5f);
    At(1.2);
    EXPECT_EQ(tween.Update(), 1.0f);
    EXPECT_TRUE(tween.IsComplete());
    // Once complete, a play starts from now.
    At(3.0);
    tween.Play();
    At(3.1);
    EXPECT_FLOAT_EQ(tween.Update(), 0.5f);
}

TEST_F(MiniTweenClock, LoopsReplayThatManyMoreTimesThenStayComplete) {
    tween.Duration(1.0f);
    tween.Loops = 2;
    At(0.0);
    tween.Play();
    int plays = 0;
    double now = 0.0;
    for (int frame = 0; frame < 20; ++frame) {
        now += 0.5;
        At(now);
        const bool wasComplete = tween.IsComplete();
        tween.Update();
        if (!wasComplete && tween.IsComplete()) ++plays;
    }
    EXPECT_EQ(plays, 3);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.Loops, 0);
    EXPECT_EQ(tween.Current(), 1.0f);
}

TEST_F(MiniTweenClock, EndlessLoopsNeverStayComplete) {
    tween.Duration(1.0f);
    tween.Loops = -1;
    At(0.0);
    tween.Play();
    double now = 0.0;
    int ends = 0;
    for (int frame = 0; frame < 12; ++frame) {
        now += 0.5;
        At(now);
        tween.Update();
        if (tween.IsComplete()) {
            ++ends;
            // The next update starts the next round from the clock's now.
            tween.Update();
            EXPECT_FALSE(tween.IsComplete());
            EXPECT_EQ(tween.Current(), 0.0f);
        }
    }
    EXPECT_GE(ends, 5);
    EXPECT_EQ(tween.Loops, -1);
}

TEST_F(MiniTweenClock, TheCurveWeightIsTakenWithinZeroAndOne) {
    // An overshooting curve: 0 → 2 → -1 over the play.
    tween.Curve = Platform::Tween::AnimationCurve({{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, -1.0f}});
    tween.From = 4.0f;
    tween.To = 8.0f;
    tween.Duration(1.0f);
    At(0.0);
    tween.Play();
    EXPECT_EQ(tween.Update(0.5), 8.0f); // weight 2 held at 1
    EXPECT_EQ(tween.Update(1.0), 4.0f); // weight -1 held at 0
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(MiniTweenClock, ItRunsOnRealTimeWhileTheGameIsPaused) {
    time.TimeScale(0.0f);
    tween.Duration(0.2f);
    tween.Play();
    time.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(tween.Update(), 0.5f);
    time.BeginFrame(0.1);
    EXPECT_EQ(tween.Update(), 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

} // namespace
