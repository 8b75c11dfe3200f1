/*
 * Checks the easing function at its start, middle and end for a table of kinds, and that times
 * outside 0..1 are clamped. Separate tests cover the numeric values of the enum and the optional
 * parameters, whose meaning depends on the kind of ease.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Platform::Tween::EEase;

// One kind with its expected midpoint; start and end are the same for all rows, so they are not
// stored.
struct EaseCase {
    EEase ease;
    float middle; // the value at one half
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroPassesItsMiddleAndEndsAtOne) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Platform::Tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Platform::Tween::Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
    EXPECT_NEAR(Platform::Tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    // Outside 0..1 the time is clamped.
    EXPECT_EQ(Platform::Tween::Evaluate(c.ease, -1.0f), Platform::Tween::Evaluate(c.ease, 0.0f));
    EXPECT_EQ(Platform::Tween::Evaluate(c.ease, 2.0f), Platform::Tween::Evaluate(c.ease, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseValues,
    ::testing::Values(
        EaseCase{EEase::Unset, 0.5f}, EaseCase{EEase::Linear, 0.5f}, EaseCase{EEase::InSine, 1.0f - std::sqrt(0.5f)},
        EaseCase{EEase::OutSine, std::sqrt(0.5f)}, EaseCase{EEase::InOutSine, 0.5f}, EaseCase{EEase::InQuad, 0.25f},
        EaseCase{EEase::OutQuad, 0.75f}, EaseCase{EEase::InOutQuad, 0.5f}, EaseCase{EEase::InCubic, 0.125f},
        EaseCase{EEase::OutCubic, 0.875f}, EaseCase{EEase::InOutCubic, 0.5f}, EaseCase{EEase::InQuart, 0.0625f},
        EaseCase{EEase::OutQuart, 0.9375f}, EaseCase{EEase::InOutQuart, 0.5f}, EaseCase{EEase::InQuint, 0.03125f},
        EaseCase{EEase::OutQuint, 0.96875f}, EaseCase{EEase::InOutQuint, 0.5f}, EaseCase{EEase::InExpo, 0.03125f},
        EaseCase{EEase::OutExpo, 0.96875f}, EaseCase{EEase::InOutExpo, 0.5f},
        EaseCase{EEase::InCirc, 1.0f - std::sqrt(0.75f)}, EaseCase{EEase::OutCirc, std::sqrt(0.75f)},
        EaseCase{EEase::InOutCirc, 0.5f}, EaseCase{EEase::InElastic, -0.015625f},
        EaseCase{EEase::OutElastic, 1.015625f}, EaseCase{EEase::InOutElastic, 0.5f},
        EaseCase{EEase::InBack, -0.0876975f}, EaseCase{EEase::OutBack, 1.0876975f}, EaseCase{EEase::InOutBack, 0.5f},
        EaseCase{EEase::InBounce, 0.234375f}, EaseCase{EEase::OutBounce, 0.765625f}, EaseCase{EEase::InOutBounce, 0.5f},
        EaseCase{EEase::Flash, 0.5f}, EaseCase{EEase::InFlash, 0.25f}, EaseCase{EEase::OutFlash, 0.75f},
        EaseCase{EEase::InOutFlash, 0.5f}),
    [](const auto& p) { return "Ease" + std::to_string(static_cast<int>(p.param.ease)); });

// Pins the numbers, because data that stores a kind as an integer would otherwise change its
// meaning. An implicitly numbered kind added ahead of InOutFlash would shift it off 35.
TEST(Ease, TheStoredNumbersOfTheKindsAreKept) {
    EXPECT_EQ(static_cast<int>(EEase::InSine), 2);
    EXPECT_EQ(static_cast<int>(EEase::InOutQuad), 7);
    EXPECT_EQ(static_cast<int>(EEase::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(EEase::InOutFlash), 35);
}

TEST(Ease, AnEvenNumberOfFlashesEndsWhereItStarted) {
    // For flash eases the first parameter is the number of flashes. With two, the value climbs to
    // 1 over the first half and falls back over the second, so 0.75 reads 0.5.
    const Platform::Tween::EaseParameters twoFlashes{2.0f, 0.0f};
    EXPECT_FLOAT_EQ(Platform::Tween::Evaluate(EEase::Flash, 0.5f, twoFlashes), 1.0f);
    EXPECT_FLOAT_EQ(Platform::Tween::Evaluate(EEase::Flash, 0.75f, twoFlashes), 0.5f);
    EXPECT_FLOAT_EQ(Platform::Tween::Evaluate(EEase::Flash, 1.0f, twoFlashes), 0.0f);
}

TEST(Ease, TheBackOvershootAndElasticPeriodCanBeChosen) {
    // Back eases read the first parameter as overshoot; at 0 only the cube is left, 0.5 * 0.5 *
    // 0.5 = 0.125.
    EXPECT_FLOAT_EQ(Platform::Tween::Evaluate(EEase::InBack, 0.5f, {0.0f, 0.0f}), 0.125f); // no overshoot: cubic
    // With a period of 1 the in-elastic wave crosses zero three quarters of the way.
    EXPECT_NEAR(Platform::Tween::Evaluate(EEase::InElastic, 0.75f, {1.70158f, 1.0f}), 0.0f, 1e-6f);
}

} // namespace
