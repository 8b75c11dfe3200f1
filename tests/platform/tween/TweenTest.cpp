/*
 * Runs tweens through a headless engine and compares the values their setters write, the callbacks
 * they fire and the state of their handles with figures worked out by hand. A tween is made by the
 * manager or by a scene helper, set up through chained calls and then stepped by the frame loop.
 * Set-up has to be finished before the first frame, since settings on a started tween throw. The
 * tests on the quarter-second fixture advance a one-second tween by 0.25 a frame, which floats
 * hold exactly, so many checks use plain equality. Timing and loop kinds are tables, with a fresh
 * engine and manager for each row.
 */
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"

#include "platform/core/Exception.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenFixture.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Platform::Color;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Tween::EEase;
using Platform::Tween::ELoopType;
using Platform::Tween::ERotateMode;
using Platform::Tween::TweenHandle;
using Platform::Tween::TweenKey;
using Platform::Tween::TweenLifetime;

// A quaternion and its negative are the same rotation, hence the absolute value: 1 means equal
// whatever the signs. For unit quaternions the result is the cosine of half the angle between
// them, so rotations a quarter turn apart give about 0.707.
float RotationDot(const Quaternion& a, const Quaternion& b) {
    return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

// Adds nothing to the fixture; it gives the TEST_F cases here their suite name and keeps the
// default step of 0.25 s.
class TweenTest : public TweenTests::TweenFixture {};

// Delay and duration are in the tween's own kind of time, while framesToEnd counts frames of the
// loop. At a time scale of 0.5, a frame of 0.25 s takes a scaled tween only 0.125 s further.
struct TimingCase {
    std::string name;
    double frameStep;
    float delay;
    float duration;
    float timeScale;
    bool unscaled;
    int framesToEnd; // -1: never within the frames run
};

// Not built on the shared fixture, because the frame step comes from the row and the test body
// makes its own engine with it.
class TweenTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TweenTiming, ReachesItsEndValueAtDelayPlusDurationInItsKindOfTime) {
    const TimingCase& c = GetParam();
    Support::Engine::HeadlessEngine engine(c.frameStep);
    Platform::Tween::TweenManager tweens(engine.time);
    engine.loop.Tweens(&tweens);
    engine.time.TimeScale(c.timeScale);

    float alpha = 1.0f;
    int completedAt = -1;
    // Declared outside the loop because the completion callback captures it by reference: it runs
    // inside RunFrame and so records the number of the frame being run.
    int frame = 0;
    tweens.To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, c.duration)
        .SetDelay(c.delay)
        .SetUpdate(c.unscaled)
        .OnComplete([&] { completedAt = frame; });
    int firstMove = -1;
    for (frame = 1; frame <= 100; ++frame) {
        engine.loop.RunFrame();
        // Only the first departure from the starting alpha of 1 is kept; later frames leave
        // firstMove alone.
        if (firstMove < 0 && alpha != 1.0f) firstMove = frame;
    }
    EXPECT_EQ(completedAt, c.framesToEnd);
    if (c.framesToEnd > 0) {
        EXPECT_EQ(alpha, 0.0f);
        // Nothing moves during the delay.
        EXPECT_GT(firstMove * c.frameStep, c.delay - 1e-9);
    } else {
        // A row with -1 expects a tween that never advanced, so alpha must still be exactly 1
        // after all 100 frames.
        EXPECT_EQ(alpha, 1.0f);
    }
}

// The expected frame is delay plus duration, divided by the time gained per frame and rounded up:
// DelayedFade gives 1.75 / 0.25 = 7, HalfSpeed 1.5 / 0.125 = 12, and the long frame 1.5 / 2.0, so
// 1. A zero duration still needs one frame to end. The row names become part of the test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Timings, TweenTiming,
    ::testing::Values(TimingCase{"PlainFade", 0.25, 0.0f, 1.0f, 1.0f, false, 4},
                      TimingCase{"DelayedFade", 0.25, 0.75f, 1.0f, 1.0f, false, 7},
                      TimingCase{"DelayedFadeInUnscaledTimeWhilePaused", 0.25, 0.75f, 1.0f, 0.0f, true, 7},
                      TimingCase{"ScaledFadeWaitsWhilePaused", 0.25, 0.0f, 1.0f, 0.0f, false, -1},
                      TimingCase{"HalfSpeed", 0.25, 0.5f, 1.0f, 0.5f, false, 12},
                      TimingCase{"TenthsOfASecondAddUpExactly", 0.1, 0.5f, 1.0f, 1.0f, false, 15},
                      TimingCase{"ThirtiethsOfASecond", 1.0 / 30.0, 0.0f, 1.0f, 1.0f, false, 30},
                      TimingCase{"ZeroDurationEndsOnTheFirstFrame", 0.25, 0.0f, 0.0f, 1.0f, false, 1},
                      TimingCase{"LongFrameOvershootsToTheEnd", 2.0, 0.5f, 1.0f, 1.0f, false, 1}),
    [](const auto& p) { return p.param.name; });

