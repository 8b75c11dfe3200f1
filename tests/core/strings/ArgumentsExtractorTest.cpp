// Command-line values by name: the value after a name's first occurrence, defaults for a missing
// name or one with nothing after it, and numbers that fail rather than wrap.

#include "core/strings/ArgumentsExtractor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ArgumentsExtractorTest {
namespace {

using Zelk::Utils::ArgumentsExtractor;

// Feeds command lines to the extractor and reads values back by name as int, float or text. A line
// is first split into a flat list of pieces; each lookup then searches that list for the name and
// takes the piece after it. The numeric readers return a result that holds either the value or an
// error text, so the tests check for success before they dereference it. The text reader and the
// flag test have no such failure and answer directly.
TEST(ArgumentsExtractor, SplitsAtBlanksAndDropsEmptyPieces) {
    ArgumentsExtractor arguments({"old"});
    arguments.SetArguments("  -level  3 -fast ");
    // The earlier "old" is gone: setting a line replaces the list instead of adding to it. An
    // empty line therefore leaves no arguments at all.
    EXPECT_EQ(arguments.Arguments(), (std::vector<std::string>{"-level", "3", "-fast"}));
    arguments.SetArguments("");
    EXPECT_TRUE(arguments.Arguments().empty());
}

struct IntCase {
    const char* name;
    const char* line;
    const char* argument;
    // Handed to Int with the name; it comes back when the name is missing or is the last piece,
    // never in place of a value that cannot be read.
    std::int32_t defaultValue;
    // Empty when the value is refused.
    std::optional<std::int32_t> expected;
};

class ArgumentsInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ArgumentsInt, ReadsTheValueAfterTheFirstOccurrence) {
    const IntCase& row = GetParam();
    ArgumentsExtractor arguments;
    arguments.SetArguments(row.line);
    const auto value = arguments.Int(row.argument, row.defaultValue);
    if (row.expected) {
        ASSERT_TRUE(value) << value.Error();
        EXPECT_EQ(*value, *row.expected);
    } else {
        ASSERT_FALSE(value);
        // The error text has to contain the argument's name, so that a user can tell which value
        // was refused.
        EXPECT_NE(value.Error().find(row.argument), std::string::npos) << value.Error();
    }
}

// The two kinds of bad input part here: "-level" with nothing after it gives the default 4, while
// "-level abc" is an error even though a default of 1 was offered. The smallest int is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Cases, ArgumentsInt,
                         ::testing::Values(IntCase{"Given", "-level 3 -fast", "-level", 1, 3},
                                           IntCase{"Missing", "-level 3 -fast", "-speed", 7, 7},
                                           IntCase{"DoubleBlanks", "-level  3", "-level", 1, 3},
                                           IntCase{"FirstOccurrence", "-level 3 -level 5", "-level", 1, 3},
                                           IntCase{"CaseSensitive", "-Level 3", "-level", 1, 1},
                                           IntCase{"NothingAfterIt", "-level", "-level", 4, 4},
                                           IntCase{"Negative", "-level -2147483648", "-level", 1, -2147483647 - 1},
                                           IntCase{"NotANumber", "-level abc", "-level", 1, std::nullopt},
                                           IntCase{"OutOfRange", "-level 99999999999", "-level", 1, std::nullopt},
                                           IntCase{"TrailingText", "-level 3x", "-level", 1, std::nullopt},
                                           IntCase{"Fraction", "-level 3.5", "-level", 1, std::nullopt}),
                         [](const ::testing::TestParamInfo<IntCase>& caseInfo) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique, so a new row must keep to that.
                             return std::string(caseInfo.param.name);
                         });

TEST(ArgumentsExtractor, NamesTheirStringsAndFlags) {
    ArgumentsExtractor arguments({"-level", "3", "-fast"});
    EXPECT_TRUE(arguments.IsProvided("-fast"));
    EXPECT_TRUE(arguments.IsProvided("3")) << "every argument is a name";
    EXPECT_FALSE(arguments.IsProvided("-slow"));
    EXPECT_EQ(arguments.String("-fast", "none"), "none") << "nothing follows it";
    EXPECT_EQ(arguments.String("-level", "none"), "3");
}

TEST(ArgumentsExtractor, FloatsTakeAnIntegerDefaultAndRefuseWhatNoFloatHolds) {
    ArgumentsExtractor arguments;
    arguments.SetArguments("-scale 0.5 -huge 1e40 -word abc");
    ASSERT_TRUE(arguments.Float("-scale", 1));
    // 0.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(*arguments.Float("-scale", 1), 0.5f);
    ASSERT_TRUE(arguments.Float("-missing", 2));
    EXPECT_EQ(*arguments.Float("-missing", 2), 2.0f);
    // 1e40 is a valid number but lies above the largest float, about 3.4e38; it is refused instead
    // of turning into infinity.
    EXPECT_FALSE(arguments.Float("-huge", 1));
    EXPECT_FALSE(arguments.Float("-word", 1));
}

} // namespace
} // namespace ArgumentsExtractorTest
