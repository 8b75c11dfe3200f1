// The reusable text buffer: its integer and float rules, growth, the kept text and Replace.

#include "core/text/StringFast.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Zelk::Extensions::StringFast;

// Builds text in a growing buffer and checks the exact characters for numbers, copies of its own
// content, replacements and reuse after clearing. Appends return the buffer, so they can be
// chained, and ToString turns the content into a string that is kept until the next change. The
// two helpers start with a capacity of one, so that nearly every number also has to make the
// buffer grow.
std::string IntText(std::int32_t value) { return StringFast(1).Append(value).ToString(); }
std::string FloatText(float value) { return StringFast(1).Append(value).ToString(); }

TEST(StringFast, IntegerRule) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // The smallest int is the awkward one: its positive counterpart does not fit an int, so its
    // digits cannot come from simply negating it.
    for (const Case& c : {Case{0, "0"}, Case{-7, "-7"}, Case{42, "42"}, Case{1000000, "1000000"},
                          Case{INT_MAX, "2147483647"}, Case{INT_MIN, "-2147483648"}}) {
        EXPECT_EQ(IntText(c.value), c.text);
    }
}

TEST(StringFast, FloatRule) {
    struct Case {
        float value;
        const char* text;
    };
    // Floats are written with at most seven significant digits, without an exponent and without
    // zeros at the end: 123456.789 keeps one decimal and 1234567.5 is rounded to 1234568. Negative
    // zero loses its sign.
    for (const Case& c :
         {Case{1.5f, "1.5"}, Case{0.1f, "0.1"}, Case{0.05f, "0.05"}, Case{100.0f, "100"}, Case{3.14159265f, "3.141593"},
          Case{123456.789f, "123456.8"}, Case{1234567.5f, "1234568"}, Case{-2.5f, "-2.5"}, Case{-0.0f, "0"},
          Case{0.0f, "0"}, Case{1e-5f, "0.00001"}, Case{999999.94f, "999999.9"}, Case{2.5e6f, "2500000"}}) {
        EXPECT_EQ(FloatText(c.value), c.text) << c.value;
    }
}

TEST(StringFast, FloatEdgeValuesAreDefined) {
    // Not a number is shown as zero, unlike the two infinities, which get names.
    EXPECT_EQ(FloatText(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity()), "-Infinity");
    // Beyond 64 bits: the exact whole number of the float.
    EXPECT_EQ(FloatText(std::numeric_limits<float>::max()), "340282346638528859811704183484516925440");
    EXPECT_EQ(FloatText(-1e19f), "-9999999980506447872");
    // This is the largest float below 2^63, so it still fits a signed 64-bit integer. Its digits
    // are the float's exact value, not 9.2233715 followed by zeros, and values beyond that limit
    // follow the same rule.
    EXPECT_EQ(FloatText(9.2233715e18f), "9223371487098961920");
    // Far below 1e-23 the buffer grows to the real digit count instead of overrunning.
    EXPECT_EQ(FloatText(1e-30f), "0." + std::string(29, '0') + "1");
    EXPECT_EQ(FloatText(-1e-30f), "-0." + std::string(29, '0') + "1");
    const std::string smallest = FloatText(std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(smallest.substr(0, 10), "0.00000000");
    // The smallest float is about 1.401298e-45: 44 zeros after the point and then seven digits, 53
    // characters with the leading "0.".
    EXPECT_EQ(smallest, "0." + std::string(44, '0') + "1401298");
}

TEST(StringFast, GrowsAndKeepsTheContent) {
    StringFast text(2);
    text.Append("abc").Append('d').Append(12345).Append(0.5f);
    EXPECT_EQ(text.ToString(), "abcd123450.5");
    // Twelve characters were put into a buffer made for two.
    EXPECT_GE(text.Capacity(), text.Length());
    text.Clear();
    EXPECT_EQ(text.Length(), 0);
    EXPECT_EQ(text.ToString(), "");
    // The refused null leaves the buffer usable; the appends that follow start from an empty text.
    EXPECT_THROW(text.Append(static_cast<const char*>(nullptr)), Platform::Exception);
    text.Append(true).Append(' ').Append(7L);
    EXPECT_EQ(text.ToString(), "True 7");
}

TEST(StringFast, AppendingItsOwnContentSurvivesGrowth) {
    StringFast text(4);
    text.Append("abcd");
    // This view points into the buffer itself. The append has to grow it from 4 to at least 8
    // characters, so the source must still be readable while the storage is replaced.
    const std::string_view self = text.ToCharArray();
    text.Append(self);
    EXPECT_EQ(text.ToString(), "abcdabcd");
}

TEST(StringFast, ToStringIsMadeOncePerChange) {
    StringFast text(8);
    text.Append("ab");
    const std::string& first = text.ToString();
    const std::string* address = &first;
    // The same address shows that the second call returned the kept string and did not build a new
    // one. An append makes that string stale, and the next call must deliver the new text.
    EXPECT_EQ(&text.ToString(), address);
    text.Append('c');
    EXPECT_EQ(text.ToString(), "abc");
    EXPECT_EQ(text.ToStringAndClear(), "abc");
    EXPECT_EQ(text.Length(), 0);
}

TEST(StringFast, SetKeepsTheGivenText) {
    StringFast text(1);
    text.Set(std::string("kept text"));
    EXPECT_EQ(text.ToString(), "kept text");
    // The text was handed over as a whole string, yet the character view has to agree with it.
    EXPECT_EQ(text.ToCharArray(), "kept text");
    text.Set(5);
    EXPECT_EQ(text.ToString(), "5");
    // Set with several values clears once and then appends them in turn, without separators.
    text.Set("a", 1, 2.5f, true);
    EXPECT_EQ(text.ToString(), "a12.5True");
}

TEST(StringFast, IsModifiedRemembersTheLastValuePerForm) {
    StringFast text;
    // The integer form starts from the smallest int, so that value is never "modified" at first.
    EXPECT_FALSE(text.IsModified(INT_MIN));
    // The call also stores the value it was asked about, which is why the same question gets a
    // different answer on the next line.
    EXPECT_TRUE(text.IsModified(3));
    EXPECT_FALSE(text.IsModified(3));
    EXPECT_TRUE(text.IsModified(4));
    EXPECT_TRUE(text.IsModified(std::string("a")));
    EXPECT_FALSE(text.IsModified(std::string("a")));
    EXPECT_TRUE(text.IsModified(2.0));
    EXPECT_FALSE(text.IsModified(4)); // the integer form is separate
}

TEST(StringFast, ReplaceScansLeftToRightWithoutOverlaps) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* expected;
    };
    // In "aaa" the first two letters are replaced and the single one left is no match. Inserted
    // text is not searched again, otherwise "-" to "--" would never end. An empty search text
    // changes nothing, and an empty replacement deletes.
    for (const Case& c :
         {Case{"aaaa", "aa", "b", "bb"}, Case{"aaa", "aa", "b", "ba"}, Case{"x-y-z", "-", "--", "x--y--z"},
          Case{"abc", "d", "e", "abc"}, Case{"abc", "", "e", "abc"}, Case{"abc", "abc", "", ""}}) {
        // A small capacity forces growth for the longer texts and for replacements that are longer
        // than what they replace.
        StringFast text(2);
        text.Append(c.text);
        text.Replace(c.oldText, c.newText);
        EXPECT_EQ(text.ToString(), c.expected) << c.text;
    }
    StringFast empty;
    empty.Replace("a", "b");
    EXPECT_EQ(empty.ToString(), "");
}

} // namespace