TEST_F(TweenTest, AValueMovesWithItsEaseAndEndsExactlyOnItsTarget) {
    std::vector<float> values;
    int completed = 0;
    // The getter always returns 0 and the setter only records, so the list holds exactly what the
    // tween wrote.
    tweens.To<float>([] { return 0.0f; }, [&](float v) { values.push_back(v); }, 10.0f, 1.0f)
        .SetEase(EEase::InQuad)
        .OnComplete([&] { ++completed; });
    engine.loop.RunFrames(6);
    // In-quadratic squares the fraction: 10 * 0.25² = 0.625, 10 * 0.5² = 2.5, and so on. Six
    // frames ran but there are only four entries, so nothing is written after completion.
    EXPECT_EQ(values, (std::vector<float>{0.625f, 2.5f, 5.625f, 10.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenTest, WithoutAnEaseTheManagersDefaultApplies) {
    float value = 0.0f;
    tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    engine.loop.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 0.75f); // out-quadratic at one half
}

TEST_F(TweenTest, UpdateCallbacksFollowEveryStepAndCompletionComesLast) {
    std::vector<std::string> log;
    float value = 0.0f;
    FloatTo(value, 1.0f, 0.5f).OnUpdate([&] { log.push_back("Update " + std::to_string(value)); }).OnComplete([&] {
        log.push_back("Complete");
    });
    // The tween lasts two frames; the third shows that neither callback fires again.
    engine.loop.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Update 0.500000", "Update 1.000000", "Complete"}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheValueWhenTheTweenStartsAfterItsDelay) {
    float value = 1.0f;
    FloatTo(value, 5.0f, 0.5f).SetRelative().SetDelay(0.5f);
    engine.loop.RunFrame();
    value = 3.0f; // changed during the delay: the start is read later
    // One frame of the delay has passed. These three finish the delay and the half second of
    // movement, ending at 3 + 5 = 8; a start read when the tween was made would give 1 + 5 = 6.
    engine.loop.RunFrames(3);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, AFromValueIsWrittenAtOnceAndTheTweenRunsFromIt) {
    float value = 7.0f;
    // No frame runs before the next check, so the 0 there can only come from this call.
    FloatTo(value, 1.0f, 1.0f).From(0.0f);
    EXPECT_EQ(value, 0.0f);
    engine.loop.RunFrames(2);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, AFromValueOfAnotherTypeFails) {
    float value = 0.0f;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f);
    // The handle has no value type of its own, so a vector given to a float tween compiles and is
    // caught only at run time.
    EXPECT_THROW(handle.From(Vector3{1.0f, 2.0f, 3.0f}), Platform::Exception);
}

struct LoopCase {
    std::string name;
    int loops;
    ELoopType type;
    std::vector<float> values; // per half-second frame, 0 -> 10 over one second
};

// Takes the parameter through WithParamInterface rather than TestWithParam, since the fixture
// already derives from the gtest base class and a second copy of it would be ambiguous.
class TweenLoops : public TweenTests::TweenFixture, public ::testing::WithParamInterface<LoopCase> {
protected:
    // Half-second frames give two samples per loop: its middle and its boundary.
    TweenLoops() : TweenFixture(0.5) {}
};

TEST_P(TweenLoops, EachLoopKindRunsItsWay) {
    const LoopCase& c = GetParam();
    float value = 0.0f;
    bool completed = false;
    FloatTo(value, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { completed = true; });
    std::vector<float> seen;
    // The number of values is also the number of frames run, so a row must list two for each loop;
    // with fewer, the tween would not have completed by the checks below.
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        engine.loop.RunFrame();
        seen.push_back(value);
    }
    EXPECT_EQ(seen, c.values);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

// The value at a boundary shows how the loops join. Restart reads 0 at one second, not 10, because
// that instant already belongs to the next loop; only the last loop shows its end. Yoyo turns
// round there, so an even count ends at the start value. Incremental adds the whole distance each
// time, reaching 3 * 10 = 30.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"Restart", 2, ELoopType::Restart, {5.0f, 0.0f, 5.0f, 10.0f}},
                      LoopCase{"Yoyo", 3, ELoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
                      LoopCase{"YoyoEvenEndsAtTheStart", 2, ELoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f}},
                      LoopCase{"Incremental", 3, ELoopType::Incremental, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}}),
    [](const auto& p) { return p.param.name; });

