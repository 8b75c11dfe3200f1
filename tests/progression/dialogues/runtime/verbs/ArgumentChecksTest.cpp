// The argument checks every verb shares: the two count checks with their messages, and the checked
// read of a position that a call did not pass.

#include "VerbFixture.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace {

using Dialogs::TalmisFunctionExtensions;
using Orvantis::Languages::Talmis::ArgumentOutOfRangeException;
using Platform::ELogLevel;
using VerbTests::Value;
using VerbTests::Values;

// Every argument is the number 1, because the count checks are tested by how many values there are
// and not by what they hold.
Values Count(std::size_t n) { return Values(n, Value(1)); }

struct CountCase {
    // Also becomes the test's name through the generator at the end of the suite, so it must be
    // unique and made only of letters, digits or underscores.
    const char* label;
    std::size_t given;
    std::int32_t min;
    std::int32_t max; // the same as min for the exact check
    bool exact;
    // The logged line's text, none when the count is right.
    std::optional<std::string> error;
};

class ArgumentCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ArgumentCountTest, AWrongCountLogsTheBracketedNameAndWhatWasExpected) {
    const CountCase& c = GetParam();
    Dialogs::LogTalmisFunction verb;
    Platform::LogCapture capture;
    // Both checks answer true when the count is wrong, so a verb can leave early on a true result.
    // The exact check is given min alone and the range check both ends.
    const bool wrong = c.exact ? TalmisFunctionExtensions::CheckArgumentsNotEquals(verb, Count(c.given), c.min)
                               : TalmisFunctionExtensions::CheckArgumentsNotInRange(verb, Count(c.given), c.min, c.max);
    EXPECT_EQ(wrong, c.error.has_value());
    if (!c.error) {
        EXPECT_TRUE(capture.Lines().empty());
        return;
    }
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    // The name in brackets is the verb's script name, "Log", not its class name. The line is
    // searched and not compared whole, so text around the name and the message does not matter.
    EXPECT_NE(capture.Lines()[0].text.find("[Log]"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find(*c.error), std::string::npos) << capture.Lines()[0].text;
}

// The range includes both its ends: for 1 to 3, counts of 1 and 3 pass while 0 and 4 are reported.
// An exact count of 0 is a real demand too, so one argument given to it is an error.
INSTANTIATE_TEST_SUITE_P(
    Counts, ArgumentCountTest,
    ::testing::Values(
        CountCase{"ExactRight", 2, 2, 2, true, std::nullopt},
        CountCase{"ExactFewer", 1, 2, 2, true, "Has different numbers of arguments! Expects 2, but got 1"},
        CountCase{"ExactMore", 3, 2, 2, true, "Has different numbers of arguments! Expects 2, but got 3"},
        CountCase{"ExactNoneWanted", 1, 0, 0, true, "Has different numbers of arguments! Expects 0, but got 1"},
        CountCase{"RangeLow", 1, 1, 3, false, std::nullopt}, CountCase{"RangeHigh", 3, 1, 3, false, std::nullopt},
        CountCase{"RangeBelow", 0, 1, 3, false, "Has different numbers of arguments! Expects 1 to 3, but got 0"},
        CountCase{"RangeAbove", 4, 1, 3, false, "Has different numbers of arguments! Expects 1 to 3, but got 4"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST(ArgumentAtTest, APositionPastTheCallIsTheOutOfRangeError) {
    const Values values{Value("a")};
    EXPECT_EQ(Dialogs::ArgumentAt(values, 0).AsString(), "a");
    // With one value the only valid position is 0, so position 1, equal to the size, is already
    // outside.
    EXPECT_THROW(Dialogs::ArgumentAt(values, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(Dialogs::ArgumentAt(Values{}, 0), ArgumentOutOfRangeException);
}

TEST(IntegerAtTest, NumbersTruncateTowardZeroNaNReadsZeroAndOnesBeyond32BitsSaturate) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double number;
        std::int32_t integer;
    };
    // Converting a double whose truncated value does not fit 32 bits is undefined in C++, so the
    // limits are approached from both sides. 2147483647.5 and -2147483648.9 still truncate into
    // range, while 2147483648 and -2147483649 are the first whole numbers outside and are held at
    // the limit.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483647.5, max},
        {-2147483648.0, min},
        {-2147483648.9, min},
        {2147483648.0, max},
        {-2147483649.0, min},
        {1e300, max},
        {-1e300, min},
        {infinity, max},
        {-infinity, min},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dialogs::IntegerAt(Values{Value(c.number)}, 0), c.integer) << c.number;
    }
    // The position is still checked, and a text is still no number.
    EXPECT_THROW(Dialogs::IntegerAt(Values{}, 0), ArgumentOutOfRangeException);
    // "5" would parse as a number but is refused because of its type, so a script has to pass a
    // real number.
    EXPECT_THROW(Dialogs::IntegerAt(Values{Value("5")}, 0), Platform::Exception);
}

// Every verb that reads a position, called with one argument too few: the out-of-range error, and
// nothing done.
TEST(CheckedArgumentsTest, EveryVerbCalledWithTooFewArgumentsRaisesTheOutOfRangeError) {
    // One set of collaborators serves all the verbs, so the checks after the loop cover every call
    // made in it.
    VerbTests::Collaborators c;
    VerbTests::Verbs verbs(c);
    struct Case {
        Orvantis::Languages::Talmis::ITalmisFunction& verb;
        Values values;
    };
    // The arguments that are present come before the missing one, so a verb gets as far as the
    // absent position. Analytics, for example, has its event, sub-event and names but no values.
    const Case cases[] = {
        {verbs.newScope, {}},
        {verbs.hasVariable, {}},
        {verbs.randomRange, {Value(1)}},
        {verbs.binaryOr, {Value(1)}},
        {verbs.localize, {}},
        {verbs.analytics, {Value("Event"), Value("Sub"), Value("a")}},
        {verbs.colorize, {Value(0)}},
        {verbs.colorizeIfElse, {Value(0), Value(false), Value("red")}},
        {verbs.icon, {Value(0)}},
        {verbs.pointAt, {}},
        {verbs.setSkip, {Value("Dider")}},
        {verbs.setActiveSkip, {}},
        {verbs.enterNameVisibleCloseButton, {}},
        {verbs.photo, {}},
        {verbs.meet, {}},
        {verbs.acknowledged, {}},
        {verbs.visited, {}},
    };
    for (const Case& k : cases) {
        EXPECT_THROW(k.verb.Execute(k.values), ArgumentOutOfRangeException) << k.verb.Name();
    }
    // Empty records show that a verb reads every position it needs before it acts. Analytics sent
    // nothing although its first three arguments were there, and the pointer's target is still -1.
    EXPECT_TRUE(c.variables.calls.empty());
    EXPECT_TRUE(c.analytics.calls.empty());
    EXPECT_TRUE(c.colorize.Styles().empty());
    EXPECT_TRUE(c.icons.Icons().empty());
    EXPECT_EQ(c.point.TargetOption(), -1);
    EXPECT_TRUE(c.presenter.Meet.Value().empty());
}

} // namespace
