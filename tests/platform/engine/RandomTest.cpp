/*
 * Pins down the seeded generator: equal seeds repeat the same draws, and results keep to their
 * ranges. Integer ranges leave out the maximum while float ranges include both ends. The seeds are
 * fixed, so the tests that sample many draws give the same outcome on every run.
 */
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

namespace {

using Platform::Engine::SeededRandom;

TEST(SeededRandomTest, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int value = a.Range(0, 1000);
        EXPECT_EQ(value, b.Range(0, 1000));
        // Once a difference is found, the short circuit stops drawing from c. The comparison of a
        // with b still runs for all 100 draws.
        differs = differs || value != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandomTest, IntegerRangesAreHalfOpenAndGiveMinWhenEmpty) {
    SeededRandom random(7);
    struct Case {
        int min, max;
    };
    // Equal and reversed bounds both count as empty and return the first argument; in the last
    // case that is the largest int.
    const Case empty[] = {{5, 5}, {5, 4}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
    for (const Case& c : empty) EXPECT_EQ(random.Range(c.min, c.max), c.min);

    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        seen.insert(value);
    }
    // The four values are -2, -1, 0 and 1, so the lower end is reached and the upper one is not.
    EXPECT_EQ(seen.size(), 4u);
    // The widest range must not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width here is 4294967295, which does not fit an int, so the subtraction must be done
        // in a wider or unsigned type.
        const int value = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(value, std::numeric_limits<int>::max());
    }
}

TEST(SeededRandomTest, FloatsStayInsideTheClosedRange) {
    SeededRandom random(9);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(0.8f, 1.0f);
        ASSERT_GE(value, 0.8f);
        ASSERT_LE(value, 1.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST(SeededRandomTest, ColoursByHueSaturationAndValueStayBright) {
    SeededRandom random(11);
    for (int i = 0; i < 200; ++i) {
        // The pairs are the limits of hue, saturation and value: any hue, the other two from 0.8
        // to 1.
        const Platform::Color color = random.ColorHsv(0.0f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f);
        const float high = std::max({color.r, color.g, color.b});
        const float low = std::min({color.r, color.g, color.b});
        ASSERT_GE(high, 0.8f - 1e-6f);       // value is the largest channel
        // Saturation is (high - low) / high, so at least 0.8 leaves low at most a fifth of high:
        // with high = 0.9, low may reach 0.18.
        ASSERT_LE(low, high * 0.2f + 1e-6f); // saturation >= 0.8
        ASSERT_EQ(color.a, 1.0f);
    }
    const auto red = Platform::IRandom::HsvToRgb(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(red, (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Platform::IRandom::HsvToRgb(1.0f, 1.0f, 1.0f), red); // hue wraps
}

TEST(SeededRandomTest, PickReachesEveryElementAndRefusesAnEmptyList) {
    SeededRandom random(3);
    const std::array<int, 3> items{10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Pick(std::span<const int>(items)));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    // With no element to return, the call has to throw before it reads anything.
    EXPECT_THROW(random.Pick(std::span<const int>()), Platform::Exception);
}

} // namespace
