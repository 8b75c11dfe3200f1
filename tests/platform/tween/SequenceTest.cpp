/*
 * Builds tween sequences, runs them in quarter-second frames and checks where each step lands on
 * the timeline. Placement and looping are table-driven, while callbacks, jumps, backward play,
 * killing and nesting have tests of their own. Steps are appended, joined or inserted before the
 * first frame; after that the sequence drives them and refuses changes that would lengthen it.
 * Most expected values follow from counting frames, four to a second.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Exception.h"
#include "platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Tween::EEase;
using Platform::Tween::ELoopType;
using Platform::Tween::SequenceHandle;
using Platform::Tween::TweenHandle;

class SequenceTest : public TweenTests::TweenFixture {};

// Builds a sequence of linear 0 -> 1 tweens on values[i] and reports when each ran.
struct Step {
    // Decides which of the fields below are read; intervals use only the seconds.
    enum EKind { Append, Join, Insert, Interval, PrependInterval } kind;
    float seconds;   // duration of the tween, or of the interval
    float at = 0.0f; // for Insert
    float delay = 0.0f;
};

struct PlacementCase {
    std::string name;
    std::vector<Step> steps;
    // One entry per tween, in the order of the steps; intervals get none.
    std::vector<std::pair<double, double>> spans; // per tween: first time moving, time it reached 1
    float duration;
};

class SequencePlacement : public TweenTests::TweenFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SequencePlacement, EachStepRunsInItsPlaceOnTheTimeline) {
    const PlacementCase& c = GetParam();
    std::vector<float> values(c.spans.size(), 0.0f);
    // -1 marks a moment not seen yet, so only the first sighting is recorded.
    std::vector<std::pair<double, double>> spans(c.spans.size(), {-1.0, -1.0});
    SequenceHandle sequence = tweens.Sequence();
    // Advances for tweens only, which keeps values and spans aligned when intervals lie between
    // them.
    std::size_t next = 0;
    for (const Step& step : c.steps) {
        if (step.kind == Step::Interval) {
            sequence.AppendInterval(step.seconds);
            continue;
        }
        if (step.kind == Step::PrependInterval) {
            sequence.PrependInterval(step.seconds);
            continue;
        }
        // The tween writes to this element while frames run, so the vector must not be resized
        // after this point.
        TweenHandle tween = FloatTo(values[next], 1.0f, step.seconds).SetDelay(step.delay);
        ++next;
        if (step.kind == Step::Append) sequence.Append(tween);
        if (step.kind == Step::Join) sequence.Join(tween);
        if (step.kind == Step::Insert) sequence.Insert(step.at, tween);
    }
    EXPECT_FLOAT_EQ(sequence.Duration(), c.duration);

    // Forty frames are 10 s, well past the longest timeline of 2.5 s.
    for (int frame = 1; frame <= 40; ++frame) {
        engine.loop.RunFrame();
        const double now = frame * 0.25;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A value above 0 at the end of a frame means that movement began during it, so the
            // frame's start is noted. A tween starting at 1.0 is first seen moved at 1.25 and
            // recorded as 1.0.
            if (spans[i].first < 0 && values[i] > 0.0f) spans[i].first = now - 0.25; // moved since the last frame
            if (spans[i].second < 0 && values[i] == 1.0f) spans[i].second = now;
        }
    }
    // Exact comparison works because multiples of 0.25 have exact binary forms.
    EXPECT_EQ(spans, c.spans);
    EXPECT_FALSE(sequence.IsActive());
}

// A join starts with the latest appended item, not after an earlier join: in the two-join row both
// start at 0.5, and the one of 1.5 s stretches the total to 2. An interval counts as such an item,
// so a join after it starts at 1, where the interval begins. A delay takes up room of its own, 1 +
// 0.5 + 1 = 2.5.
INSTANTIATE_TEST_SUITE_P(
    Placement, SequencePlacement,
    ::testing::Values(
        PlacementCase{
            "AppendedRunsAfter", {{Step::Append, 1.0f}, {Step::Append, 1.0f}}, {{0.0, 1.0}, {1.0, 2.0}}, 2.0f},
        PlacementCase{"JoinedRunsBeside", {{Step::Append, 1.0f}, {Step::Join, 0.5f}}, {{0.0, 1.0}, {0.0, 0.5}}, 1.0f},
        PlacementCase{"TwoJoinsStartWithTheAppended",
                      {{Step::Append, 0.5f}, {Step::Append, 1.0f}, {Step::Join, 0.5f}, {Step::Join, 1.5f}},
                      {{0.0, 0.5}, {0.5, 1.5}, {0.5, 1.0}, {0.5, 2.0}},
                      2.0f},
        PlacementCase{"IntervalBetween",
                      {{Step::Append, 1.0f}, {Step::Interval, 0.5f}, {Step::Append, 1.0f}},
                      {{0.0, 1.0}, {1.5, 2.5}},
                      2.5f},
        PlacementCase{"JoinAfterAnIntervalStartsWithIt",
                      {{Step::Append, 1.0f}, {Step::Interval, 1.0f}, {Step::Join, 0.5f}},
                      {{0.0, 1.0}, {1.0, 1.5}},
                      2.0f},
        PlacementCase{
            "InsertedAtATime", {{Step::Append, 2.0f}, {Step::Insert, 0.5f, 0.75f}}, {{0.0, 2.0}, {0.75, 1.25}}, 2.0f},
        PlacementCase{"DelayInsideTheSequence",
                      {{Step::Append, 1.0f}, {Step::Append, 1.0f, 0.0f, 0.5f}},
                      {{0.0, 1.0}, {1.5, 2.5}},
                      2.5f},
        PlacementCase{"PrependedIntervalMovesAllLater",
                      {{Step::Append, 1.0f}, {Step::PrependInterval, 0.75f}},
                      {{0.75, 1.75}},
                      1.75f}),
    [](const auto& p) { return p.param.name; });

TEST_F(SequenceTest, CallbacksFireWhenTheirPointIsPassedInTimeOrder) {
    std::vector<std::string> log;
    float value = 0.0f;
    SequenceHandle sequence = tweens.Sequence();
    // The calls are made out of time order on purpose: the start callback is added last but has to
    // fire first.
    sequence.Append(FloatTo(value, 1.0f, 1.0f).OnComplete([&] { log.push_back("tween"); }))
        .InsertCallback(0.5f, [&] { log.push_back("half at " + std::to_string(value)); })
        .AppendCallback([&] { log.push_back("end"); })
        .PrependCallback([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("sequence"); });
    engine.loop.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Six frames in all reach 1.5 s, past the end at 1. The callback at 0.5 sees the value already
    // moved to that time, and at 1 the tween completes before the callback placed behind it.
    engine.loop.RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half at 0.500000", "tween", "end", "sequence"}));
}

TEST_F(SequenceTest, AStepReadsItsStartValueWhenTheTimelineReachesIt) {
    float value = 0.0f;
    SequenceHandle sequence = tweens.Sequence();
    // The relative step has to start from the 4 left by the first one and so ends at 6. Reading
    // its start while building would give 0 + 2.
    sequence.Append(FloatTo(value, 4.0f, 0.5f)).Append(FloatTo(value, 2.0f, 0.5f).SetRelative());
    engine.loop.RunFrames(3);
    EXPECT_EQ(value, 5.0f); // halfway from 4 to 6
    engine.loop.RunFrame();
    EXPECT_EQ(value, 6.0f);
}

struct SequenceLoopCase {
    std::string name;
    int loops;
    ELoopType type;
    // Sum of both tweened values after each frame; the row's length also sets how many frames run.
    std::vector<float> values; // per quarter-second frame
};

class SequenceLoops : public TweenTests::TweenFixture, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, TheWholeTimelineLoops) {
    const SequenceLoopCase& c = GetParam();
    float x = 0.0f;
    float y = 0.0f;
    // Counts the callback at time 0, to show how often a loop passes the start.
    int starts = 0;
    SequenceHandle sequence = tweens.Sequence();
    // x up to 1 in half a second, then y on by 1, relative; incremental loops move each step on
    // by its own change.
    sequence.AppendCallback([&] { ++starts; })
        .Append(FloatTo(x, 1.0f, 0.5f))
        .Append(FloatTo(y, 1.0f, 0.5f).SetRelative())
        .SetLoops(c.loops, c.type);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        engine.loop.RunFrame();
        seen.push_back(x + y);
    }
    EXPECT_EQ(seen, c.values);
    EXPECT_FALSE(sequence.IsActive());
    // With yoyo the second loop runs back to 0 and the third leaves from there, and that turn
    // calls only once: (3 + 1) / 2 = 2 for three loops.
    EXPECT_EQ(starts, c.type == ELoopType::Yoyo ? (c.loops + 1) / 2 : c.loops);
}

// One loop takes four frames. With Restart the fourth frame already shows the new loop's 0, not 2,
// and only the last loop rests on its end value. Incremental carries on from 2, since both tweens
// move up by their change of 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoops,
    ::testing::Values(
        SequenceLoopCase{"Restart", 2, ELoopType::Restart, {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}},
        SequenceLoopCase{
            "Yoyo", 3, ELoopType::Yoyo, {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}},
        SequenceLoopCase{"Incremental", 2, ELoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f}}),
    [](const auto& p) { return p.param.name; });

TEST_F(SequenceTest, GoingToTheEndAndPlayingBackwardsReachesTheStartAndCallsThere) {
    float alpha = 0.0f;
    float scale = 0.0f;
    std::vector<std::string> log;
    SequenceHandle sequence = tweens.Sequence();
    sequence.Append(FloatTo(alpha, 1.0f, 0.5f)).Append(FloatTo(scale, 2.0f, 0.5f)).AppendCallback([&] {
        log.push_back("opened");
    });
    // Jumping over both tweens has to apply their end values even though no frame has run.
    sequence.Goto(sequence.Duration());
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(scale, 2.0f);
    EXPECT_TRUE(log.empty()); // a jump calls nothing back
    // A callback at time 0 adds no length, so it is accepted after the jump.
    sequence.PrependCallback([&] { log.push_back("closed"); });
    sequence.PlayBackwards();

    // Half a second backwards from 1 undoes only the second tween. The callback at the end, where
    // the backward run sets off, stays silent.
    engine.loop.RunFrames(2);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(log.empty());
    engine.loop.RunFrame();
    EXPECT_EQ(alpha, 0.5f);
    engine.loop.RunFrame();
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    // Reaching the start while playing backwards finishes the sequence, just as the end does when
    // playing forwards.
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompletingJumpsToTheEndWithEveryCallback) {
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> log;
    SequenceHandle sequence = tweens.Sequence();
    sequence.Append(FloatTo(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("a"); }))
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(FloatTo(b, 3.0f, 1.0f).OnComplete([&] { log.push_back("b"); }))
        .OnComplete([&] { log.push_back("sequence"); });
    engine.loop.RunFrame();
    // Called at 0.25 s, with the first tween under way and the second not begun. Unlike a jump
    // with Goto, it fires everything still ahead, in timeline order.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "middle", "b", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingBySequenceIdStopsEveryStepWithoutCallbacks) {
    int owner = 0;
    float value = 0.0f;
    int callbacks = 0;
    SequenceHandle sequence = tweens.Sequence();
    TweenHandle step = FloatTo(value, 1.0f, 1.0f).OnComplete([&] { ++callbacks; });
    // The address of a local serves as a unique id. It is set on the sequence only, yet killing by
    // it has to take the steps along.
    sequence.Append(step).AppendCallback([&] { ++callbacks; }).SetId(&owner);
    engine.loop.RunFrame();
    EXPECT_TRUE(step.IsNested());
    // Counts the sequence as one; its nested step is not counted separately.
    EXPECT_EQ(tweens.KillId(&owner), 1);
    EXPECT_FALSE(step.IsActive());
    engine.loop.RunFrames(8);
    // Stays where the single frame left it, as killing does not jump to the end.
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRestOfTheFrame) {
    float value = 0.0f;
    SequenceHandle sequence = tweens.Sequence();
    // The handle is captured by reference and kills the sequence in the middle of its own update.
    // The tween starts at the same time as the callback, so a value still at 0 shows that the
    // update stopped there.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(FloatTo(value, 1.0f, 1.0f));
    engine.loop.RunFrames(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedSequencesRunAsOnePiece) {
    float a = 0.0f;
    float b = 0.0f;
    SequenceHandle inner = tweens.Sequence();
    // Two yoyo loops of 0.5 s make the inner sequence 1 s long, so the outer one lasts 1.5 s and
    // its second step begins after four frames.
    inner.Append(FloatTo(a, 1.0f, 0.5f)).SetLoops(2, ELoopType::Yoyo);
    SequenceHandle outer = tweens.Sequence();
    outer.Append(inner).Append(FloatTo(b, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    engine.loop.RunFrames(4);
    EXPECT_EQ(a, 0.0f); // there and back
    EXPECT_EQ(b, 0.0f);
    engine.loop.RunFrames(2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, WrongBuildsFail) {
    float value = 0.0f;
    SequenceHandle sequence = tweens.Sequence();
    TweenHandle step = FloatTo(value, 1.0f, 1.0f);
    sequence.Append(step);
    EXPECT_THROW(sequence.Append(step), Platform::Exception); // already placed
    EXPECT_THROW(step.SetLoops(2), Platform::Exception);      // driven by its sequence
    // An endless tween has no end time, so nothing could be placed after it.
    EXPECT_THROW(sequence.Append(FloatTo(value, 1.0f, 1.0f).SetLoops(-1)), Platform::Exception); // endless
    EXPECT_THROW(sequence.Append(sequence), Platform::Exception);
    EXPECT_THROW(sequence.AppendInterval(-1.0f), Platform::Exception);
    // One frame is enough to count as started; from here on the length is fixed.
    engine.loop.RunFrame();
    EXPECT_THROW(sequence.Append(FloatTo(value, 1.0f, 1.0f)), Platform::Exception); // started
    EXPECT_THROW(sequence.InsertCallback(5.0f, [] {}), Platform::Exception);        // would lengthen it
    // Still allowed, because 0.5 lies inside the existing 1 s and leaves the length as it is.
    EXPECT_NO_THROW(sequence.InsertCallback(0.5f, [] {}));
}

} // namespace
