#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Platform::Mathf;

struct ApproximatelyCase {
    float a;
    float b;
    bool expected;
};

TEST(Mathf, ApproximatelyUsesARelativeToleranceAndADenormalFloorAtZero) {
    const float denormal = std::numeric_limits<float>::denorm_min();
    const ApproximatelyCase cases[] = {
        {0.0f, 0.0f, true},
        {1.0f, 1.0f, true},
        {1000000.0f, 1000000.5f, true}, // within one in a million
        {1000000.0f, 1000002.0f, false},
        {1.0f, 1.00001f, false},
        {0.0f, 7.0f * denormal, true},
        {0.0f, 8.0f * denormal, false},
        {0.0f, 1e-30f, false}, // tiny but far from zero in denormals
        {-2.0f, 2.0f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.0f, 5.0f), 0.0f);
}

TEST(Mathf, Clamp01LimitsToUnitRange) {
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Clamp01(3.0f), 1.0f);
}

} // namespace
