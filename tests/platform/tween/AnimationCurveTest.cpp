#include "platform/tween/AnimationCurve.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Tween::AnimationCurve;
using Platform::Tween::EWeightedMode;
using Platform::Tween::EWrapMode;
using Platform::Tween::Keyframe;

struct WrapCase {
    std::string name;
    EWrapMode pre;
    EWrapMode post;
    float time;
    float expected;
};

class CurveWrap : public ::testing::TestWithParam<WrapCase> {};

// A ramp from (1, 0) to (3, 2): outside it the wrap modes decide.
TEST_P(CurveWrap, TimesOutsideTheKeysFollowTheWrapModes) {
    const WrapCase& c = GetParam();
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    curve.PreWrapMode(c.pre);
    curve.PostWrapMode(c.post);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, CurveWrap,
    ::testing::Values(WrapCase{"AtFirstKey", EWrapMode::Loop, EWrapMode::Loop, 1.0f, 0.0f},
                      WrapCase{"AtLastKey", EWrapMode::Loop, EWrapMode::Loop, 3.0f, 2.0f},
                      WrapCase{"Between", EWrapMode::Clamp, EWrapMode::Clamp, 2.5f, 1.5f},
                      WrapCase{"ClampBefore", EWrapMode::Clamp, EWrapMode::Loop, -5.0f, 0.0f},
                      WrapCase{"ClampAfter", EWrapMode::Loop, EWrapMode::Clamp, 10.0f, 2.0f},
                      WrapCase{"LoopAfter", EWrapMode::Clamp, EWrapMode::Loop, 3.5f, 0.5f},
                      WrapCase{"LoopFarAfter", EWrapMode::Clamp, EWrapMode::Loop, 8.5f, 1.5f},
                      WrapCase{"LoopBefore", EWrapMode::Loop, EWrapMode::Clamp, 0.5f, 1.5f},
                      WrapCase{"PingPongAfter", EWrapMode::Clamp, EWrapMode::PingPong, 3.5f, 1.5f},
                      WrapCase{"PingPongTwoLengthsAfter", EWrapMode::Clamp, EWrapMode::PingPong, 5.5f, 0.5f},
                      WrapCase{"PingPongBefore", EWrapMode::PingPong, EWrapMode::Clamp, 0.5f, 0.5f}),
    [](const auto& p) { return p.param.name; });

TEST(AnimationCurve, FlatTangentsGiveASmoothStepAndSlopesAreFollowed) {
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Over a segment of length 2, tangents are slopes per unit of time.
    const AnimationCurve rising({Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 0.0f, 1.0f, 0.0f}});
    // Hermite at one half: h10 * 2 * 1 + h11 * 2 * 1 = 0.125 * 2 - 0.125 * 2.
    EXPECT_FLOAT_EQ(rising.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(rising.Evaluate(0.5f), 2.0f * (0.015625f - 0.125f + 0.25f) + 2.0f * (0.015625f - 0.0625f));
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, inf, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

// The segment as a cubic Bezier, sampled densely: the y of the sample nearest to x.
float BruteForceBezier(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    const float x1 = a.time + a.outWeight * span;
    const float x2 = b.time - b.inWeight * span;
    const float y1 = a.value + a.outTangent * a.outWeight * span;
    const float y2 = b.value - b.inTangent * b.inWeight * span;
    double bestError = 1e9;
    double bestY = 0.0;
    for (int i = 0; i <= 200000; ++i) {
        const double s = i / 200000.0;
        const double u = 1.0 - s;
        const double x = u * u * u * a.time + 3 * u * u * s * x1 + 3 * u * s * s * x2 + s * s * s * b.time;
        if (std::fabs(x - time) < bestError) {
            bestError = std::fabs(x - time);
            bestY = u * u * u * a.value + 3 * u * u * s * y1 + 3 * u * s * s * y2 + s * s * s * b.value;
        }
    }
    return static_cast<float>(bestY);
}

TEST(AnimationCurve, WeightedHandlesBendTheSegmentAsABezier) {
    Keyframe a{0.0f, 0.0f, 0.0f, 3.0f, 1.0f / 3.0f, 0.8f, EWeightedMode::Out};
    Keyframe b{2.0f, 1.0f, -1.0f, 0.0f, 0.1f, 1.0f / 3.0f, EWeightedMode::Both};
    const AnimationCurve curve({a, b});
    for (float time : {0.1f, 0.5f, 1.0f, 1.7f, 1.95f}) {
        EXPECT_NEAR(curve.Evaluate(time), BruteForceBezier(a, b, time), 2e-4f) << "at " << time;
    }
    // Weights of a third are the plain Hermite segment.
    Keyframe c{0.0f, 0.0f, 0.0f, 2.0f, 1.0f / 3.0f, 1.0f / 3.0f, EWeightedMode::Both};
    Keyframe d{1.0f, 1.0f, -2.0f, 0.0f, 1.0f / 3.0f, 1.0f / 3.0f, EWeightedMode::Both};
    Keyframe e = c;
    Keyframe f = d;
    e.weightedMode = f.weightedMode = EWeightedMode::None;
    EXPECT_NEAR(AnimationCurve({c, d}).Evaluate(0.3f), AnimationCurve({e, f}).Evaluate(0.3f), 1e-5f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAndKeyEditing) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 4.0f), 0);
    EXPECT_EQ(curve.Evaluate(-3.0f), 4.0f);
    EXPECT_EQ(curve.AddKey(0.0f, 2.0f), 0);  // kept in time order
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1); // a key of that time exists
    EXPECT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Keys()[1].value, 4.0f);
    curve.RemoveKey(0);
    EXPECT_THROW(curve.RemoveKey(5), Platform::Exception);
    EXPECT_EQ(curve.Evaluate(0.0f), 4.0f);
}