TEST_F(TweenTest, AnEndlessLoopRunsUntilKilledAndCompletingItEndsItsCurrentLoop) {
    float value = 0.0f;
    bool completed = false;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f).SetLoops(-1, ELoopType::Yoyo).OnComplete([&] { completed = true; });
    EXPECT_TRUE(std::isinf(handle.Duration()));
    engine.loop.RunFrames(400);
    EXPECT_TRUE(handle.IsActive());
    engine.loop.RunFrames(5); // 101.25 s: a quarter into a backward loop
    EXPECT_EQ(value, 0.75f);
    // The end of the current loop is meant, not the tween's end value: loop 101, counted from 0,
    // runs backwards, so completing it lands on 0.
    handle.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndNeverCallsBack) {
    float value = 0.0f;
    int callbacks = 0;
    // Completion adds 100 and an update 1, so the single total checked below tells which callbacks
    // ran.
    TweenHandle handle =
        FloatTo(value, 1.0f, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { callbacks += 100; });
    engine.loop.RunFrame();
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
    engine.loop.RunFrames(5);
    handle.Kill(true); // already gone: nothing happens
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, KillWithCompletingShowsTheEndAndCallsBackOnce) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    engine.loop.RunFrame();
    handle.Kill(true);
    // Further frames would raise the count to 2 if the completed tween were still in the manager.
    engine.loop.RunFrames(5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetOrIdTakesOnlyTheMatchingTweens) {
    int owner = 0;
    int other = 0;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int completed = 0;
    FloatTo(a, 1.0f, 1.0f).SetTarget(&owner).OnComplete([&] { ++completed; });
    FloatTo(b, 1.0f, 1.0f).SetTarget(&other).SetId(TweenKey::Number(7));
    FloatTo(c, 1.0f, 1.0f).SetTarget(&owner);
    engine.loop.RunFrame();

    EXPECT_TRUE(tweens.IsTweening(&owner));
    // Both tweens of this owner are killed and taken to 1, but only the first has a completion
    // callback, so the count returned is 2 while completed is 1.
    EXPECT_EQ(tweens.KillTarget(&owner, true), 2);
    EXPECT_FALSE(tweens.IsTweening(&owner));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(tweens.KillId(TweenKey::Number(8)), 0);
    EXPECT_EQ(tweens.KillId(TweenKey::Number(7)), 1);
    // Killed by id without completing, so it keeps what its one frame gave it.
    EXPECT_EQ(b, 0.25f);
    EXPECT_EQ(tweens.KillTarget(TweenKey()), 0);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenTest, ATweenKilledByAnotherInTheSameFrameNeverCallsBack) {
    float a = 0.0f;
    float b = 0.0f;
    int bCallbacks = 0;
    // Declared before the first tween because that tween's callback captures it by reference; the
    // handle is filled in before any frame runs.
    TweenHandle second;
    FloatTo(a, 1.0f, 0.25f).OnComplete([&] { second.Kill(); });
    second = FloatTo(b, 1.0f, 0.25f).OnUpdate([&] { ++bCallbacks; }).OnComplete([&] { ++bCallbacks; });
    engine.loop.RunFrames(2);
    // Both tweens would end in this first frame. The one made first is stepped first and kills the
    // other before its step, so b is not even written.
    EXPECT_EQ(bCallbacks, 0);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(TweenTest, ATweenKillingItselfFromItsUpdateStopsThere) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle handle;
    // At 0.25 s the tween reaches its end in its first frame, so the update and the completion
    // fall due in the same step. The kill made in the update has to suppress the completion that
    // would follow.
    handle = FloatTo(value, 1.0f, 0.25f).OnUpdate([&] { handle.Kill(); }).OnComplete([&] { ++completed; });
    engine.loop.RunFrame();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, TweensStartedFromACallbackMoveFromTheNextFrame) {
    float a = 0.0f;
    float b = 0.0f;
    FloatTo(a, 1.0f, 0.25f).OnComplete([&] { FloatTo(b, 1.0f, 0.5f); });
    engine.loop.RunFrame();
    // The new tween exists by now but was not stepped in the frame that made it; its first step,
    // in the next frame, covers 0.25 of 0.5 s.
    EXPECT_EQ(b, 0.0f);
    engine.loop.RunFrame();
    EXPECT_EQ(b, 0.5f);
}

