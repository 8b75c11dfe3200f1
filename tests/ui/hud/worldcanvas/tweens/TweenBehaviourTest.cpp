// The world-canvas tween behaviour: delays, the rebuilt in-hold-out curve, track windows (also one
// of no width), named values, restarts, loops, stopping, and a failing track that throws once and is
// then switched off while the others run on.

#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Ecs::WorldCanvas::ETweenGetter;
using Ecs::WorldCanvas::TweenBehaviour;
using Ecs::WorldCanvas::TweenBehaviourCurve;
using Ecs::WorldCanvas::TweenValue;
using Platform::Tween::AnimationCurve;

// A tween behaviour on a scene object with a clock that the test moves. `Play` takes its start
// from that clock, so tests call `At` first; `Refresh(t)` takes the time as an argument, and
// `Refresh()` reads the clock.
struct TweenScene : ::testing::Test {
    void At(double seconds) { time.SetRealtimeSinceStartup(seconds); }

    // A track of the behaviour over a child object that has a rectangle, a canvas group and an image.
    TweenBehaviourCurve& Track(ETweenGetter target, double startAt = 0.0, double endAt = 1.0) {
        // The index makes the child's name unique among the current tracks.
        Platform::Engine::SceneObject& child = root.CreateChild("Part" + std::to_string(tween._curves.size()));
        child.AddBehaviour<Platform::Ui::RectTransform>();
        // 0.9 is a marker: an alpha track runs from 0 to 1, so reading 0.9 at the times tested
        // means that the track has not written yet.
        child.AddBehaviour<Platform::Ui::CanvasGroup>().Alpha(0.9f);
        child.AddBehaviour<Platform::Ui::Image>();
        // The reference points into the `_curves` vector, and another `Track` call may move its
        // elements. Finish setting up one track before adding the next, as the tests do.
        TweenBehaviourCurve& track = tween._curves.emplace_back();
        track._gameObject = child.GetRef();
        track._target = target;
        track._startAt = startAt;
        track._endAt = endAt;
        return track;
    }
    Platform::Engine::SceneObject& ObjectOf(std::size_t track) { return *tween._curves[track]._gameObject.Get(); }
    float AlphaOf(std::size_t track) { return ObjectOf(track).GetBehaviourRef<Platform::Ui::CanvasGroup>()->Alpha(); }

    Platform::Engine::EngineTime time;
    Platform::Engine::SceneHost host;
    // `tween` belongs to `root`, which belongs to `host`, and it works on `time`; the order of
    // declaration creates them in that sequence.
    Platform::Engine::SceneObject& root = host.CreateObject("DamageMessage");
    TweenBehaviour& tween = root.AddBehaviour<TweenBehaviour>(time);
};

TEST_F(TweenScene, ANewBehaviourIsCompleteAndRefreshesNothingUntilPlayed) {
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.Duration(), TweenBehaviour::MinDuration);
    tween.Duration(0.0f);
    EXPECT_EQ(tween.Duration(), TweenBehaviour::MinDuration);
    Track(ETweenGetter::CanvasGroupAlpha);
    // The clock moves, but without a `Play` there is nothing to refresh, so the alpha keeps its
    // marker.
    At(4.0);
    tween.Refresh();
    EXPECT_FLOAT_EQ(AlphaOf(0), 0.9f);
}

