// Text helpers: null-or-empty tests, formatting, csv, camel case, cuts at a marker and parsing.

#include "core/strings/StringExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace S = Zelk::Extensions::StringExtensions;

// Calls each text helper with small literals and compares the exact result, or expects a
// Platform::Exception where the input has no sensible answer. The helpers are free functions that
// share no state here, so the tests can run in any order. Several cases sit in pairs that differ
// in one flag or one character, and the rule is the difference between the two.
TEST(StringExtensions, NullAndEmptyDiffer) {
    // A typed pointer is needed to pick the const char* form; the optional form below is a
    // separate way of having no text.
    const char* none = nullptr;
    EXPECT_TRUE(S::IsNullOrEmpty(none));
    EXPECT_TRUE(S::IsNullOrEmpty(""));
    EXPECT_TRUE(S::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(S::IsNullOrEmpty(std::optional<std::string>("")));
    // A blank counts as content: the test looks at length only and does not trim.
    EXPECT_FALSE(S::IsNullOrEmpty(" "));
    EXPECT_TRUE(S::NotNullOrEmpty(std::string("x")));
}

TEST(StringExtensions, FormatFromFillsPlaceholders) {
    EXPECT_EQ(S::FormatFrom("Character for id \"{0}\" was not found!", "Dog"),
              "Character for id \"Dog\" was not found!");
    // Placeholders go by index, not by position, and an index may be used more than once: {1} is
    // 2.5 both times and {0} is 1.
    EXPECT_EQ(S::FormatFrom("{1}-{0}-{1}", 1, 2.5f), "2.5-1-2.5");
    // Doubled braces stand for one literal brace, so the text reads as {{, {0} and }}. A bool is
    // written with a capital letter.
    EXPECT_EQ(S::FormatFrom("{{{0}}}", true), "{True}");
    EXPECT_EQ(S::FormatFrom("plain"), "plain");
    // One argument is given, so 0 is the only valid index. The next three cases are a name instead
    // of a number, a placeholder that is not closed and a closing brace without an opening one.
    EXPECT_THROW(S::FormatFrom("{1}", 0), Platform::Exception);
    EXPECT_THROW(S::FormatFrom("{x}", 0), Platform::Exception);
    EXPECT_THROW(S::FormatFrom("{0", 0), Platform::Exception);
    EXPECT_THROW(S::FormatFrom("}", 0), Platform::Exception);
}

TEST(StringExtensions, CaseAndLineEndings) {
    EXPECT_EQ(S::UppercaseFirst("value"), "Value");
    EXPECT_EQ(S::LowercaseFirst("Value"), "value");
    EXPECT_EQ(S::UppercaseFirst(""), "");
    // The pair \r\n becomes one line end, not two, while a lone \r also counts as a line end.
    EXPECT_EQ(S::ToUnixLineEndings("a\r\nb\rc\n"), "a\nb\nc\n");
    EXPECT_EQ(S::ToYesNo(true), "Yes");
    EXPECT_EQ(S::ToYesNo(false), "No");
}

TEST(StringExtensions, CsvBothWays) {
    const std::vector<std::optional<std::string>> texts = {"a", "", std::nullopt, " b "};
    // Empty and missing entries are dropped with their separator, and the others are trimmed: four
    // entries give two pieces.
    EXPECT_EQ(S::ToCsv(texts), "a, b");
    EXPECT_EQ(S::ToCsv(std::vector<std::string>{"  "}), "");
    // The test for empty comes before the trimming. Two blanks are not empty, so the entry stays,
    // is trimmed to nothing and still gets its separator.
    EXPECT_EQ(S::ToCsv(std::vector<std::string>{"  ", "x"}), ", x");
    EXPECT_EQ(S::ArrayFromCsv("a,,b"), std::vector<std::string>({"a", "b"}));
    // The same order holds when reading: ",," has nothing between the commas and is dropped, while
    // ", ," holds a blank and yields an empty entry.
    EXPECT_EQ(S::ArrayFromCsv("a, ,b"), std::vector<std::string>({"a", "", "b"}));
    EXPECT_EQ(S::ArrayFromCsv(""), std::vector<std::string>());
    EXPECT_EQ(S::ArrayFromCsv(",x ,"), std::vector<std::string>({"x"}));
}

TEST(StringExtensions, CamelCase) {
    struct Case {
        const char* text;
        const char* spaced;
    };
    // Here each capital of a run is split off, so ABC becomes A B C, and the first letter is
    // raised. A capital that already follows a blank gets no second one.
    for (const Case& c : {Case{"myValueName", "My Value Name"}, Case{"ABCValue", "A B C Value"},
                          Case{"Already Spaced", "Already Spaced"}, Case{"x", "X"}}) {
        EXPECT_EQ(S::ToSpacedCamelCase(c.text), c.spaced);
    }
    EXPECT_THROW(S::ToSpacedCamelCase(""), Platform::Exception);
    // The readable form keeps a run of capitals together and breaks before its last one when a
    // lower-case letter follows: ABC, then Value. Digits form a group of their own. Unlike the
    // spaced form it leaves the first letter alone and accepts an empty text.
    EXPECT_EQ(S::ToReadableCamelCase("ABCValueError404", " "), "ABC Value Error 404");
    EXPECT_EQ(S::ToReadableCamelCase("myValue", "_"), "my_Value");
    EXPECT_EQ(S::ToReadableCamelCase("", "_"), "");
}

TEST(StringExtensions, CutsAtASequence) {
    EXPECT_EQ(S::TrimStartWithSequence("key=value", "=", false), "=value");
    // The flag means opposite things in these helpers: for the two Trim functions true removes the
    // marker, for the two Substring functions true keeps it.
    EXPECT_EQ(S::TrimStartWithSequence("key=value", "=", true), "value");
    // This one searches from the end, so the cut is at the last slash, as it is for
    // TrimEndWithSequence. SubstringFromStartToSequence below stops at the first marker.
    EXPECT_EQ(S::SubstringFromSequenceToEnd("a/b/c", "/", false), "c");
    EXPECT_EQ(S::SubstringFromSequenceToEnd("a/b/c", "/", true), "/c");
    EXPECT_EQ(S::TrimEndWithSequence("a/b/c", "/", true), "a/b");
    EXPECT_EQ(S::TrimEndWithSequence("a/b/c", "/", false), "a/b/");
    EXPECT_EQ(S::SubstringFromStartToSequence("a::b::c", "::", true), "a::");
    EXPECT_EQ(S::SubstringFromStartToSequence("a::b::c", "::", false), "a");
    // The four functions share one signature, which lets a single loop check that each reports a
    // missing marker with the same message.
    for (auto cut : {&S::TrimStartWithSequence, &S::TrimEndWithSequence, &S::SubstringFromStartToSequence,
                     &S::SubstringFromSequenceToEnd}) {
        try {
            cut("abc", "/", true);
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), "No such sequence in string");
        }
    }
}