TEST(AnimationCurve, KeysGivenOutOfOrderAreSorted) {
    const AnimationCurve curve({Keyframe{1.0f, 1.0f, 1.0f, 1.0f}, Keyframe{0.0f, 0.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f);
}

// Keys are edited across the point where a curve's keys move from the object onto the heap and
// back; copies and moves of either kind keep every key.
TEST(AnimationCurve, KeyEditsCopiesAndMovesKeepTheKeysOnBothSidesOfTheInlineLimit) {
    const auto times = [](const AnimationCurve& curve) {
        std::vector<float> result;
        for (const Keyframe& key : curve.Keys()) result.push_back(key.time);
        return result;
    };
    AnimationCurve curve;
    // Added out of order, so inserts land at the front, the middle and the end.
    for (float time : {3.0f, 0.0f, 5.0f, 1.0f, 4.0f, 2.0f}) curve.AddKey(time, time * 10.0f);
    ASSERT_GT(curve.Length(), AnimationCurve::InlineKeys);
    EXPECT_EQ(times(curve), (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
    EXPECT_FLOAT_EQ(curve.Evaluate(4.0f), 40.0f);

    const AnimationCurve copy = curve; // of a curve on the heap
    curve.RemoveKey(0);
    curve.RemoveKey(4);
    curve.RemoveKey(1);
    EXPECT_EQ(times(curve), (std::vector<float>{1.0f, 3.0f, 4.0f}));
    EXPECT_EQ(times(copy), (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));

    AnimationCurve small = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    small.PostWrapMode(EWrapMode::Loop);
    AnimationCurve assigned = copy;
    assigned = small; // a long curve takes a short one's keys and modes
    EXPECT_EQ(assigned.Length(), 2u);
    EXPECT_EQ(assigned.PostWrapMode(), EWrapMode::Loop);
    EXPECT_FLOAT_EQ(assigned.Evaluate(1.5f), 1.0f);
    small = copy; // and a short one a long one's
    EXPECT_EQ(times(small), times(copy));

    AnimationCurve moved = std::move(small);
    EXPECT_EQ(times(moved), times(copy));
    EXPECT_EQ(small.Length(), 0u); // NOLINT(bugprone-use-after-move): a moved-from curve is empty
    EXPECT_EQ(small.Evaluate(1.0f), 0.0f);
    AnimationCurve inlineMoved = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f);
    moved = std::move(inlineMoved);
    EXPECT_FLOAT_EQ(moved.Evaluate(1.0f), 2.0f);

    // Replacing the keys sorts them whichever storage holds them.
    const Keyframe unordered[] = {{2.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (AnimationCurve* target : {&curve, &assigned}) {
        target->SetKeys(unordered, 3);
        EXPECT_EQ(times(*target), (std::vector<float>{0.0f, 1.0f, 2.0f}));
    }
}

} // namespace
