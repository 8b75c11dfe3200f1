/*
 * Evaluates gradients in blend and fixed mode and compares each channel with a worked value.
 * Colour keys and alpha keys have their own times, so every row combines two independent lookups.
 */
#include "platform/tween/Gradient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Color;
using Platform::Tween::EGradientMode;
using Platform::Tween::Gradient;

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};

struct GradientCase {
    std::string name;
    EGradientMode mode;
    // May lie outside the keys; the nearest end key then holds.
    float time;
    Color expected;
};

class GradientValues : public ::testing::TestWithParam<GradientCase> {};

// Red at 0.2, green at 0.6, blue at 1; alpha 0 at 0.5 and 1 at 1.
TEST_P(GradientValues, ColoursAndAlphasEvaluateApart) {
    const GradientCase& c = GetParam();
    // Green is passed before red although its time is later, so the result also depends on the
    // keys being sorted.
    const Gradient gradient({{Green, 0.6f}, {Red, 0.2f}, {Blue, 1.0f}}, {{0.0f, 0.5f}, {1.0f, 1.0f}}, c.mode);
    const Color color = gradient.Evaluate(c.time);
    EXPECT_NEAR(color.r, c.expected.r, 1e-6f);
    EXPECT_NEAR(color.g, c.expected.g, 1e-6f);
    EXPECT_NEAR(color.b, c.expected.b, 1e-6f);
    EXPECT_NEAR(color.a, c.expected.a, 1e-6f);
}

// Blending at 0.8 is halfway from green to blue, while alpha is (0.8 - 0.5) / 0.5 = 0.6. In fixed
// mode the first key at or after the time wins, for colour and alpha separately: 0.6 is still
// green, but its alpha already comes from the key at 1.
INSTANTIATE_TEST_SUITE_P(
    Values, GradientValues,
    ::testing::Values(GradientCase{"BeforeTheFirstKeys", EGradientMode::Blend, 0.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
                      GradientCase{"AtAKey", EGradientMode::Blend, 0.6f, {0.0f, 1.0f, 0.0f, 0.2f}},
                      GradientCase{"BlendBetween", EGradientMode::Blend, 0.4f, {0.5f, 0.5f, 0.0f, 0.0f}},
                      GradientCase{"BlendLater", EGradientMode::Blend, 0.8f, {0.0f, 0.5f, 0.5f, 0.6f}},
                      GradientCase{"ClampedAfter", EGradientMode::Blend, 3.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
                      GradientCase{"FixedTakesTheNextKey", EGradientMode::Fixed, 0.4f, {0.0f, 1.0f, 0.0f, 0.0f}},
                      GradientCase{"FixedAtAKeyIsThatKey", EGradientMode::Fixed, 0.6f, {0.0f, 1.0f, 0.0f, 1.0f}},
                      GradientCase{"FixedJustAfterAKey", EGradientMode::Fixed, 0.61f, {0.0f, 0.0f, 1.0f, 1.0f}}),
    [](const auto& p) { return p.param.name; });

TEST(Gradient, ANewGradientIsOpaqueWhiteAndEmptyKeysReadAsWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // Without keys there is nothing to interpolate, and both colour and alpha fall back to 1.
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

} // namespace
