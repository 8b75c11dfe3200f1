/*
 * Checks how numbers are turned into text, in shortest form and with a fixed count of decimals.
 * The shortest form is appended to an existing string and switches to an exponent for very large
 * or small values; the fixed form does not. Every case compares the exact text, because a changed
 * digit, sign or exponent would alter what is printed.
 */
#include "services/logging/NumberText.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Keeps the argument's own type: 0.1f passed on as a double would print as 0.10000000149011612
// instead of 0.1.
template <class T>
std::string Number(T value) {
    std::string text;
    Logging::AppendNumber(text, value);
    return text;
}

TEST(NumberText, DoublesAsTheGamePrintsThem) {
    struct Case {
        double value;
        const char* expected;
    };
    // Pins where the notation changes: the 15-digit 123456789012345 stays plain and 1e15 becomes
    // 1E+15, while 0.0001 stays plain and 0.00001 becomes 1E-05. Negative zero keeps its sign.
    const Case cases[] = {
        {20.5, "20.5"},
        {0.1, "0.1"},
        {-60.0, "-60"},
        {100.0, "100"},
        {0.0, "0"},
        {-0.0, "-0"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e300, "1.5E+300"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Number(c.value), c.expected) << c.expected;
}

// Floats go over to an exponent sooner than doubles: 1234567 is plain but 1e7f is already 1E+07.
TEST(NumberText, FloatsUseTheirOwnShortestDigits) {
    EXPECT_EQ(Number(0.1f), "0.1");
    EXPECT_EQ(Number(1234567.0f), "1234567");
    EXPECT_EQ(Number(1e7f), "1E+07");
    EXPECT_EQ(Number(2.5e-3f), "0.0025");
}

// Rounding works on the exact binary value. 0.125 is a true half and goes to 0.13, where rounding
// to even would give 0.12. 1.005 is stored slightly below the half and goes to 1.00.
TEST(NumberText, FixedTwoRoundsExactHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {45.0, "45.00"}, {0.125, "0.13"}, {-0.125, "-0.13"},      {0.375, "0.38"},
        {2.675, "2.67"}, // just below the half in binary
        {1.005, "1.00"}, {0.0, "0.00"},   {60.00000006, "60.00"}, {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Logging::Fixed2(c.value), c.expected) << c.expected;
}

TEST(NumberText, FixedTakesAnyCountOfDecimalsAndRefusesOthers) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // With zero decimals the point is dropped as well, so 2.5 gives "3" and not "3.".
    const Case cases[] = {
        {2.5, 0, "3"},        {-2.5, 0, "-3"},  {-3.0, 0, "-3"},    {1234567.0, 0, "1234567"},
        {0.0625, 3, "0.063"}, {1.25, 1, "1.3"}, {0.1, 4, "0.1000"}, {1.0 / 3.0, 10, "0.3333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(Logging::Fixed(c.value, c.decimals), c.expected) << c.expected;
    EXPECT_EQ(Logging::Fixed(std::nan(""), 2), "NaN");
    EXPECT_THROW(Logging::Fixed(1.0, -1), Platform::Exception);
    EXPECT_THROW(Logging::Fixed(1.0, Logging::MaxFixedDecimals + 1), Platform::Exception);
    // A very long result: one sign, 309 integer digits, the point and 99 decimals make 410
    // characters. The 99 stands for MaxFixedDecimals, so changing that limit means changing this
    // sum.
    EXPECT_EQ(Logging::Fixed(-1.0e308, Logging::MaxFixedDecimals).size(), 1u + 309u + 1u + 99u);
}

} // namespace