TEST_F(TweenTest, ATweenOnADestroyedSceneObjectStopsWithoutCallingBack) {
    auto& scene = engine.host.AddScene("Location");
    auto& crate = scene.CreateObject("Crate");
    bool completed = false;
    TweenHandle handle =
        Platform::Tween::LocalMove(tweens, crate, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(EEase::Linear).OnComplete([&] {
            completed = true;
        });
    engine.loop.RunFrame();
    EXPECT_EQ(crate.LocalPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
    // No SetTarget was called: the scene helper itself made the object the tween's target.
    EXPECT_TRUE(tweens.IsTweening(&crate));

    crate.Destroy();
    engine.loop.RunFrames(6); // the object's memory goes at the first frame's end
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenTest, ATweenLinkedToAnEndedLifetimeStops) {
    float value = 0.0f;
    bool completed = false;
    // Held by pointer so that the test can end the lifetime between two frames, while the tween is
    // still running.
    auto lifetime = std::make_unique<TweenLifetime>();
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f).SetLink(*lifetime).OnComplete([&] { completed = true; });
    engine.loop.RunFrame();
    lifetime.reset();
    engine.loop.RunFrames(5);
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, ARotationTakesTheShorterWayAndBeyond360SpinsThroughTheAngles) {
    auto& scene = engine.host.AddScene("Location");
    auto& camera = scene.CreateObject("Camera");
    auto& wheel = scene.CreateObject("Wheel");
    // From yaw 0 to yaw 270 is a quarter turn backwards: halfway is yaw -45.
    Platform::Tween::LocalRotateEuler(tweens, camera, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(EEase::Linear);
    // Two full turns: a quarter of the way is half a turn.
    Platform::Tween::LocalRotateEuler(tweens, wheel, {0.0f, 720.0f, 0.0f}, 1.0f, ERotateMode::FastBeyond360)
        .SetEase(EEase::Linear);
    engine.loop.RunFrame();
    EXPECT_NEAR(RotationDot(wheel.LocalRotation(), Quaternion::AngleAxis(180.0f, Vector3::Up())), 1.0f, 1e-5f);
    engine.loop.RunFrame();
    // Equal to yaw 315; going the long way round would show yaw 135 at this point.
    EXPECT_NEAR(RotationDot(camera.LocalRotation(), Quaternion::AngleAxis(-45.0f, Vector3::Up())), 1.0f, 1e-5f);
    engine.loop.RunFrames(2);
    EXPECT_NEAR(RotationDot(camera.LocalRotation(), Quaternion::AngleAxis(270.0f, Vector3::Up())), 1.0f, 1e-6f);
    EXPECT_NEAR(RotationDot(wheel.LocalRotation(), Quaternion::Identity()), 1.0f, 1e-5f);
}

TEST_F(TweenTest, AnAddedTurnGoesAboutTheWorldsAxesOrTheObjectsOwn) {
    auto& scene = engine.host.AddScene("Location");
    // Both lie on their side; a quarter turn about "up" differs between the world's up and theirs.
    const Quaternion onItsSide = Quaternion::AngleAxis(90.0f, Vector3::Right());
    auto& world = scene.CreateObject("World");
    auto& local = scene.CreateObject("Local");
    world.LocalRotation(onItsSide);
    local.LocalRotation(onItsSide);
    Platform::Tween::LocalRotateEuler(tweens, world, {0.0f, 360.0f, 0.0f}, 1.0f, ERotateMode::WorldAxisAdd)
        .SetEase(EEase::Linear);
    Platform::Tween::LocalRotateEuler(tweens, local, {0.0f, 360.0f, 0.0f}, 1.0f, ERotateMode::LocalAxisAdd)
        .SetEase(EEase::Linear);
    engine.loop.RunFrame();
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::Up());
    EXPECT_NEAR(RotationDot(world.LocalRotation(), quarter * onItsSide), 1.0f, 1e-5f);
    EXPECT_NEAR(RotationDot(local.LocalRotation(), onItsSide * quarter), 1.0f, 1e-5f);
    // The order of the product is the whole difference: a turn about the world's axes multiplies
    // from the left, one about the object's own from the right. For these two quarter turns the
    // dot product is 0.5, well below the limit, so the modes cannot be mistaken for each other.
    EXPECT_LT(RotationDot(world.LocalRotation(), local.LocalRotation()), 0.9f);
    // A whole turn added ends where it started, the way round taken.
    engine.loop.RunFrames(3);
    EXPECT_NEAR(RotationDot(world.LocalRotation(), onItsSide), 1.0f, 1e-5f);
    EXPECT_NEAR(RotationDot(local.LocalRotation(), onItsSide), 1.0f, 1e-5f);
}

TEST_F(TweenTest, EulerAnglesRoundTripInTheEnginesOrder) {
    // The x angle lies within 90 degrees of zero, where the split into angles is unique, so the
    // same three numbers can come back. The 250 also shows that the result is given as 250, not as
    // -110.
    const Vector3 angles{30.0f, 120.0f, 250.0f};
    const Quaternion rotation = Platform::Tween::FromEuler(angles);
    // z first, then x, then y.
    const Quaternion expected = Quaternion::AngleAxis(120.0f, Vector3::Up()) *
                                Quaternion::AngleAxis(30.0f, Vector3::Right()) *
                                Quaternion::AngleAxis(250.0f, Vector3::Forward());
    EXPECT_NEAR(RotationDot(rotation, expected), 1.0f, 1e-6f);
    const Vector3 back = Platform::Tween::ToEuler(rotation);
    EXPECT_NEAR(back.x, 30.0f, 1e-3f);
    EXPECT_NEAR(back.y, 120.0f, 1e-3f);
    EXPECT_NEAR(back.z, 250.0f, 1e-3f);
}

TEST_F(TweenTest, AnAlphaTweenKeepsTheColoursOwnRedGreenAndBlue) {
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    tweens.ToAlpha([&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f).SetEase(EEase::Linear);
    engine.loop.RunFrame();
    // The getter is read again at the next step and only the alpha replaced, so the new red
    // survives. A colour remembered from the start would bring back 0.2.
    color.r = 0.9f; // someone else changes the colour meanwhile
    engine.loop.RunFrame();
    EXPECT_EQ(color, (Color{0.9f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenTest, AColourAndVectorsTweenComponentWise) {
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Vector2 anchored{};
    tweens.To<Color>([&] { return color; }, [&](const Color& c) { color = c; }, Color{1.0f, 0.5f, 0.0f, 1.0f}, 1.0f)
        .SetEase(EEase::Linear);
    // Half as long as the colour tween, so the same single frame takes it half way while the
    // colour is at a quarter.
    tweens
        .To<Platform::Vector2>([&] { return anchored; }, [&](const Platform::Vector2& v) { anchored = v; },
                               Platform::Vector2{10.0f, -4.0f}, 0.5f)
        .SetEase(EEase::Linear);
    engine.loop.RunFrame();
    EXPECT_EQ(color, (Color{0.25f, 0.125f, 0.0f, 0.25f}));
    EXPECT_EQ(anchored, (Platform::Vector2{5.0f, -2.0f}));
}

TEST_F(TweenTest, ACurveEasesByItsValueAtTheElapsedFraction) {
    float value = 0.0f;
    // Up to 1 in the first half, back to 0 in the second.
    Platform::Tween::AnimationCurve curve(
        {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, -2.0f}, {1.0f, 0.0f, -2.0f, 0.0f}});
    // The curve's value replaces the eased fraction, even at the end: it finishes at 0, so the
    // tween ends on its start value and not on 10.
    FloatTo(value, 10.0f, 1.0f).SetEase(curve);
    engine.loop.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    engine.loop.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayGoesOnFromThere) {
    float value = 0.0f;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f);
    engine.loop.RunFrame();
    handle.Pause();
    EXPECT_FALSE(handle.IsPlaying());
    engine.loop.RunFrames(10);
    EXPECT_EQ(value, 0.25f);
    handle.Play();
    // Three frames are exactly what was left after the first; the ten paused ones must not count.
    engine.loop.RunFrames(3);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PlayingBackwardsReturnsToTheStartAndEndsThere) {
    float value = 0.0f;
    bool completed = false;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    engine.loop.RunFrames(2);
    // Two frames forward, at 0.5, take two frames back. Arriving at the start ends the tween, but
    // that does not count as completion.
    handle.PlayBackwards();
    engine.loop.RunFrame();
    EXPECT_EQ(value, 0.25f);
    engine.loop.RunFrame();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ADelayedCallRunsInUnscaledTimeWhileTheGameIsPaused) {
    int called = 0;
    tweens.DelayedCall(0.5f, [&] { ++called; });
    // Set after the call was scheduled, so scaled time stands still throughout and only unscaled
    // time can bring it due, in the second frame.
    engine.time.TimeScale(0.0f);
    engine.loop.RunFrame();
    EXPECT_EQ(called, 0);
    engine.loop.RunFrames(5);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, SettingsAreRejectedOnceATweenHasStartedOrWhenInvalid) {
    float value = 0.0f;
    TweenHandle handle = FloatTo(value, 1.0f, 1.0f);
    EXPECT_THROW(handle.SetLoops(0), Platform::Exception);
    EXPECT_THROW(handle.SetDelay(-1.0f), Platform::Exception);
    EXPECT_THROW(FloatTo(value, 1.0f, std::nanf("")), Platform::Exception);
    engine.loop.RunFrame();
    // The same setter with a valid value: it now throws only because the tween has started.
    EXPECT_THROW(handle.SetDelay(1.0f), Platform::Exception);
    EXPECT_THROW(handle.SetEase(EEase::InQuad), Platform::Exception);

    engine.loop.RunFrames(4);
    EXPECT_FALSE(handle.IsActive());
    handle.SetDelay(1.0f).SetEase(EEase::InQuad).Kill(); // a finished tween ignores its handle
    EXPECT_EQ(handle.Duration(), 0.0f);
}

TEST_F(TweenTest, ATweenWithoutATargetStillRunsItsTimeAndCallbacks) {
    bool completed = false;
    // Both the getter and the setter are empty functions, so the tween must not call either.
    tweens.To<float>({}, {}, 1.0f, 0.5f).OnComplete([&] { completed = true; });
    engine.loop.RunFrames(2);
    EXPECT_TRUE(completed);
}

// A punch swings the scale out and back around where it stood, past it only as far as elasticity
// lets, and leaves it exactly there; a destroyed object stops it.
TEST(PunchScale, SwingsAroundTheStartAndEndsThere) {
    // Steps of 0.01 s sample the 0.3 s punch about 30 times, enough to catch its peaks; the 40
    // frames below run past its end.
    Support::Engine::HeadlessEngine engine(0.01);
    Platform::Tween::TweenManager tweens(engine.time);
    engine.loop.Tweens(&tweens);
    struct Row {
        float elasticity;
        bool goesBelow;
    };
    for (const Row& row : {Row{1.0f, true}, Row{0.0f, false}}) {
        SCOPED_TRACE(row.elasticity);
        Platform::Engine::SceneObject& icon = engine.host.CreateObject("Icon");
        icon.LocalScale({2.0f, 2.0f, 2.0f});
        Platform::Tween::PunchScale(tweens, icon, {1.15f, 1.15f, 1.15f}, 0.3f, 2, row.elasticity);
        float highest = 2.0f;
        float lowest = 2.0f;
        for (int frame = 0; frame < 40; ++frame) {
            engine.loop.RunFrame();
            highest = std::max(highest, icon.LocalScale().x);
            lowest = std::min(lowest, icon.LocalScale().x);
            // The punch is the same on each axis, so x and z must stay exactly equal in every
            // frame.
            EXPECT_EQ(icon.LocalScale().x, icon.LocalScale().z);
        }
        EXPECT_GT(highest, 2.5f);
        EXPECT_LE(highest, 2.0f + 1.15f);
        // The margin of 0.01 keeps rounding near 2 from passing for a swing below the start.
        EXPECT_EQ(lowest < 1.99f, row.goesBelow);
        EXPECT_EQ(icon.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    }
    Platform::Engine::SceneObject& gone = engine.host.CreateObject("Gone");
    Platform::Tween::TweenHandle punch = Platform::Tween::PunchScale(tweens, gone, {1.0f, 1.0f, 1.0f}, 0.3f);
    engine.loop.RunFrame();
    gone.Destroy();
    engine.loop.RunFrames(40);
    EXPECT_FALSE(punch.IsActive());
    // The manager was declared after the engine and so is destroyed before it; the loop has let go
    // of it by then.
    engine.loop.Tweens(nullptr);
}

} // namespace