TEST_F(TweenScene, ADelayHoldsTheCurveAtZeroUntilItHasPassed) {
    tween.Duration(1.0f);
    // A curve that starts at 0.3 shows that the delay holds the curve's value at time zero, not
    // the number 0.
    tween.Curve = AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f);
    At(10.0);
    tween.Play(0.5f);
    for (double t : {10.0, 10.25, 10.49}) {
        tween.Refresh(t);
        EXPECT_FLOAT_EQ(tween.Current(), 0.3f) << t;
    }
    // 11.0 - 10.0 - 0.5 leaves 0.5 s of a 1 s play: 0.3 + 0.7 * 0.5 = 0.65. The end comes at 11.5,
    // delay plus duration.
    tween.Refresh(11.0); // half a play after the delay
    EXPECT_FLOAT_EQ(tween.Current(), 0.65f);
    EXPECT_FALSE(tween.IsComplete());
    tween.Refresh(11.5);
    EXPECT_FLOAT_EQ(tween.Current(), 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenScene, AnAnimationDurationMakesAnInAHoldAndAnOut) {
    tween.Duration(3.0f);
    // The animation time is split into 0.5 s in and 0.5 s out, with the rest of the 3 s held at
    // half progress from 0.5 to 2.5. At 2.75 half of the way out is done: 0.5 + 0.25 = 0.75.
    tween._animationDuration = 1.0f;
    At(0.0);
    tween.Play(0.0f);
    const struct {
        double at;
        float progress;
    } rows[] = {{0.0, 0.0f}, {0.25, 0.25f}, {0.5, 0.5f}, {1.5, 0.5f}, {2.5, 0.5f}, {2.75, 0.75f}, {3.0, 1.0f}};
    for (const auto& row : rows) {
        tween.Refresh(row.at);
        EXPECT_NEAR(tween.Current(), row.progress, 1e-5) << row.at;
    }
    // `Play` rebuilt the curve with four keys: the start, both ends of the hold, and the end.
    EXPECT_EQ(tween.Curve.Length(), 4u);

    // One as long as the play, or longer, is the straight line.
    tween._animationDuration = 3.0f;
    At(5.0);
    // The new animation duration takes effect through this `Play`, which builds the curve again.
    // 0.75 s of 3 s gives 0.25 on a straight line of two keys.
    tween.Play(0.0f);
    tween.Refresh(5.75);
    EXPECT_NEAR(tween.Current(), 0.25f, 1e-5);
    EXPECT_EQ(tween.Curve.Length(), 2u);
}

TEST_F(TweenScene, ATrackRunsInItsWindowOnly) {
    tween.Duration(1.0f);
    // At 0.5 this window is half done: (0.5 - 0.25) / (0.75 - 0.25) = 0.5. Before 0.25 the track
    // writes nothing, and after 0.75 the part keeps the end value.
    Track(ETweenGetter::CanvasGroupAlpha, 0.25, 0.75);
    // A window of no width reaches its end value there instead of dividing by nothing.
    Track(ETweenGetter::CanvasGroupAlpha, 0.5, 0.5);
    At(0.0);
    tween.Play(0.0f);
    // The expected alpha of both tracks at each time; 0.9 means not yet written.
    const struct {
        double at;
        float windowed;
        float point;
    } rows[] = {{0.2, 0.9f, 0.9f}, {0.25, 0.0f, 0.9f}, {0.5, 0.5f, 1.0f}, {0.75, 1.0f, 1.0f}, {0.9, 1.0f, 1.0f}};
    for (const auto& row : rows) {
        tween.Refresh(row.at);
        EXPECT_FLOAT_EQ(AlphaOf(0), row.windowed) << row.at;
        EXPECT_FLOAT_EQ(AlphaOf(1), row.point) << row.at;
        EXPECT_FALSE(std::isnan(AlphaOf(1)));
    }
}

TEST_F(TweenScene, VectorTracksBlendTheirNamedValues) {
    tween.Duration(1.0f);
    // The names differ in case from the values set below, so this also relies on the lookup
    // ignoring case.
    TweenBehaviourCurve& move = Track(ETweenGetter::Position);
    move._valueStart = "a";
    move._valueDestination = "B";
    TweenBehaviourCurve& grow = Track(ETweenGetter::Scale);
    grow._valueStart = "A";
    grow._valueDestination = "b";
    Track(ETweenGetter::ColorA);
    // Values may be set after the tracks that name them, because a name is looked up during a
    // refresh.
    tween.SetValue({"A", {0.0f, 10.0f, 1.0f}, 0.0f});
    tween.SetValue({"B", {100.0f, 30.0f, 3.0f}, 0.0f});
    At(0.0);
    tween.Play(0.0f);
    tween.Refresh(0.5);
    const Platform::Vector3 at = Platform::Engine::PoseOf(ObjectOf(0)).position;
    EXPECT_FLOAT_EQ(at.x, 50.0f);
    EXPECT_FLOAT_EQ(at.y, 20.0f);
    // The blend of 1 and 3 would be 2, but a position track leaves depth alone. The scale track,
    // with the same two values, does take z and gives 2.
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_FLOAT_EQ(ObjectOf(1).LocalScale().x, 50.0f);
    EXPECT_FLOAT_EQ(ObjectOf(1).LocalScale().z, 2.0f);
    const Platform::Color color = ObjectOf(2).GetBehaviourRef<Platform::Ui::Image>()->GetColor();
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 1.0f); // red, green and blue stay
}