TEST(StringExtensions, TrimWhitespaces) {
    EXPECT_EQ(S::TrimWhitespaces(" \t x"), "x");
    EXPECT_EQ(S::TrimWhitespaces("\r x "), "x ");
    // Only the start is trimmed, of blanks, tabs and carriage returns. A line feed is not among
    // them and stops the trimming at once, so the blank behind it stays too.
    EXPECT_EQ(S::TrimWhitespaces("\n x"), "\n x");
    // A text with nothing but blanks comes back unchanged, not empty.
    EXPECT_EQ(S::TrimWhitespaces("   "), "   ");
}

enum class EColor { None, Red, Green };

TEST(StringExtensions, ToEnumByExactName) {
    // The names come from this table and not from the enum itself, so "G" can stand for Green.
    static constexpr S::EnumName<EColor> members[] = {
        {"None", EColor::None}, {"Red", EColor::Red}, {"G", EColor::Green}};
    EXPECT_EQ(S::ToEnum<EColor>("Red", members), EColor::Red);
    EXPECT_EQ(S::ToEnum<EColor>("", members), EColor::None);
    // Shorter than two characters: the default, even though a member has that name.
    EXPECT_EQ(S::ToEnum<EColor>("G", members), EColor::None);
    // Two characters or more must match a name exactly, case included; there is no fall back to
    // the default at that length.
    EXPECT_THROW(S::ToEnum<EColor>("red", members), Platform::Exception);
}

TEST(StringExtensions, SmallConversions) {
    EXPECT_TRUE(S::ExcelToBool("YES"));
    EXPECT_FALSE(S::ExcelToBool("yes"));
    EXPECT_FALSE(S::ExcelToBool("Yes"));
    EXPECT_EQ(S::AddPath("root", 5), "root/5");
    EXPECT_EQ(S::AddPath("root", std::string("leaf")), "root/leaf");
    const char* none = nullptr;
    // A null leaf adds nothing, but the separator has already been placed.
    EXPECT_EQ(S::AddPath("root", none), "root/");
    EXPECT_EQ(S::FileName("a/b\\c.txt"), "c.txt");
    // A separator at the end is skipped, so the last named part is returned. With separators only,
    // as in the next case, there is no name to return.
    EXPECT_EQ(S::FileName("a/b/"), "b");
    EXPECT_THROW(S::FileName("//"), Platform::Exception);
    EXPECT_TRUE(S::Contains("Hello", "ell", S::EStringComparison::Ordinal));
    EXPECT_FALSE(S::Contains("Hello", "ELL", S::EStringComparison::Ordinal));
    EXPECT_TRUE(S::Contains("Hello", "ELL", S::EStringComparison::OrdinalIgnoreCase));
    EXPECT_EQ(S::AddDateTime("text", 0), "<01/01/1970 00:00:00> text");
    // The number is seconds since 1970 in UTC: 19782 full days lead to the leap day, and the
    // remaining 45296 seconds are 12:34:56.
    EXPECT_EQ(S::AddDateTime("x", 1709210096), "<02/29/2024 12:34:56> x");
}

TEST(StringExtensions, ParsesNumbersInTheInvariantCulture) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // Blanks around the number and one leading sign are accepted, and both ends of the int range
    // still fit.
    for (const IntCase& c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+3", 3},
                             IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN}}) {
        EXPECT_EQ(S::ToInt(c.text), c.expected) << c.text;
    }
    // 2147483648 is one above the largest int and must fail instead of wrapping to a negative
    // number. A comma is refused even as a thousands separator.
    for (const char* bad : {"", " ", "1.5", "2147483648", "12a", "+-1", "1,000", "--1"}) {
        EXPECT_THROW(S::ToInt(bad), Platform::Exception) << bad;
    }
    EXPECT_FLOAT_EQ(S::ToFloat("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(S::ToFloat(" -2.25e1 "), -22.5f);
    EXPECT_FLOAT_EQ(S::ToFloat("+0.5"), 0.5f);
    EXPECT_THROW(S::ToFloat("1,5"), Platform::Exception);
    EXPECT_THROW(S::ToFloat("abc"), Platform::Exception);
}

} // namespace