TEST_F(TweenScene, ValuesAreFoundIgnoringCaseAndAMissingOneNamesTheObject) {
    tween.SetValue({"A", {1.0f, 2.0f, 3.0f}, 4.0f});
    EXPECT_EQ(tween.GetValue("a").Value, 4.0f);
    tween.SetValue({"a", {5.0f, 6.0f, 7.0f}, 8.0f}); // replaces, does not append
    EXPECT_EQ(tween.GetValue("A").Value, 8.0f);
    // Caught by hand, since the text matters: it has to name both the owning object and the
    // missing value.
    try {
        (void)tween.GetValue("Missing");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "[DamageMessage]Can't find tween with name 'Missing'!");
    }
}

TEST_F(TweenScene, AMissingValueFailsItsTrackOnceAndLeavesTheLaterTracksOfThatFrame) {
    Platform::LogCapture capture;
    tween.Duration(1.0f);
    // The start value exists and only the destination is missing. This track comes first, so its
    // failure shows what happens to the one after it.
    TweenBehaviourCurve& move = Track(ETweenGetter::Position);
    move._valueStart = "A";
    move._valueDestination = "Nowhere";
    Track(ETweenGetter::CanvasGroupAlpha);
    tween.SetValue({"A", {}, 0.0f});
    At(0.0);
    tween.Play(0.0f);
    try {
        // The exception leaves `Refresh` at the first track, so the second is not updated in this
        // frame. The failed track is switched off on the way out, which lets the next refresh pass
        // it and reach the second.
        tween.Refresh(0.5);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "[DamageMessage]Can't find tween with name 'Nowhere'!");
    }
    EXPECT_FLOAT_EQ(AlphaOf(1), 0.9f); // not reached in that frame
    EXPECT_FALSE(tween._curves[0]._enabled);
    EXPECT_NO_THROW(tween.Refresh(0.6));
    EXPECT_FLOAT_EQ(AlphaOf(1), 0.6f);
    // Still one error after two refreshes: the disabled track is not tried again.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(TweenScene, AnUnsupportedTargetThrowsOnceThenItsTrackIsOffAndTheOthersRun) {
    for (ETweenGetter target :
         {ETweenGetter::RotationX, ETweenGetter::RotationY, ETweenGetter::RotationZ, ETweenGetter::ColorR,
          ETweenGetter::ColorG, ETweenGetter::ColorB, ETweenGetter::Color}) {
        SCOPED_TRACE(Ecs::WorldCanvas::ToString(target));
        Platform::LogCapture capture;
        // The fixture is shared by all rounds, so the previous round's tracks are dropped. Their
        // child objects stay under the root, but no track refers to them any more.
        tween._curves.clear();
        tween.Duration(1.0f);
        Track(target);
        Track(ETweenGetter::CanvasGroupAlpha);
        At(0.0);
        // The previous round stopped at 0.75 of its play, so this relies on `Play` restarting a
        // running play.
        tween.Play(0.0f);
        EXPECT_THROW(tween.Refresh(0.25), Platform::ArgumentOutOfRangeException);
        EXPECT_NO_THROW(tween.Refresh(0.5));
        EXPECT_NO_THROW(tween.Refresh(0.75));
        EXPECT_FLOAT_EQ(AlphaOf(tween._curves.size() - 1), 0.75f);
        // An assertion that ends the test, because the lines below read the first log entry.
        ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(capture.Lines()[0].text.find("DamageMessage"), std::string::npos);
        EXPECT_NE(capture.Lines()[0].text.find(Ecs::WorldCanvas::ToString(target)), std::string::npos);
    }
}

TEST_F(TweenScene, PlayRestartsARunningPlay) {
    tween.Duration(1.0f);
    At(0.0);
    tween.Play(0.0f);
    tween.Refresh(0.8);
    EXPECT_FLOAT_EQ(tween.Current(), 0.8f);
    At(0.8);
    // The start moves to 0.8, so at 1.0 just 0.2 s has passed. A play that kept its old start
    // would be complete here.
    tween.Play(0.0f);
    tween.Refresh(1.0);
    EXPECT_FLOAT_EQ(tween.Current(), 0.2f);
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenScene, LoopsReplayAndEachEndCallsTheCallback) {
    int ends = 0;
    tween.Subscribe([&ends] { ++ends; });
    tween.Duration(1.0f);
    // Two loops are two replays after the first play, three ends in all. The count goes down to 0,
    // and the behaviour then stays complete.
    tween.Loops = 2;
    At(0.0);
    tween.Play(0.0f);
    double t = 0.0;
    for (int frame = 0; frame < 40; ++frame) tween.Refresh(t += 0.25);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(tween.Loops, 0);
    EXPECT_TRUE(tween.IsComplete());

    ends = 0;
    // No `Play` is needed: a refresh of a complete behaviour that has loops left starts the next
    // round by itself. The first frame starts it and four more of 0.25 s finish it, so 40 frames
    // hold 8 plays.
    tween.Loops = -1;
    for (int frame = 0; frame < 40; ++frame) tween.Refresh(t += 0.25);
    // Each replay starts at the frame after the end: five frames a play.
    EXPECT_EQ(ends, 8);
    EXPECT_EQ(tween.Loops, -1);
    // The last of the 40 frames ended a play, so this one starts the next.
    tween.Refresh(t += 0.25);
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenScene, StopEndsThePlayAndCallsBackOnlyWhenAsked) {
    int ends = 0;
    tween.Subscribe([&ends] { ++ends; });
    tween.Duration(1.0f);
    tween.Loops = 5;
    At(0.0);
    tween.Play(0.0f);
    // Stopping also clears the loops; otherwise the next refresh would begin a replay.
    tween.Stop(false);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.Loops, 0);
    EXPECT_EQ(ends, 0);
    tween.Play(0.0f);
    tween.Stop(true);
    EXPECT_EQ(ends, 1);
    tween.Refresh(0.5); // stopped: no refresh, no further call
    EXPECT_EQ(ends, 1);

    // Unsubscribe clears the callback, whichever is passed.
    tween.Unsubscribe([] {});
    tween.Play(0.0f);
    tween.Stop(true);
    // `Stop(true)` finds no callback to call, so the count stays at 1.
    EXPECT_EQ(ends, 1);
}

// In the game the engine's frame refreshes the behaviour on real time while it is enabled.
TEST(TweenBehaviourFrames, EachEngineFrameRefreshesAnEnabledBehaviour) {
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::SceneObject& root = engine.host.CreateObject("LootMessage");
    // Given the frame loop, the behaviour is refreshed by the engine and the test does not call
    // `Refresh` itself.
    auto& tween = root.AddBehaviour<TweenBehaviour>(engine.time, &engine.loop);
    tween.Duration(1.0f);
    tween.Play(0.0f);
    engine.loop.RunFrame();
    const float first = tween.Current();
    EXPECT_GT(first, 0.0f);
    tween.Enabled(false);
    engine.loop.RunFrame();
    EXPECT_EQ(tween.Current(), first); // disabled: not refreshed
    tween.Enabled(true);
    // 8 frames are 2 s, more than the whole 1 s play, so the end is reached however the disabled
    // frame counts.
    for (int frame = 0; frame < 8; ++frame) engine.loop.RunFrame();
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FLOAT_EQ(tween.Current(), 1.0f);
}

} // namespace
