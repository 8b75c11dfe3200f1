// Number, range and duration builders over the shared buffer, and the label setters.

#include "core/text/TimeFormatExtensions.h"
#include "core/text/RichTextExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

namespace T = Zelk::Extensions::TimeFormatExtensions;
namespace R = Zelk::Extensions::RichTextExtensions;
using Zelk::Extensions::ETimeFormat;

struct Label {
    std::string text;
    void SetCharArray(std::string_view characters) { text.assign(characters); }
};

struct Localization {
    // Puts the key in angle brackets, so that a test can see which key was asked for.
    std::string Find(const std::string& key) const { return "<" + key + ">"; }
};

TEST(TimeFormatExtensions, DurationsInEveryFormat) {
    struct Case {
        std::int32_t seconds;
        ETimeFormat format;
        const char* text;
    };
    // 3909 seconds are 1 hour, 5 minutes and 9 seconds. Digital leaves out leading parts that are
    // zero, but pads the parts after the first to two digits. FullDigital always has three parts
    // and lets the hours grow past two digits, as in 100:00:00. INT_MAX gives 596523 hours with
    // 847 seconds left, which are 14:07.
    const Case cases[] = {
        {0, ETimeFormat::Digital, "0"},
        {0, ETimeFormat::FullDigital, "00:00:00"},
        {0, ETimeFormat::DigitalMinutesRequired, "0:00"},
        {0, ETimeFormat::Text, "0s"},
        {0, ETimeFormat::FullDigitalNoSeconds, "0:00"},
        {3909, ETimeFormat::Digital, "1:05:09"},
        {309, ETimeFormat::Digital, "5:09"},
        {9, ETimeFormat::Digital, "9"},
        {3909, ETimeFormat::FullDigital, "01:05:09"},
        {309, ETimeFormat::FullDigital, "00:05:09"},
        {360000, ETimeFormat::FullDigital, "100:00:00"},
        {9, ETimeFormat::DigitalMinutesRequired, "0:09"},
        {3909, ETimeFormat::DigitalMinutesRequired, "1:05:09"},
        {3909, ETimeFormat::Text, "1h 5m 9s"},
        {309, ETimeFormat::Text, "5m 9s"},
        {3600, ETimeFormat::Text, "1h 0m 0s"},
        {3909, ETimeFormat::FullDigitalNoSeconds, "1:05"},
        {309, ETimeFormat::FullDigitalNoSeconds, "0:05"},
        {3599, ETimeFormat::Digital, "59:59"},
        {3600, ETimeFormat::Digital, "1:00:00"},
        {INT_MAX, ETimeFormat::Digital, "596523:14:07"},
        // Negative durations are shown as none instead of "0-5".
        {-5, ETimeFormat::FullDigital, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T::AsTime(c.seconds, c.format), c.text) << c.seconds << " " << static_cast<int>(c.format);
        // The string form owns its text, while AsTime returns a view.
        EXPECT_EQ(T::AsTimeString(c.seconds, c.format), c.text);
    }
    // The shared buffer counts as empty again after a build; the returned characters stay readable
    // until the next one overwrites them.
    EXPECT_EQ(T::Builder().Length(), 0);
}

TEST(TimeFormatExtensions, AnUnknownFormatIsAnErrorAndLeavesTheBufferEmpty) {
    try {
        // 7 is none of the enum's values. The error has to name both the parameter and the number
        // that was passed.
        T::AsTime(5, static_cast<ETimeFormat>(7));
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("'format'"), std::string::npos);
        EXPECT_NE(error.Message().find("7"), std::string::npos);
    }
    EXPECT_EQ(T::Builder().Length(), 0);
    // A normal build right after the error shows that nothing of the failed one is left in front
    // of the new text.
    EXPECT_EQ(T::AsTime(5, ETimeFormat::Digital), "5");
}

TEST(TimeFormatExtensions, NumbersRangesAndBrackets) {
    EXPECT_EQ(T::ToCharArray(42), "42");
    EXPECT_EQ(T::ToCharArray(42, " pts"), "42 pts");
    EXPECT_EQ(T::ToCharArray("Lvl ", 3), "Lvl 3");
    EXPECT_EQ(T::ToCharArray(3, "(", ")"), "(3)");
    EXPECT_EQ(T::ToCharArray(3, '%'), "3%");
    EXPECT_EQ(T::ToCharBracket(3, '[', ']'), "[3]");
    EXPECT_EQ(T::ToCharArray(1.5f), "1.5");
    EXPECT_EQ(T::ToCharArray(1.5f, "x"), "1.5x");
    EXPECT_EQ(T::ToCharArray("x", 0.25f), "x0.25");
    EXPECT_EQ(T::ToCharArray(2.5f, '%'), "2.5%");
    EXPECT_EQ(T::ToCharArray(12.75), "12.75");
    // A double goes through its own form and still shows 0.1 without stray digits.
    EXPECT_EQ(T::ToCharArray(0.1, " $"), "0.1 $");
    EXPECT_EQ(T::ToCharArray("$", 3.0), "$3");
    EXPECT_EQ(T::ToCharArray("ab", std::string_view("cd")), "abcd");
    EXPECT_EQ(T::AsValueMax(5, 10), "5/10");
    EXPECT_EQ(T::AsRange(5, 10), "5-10");
    const std::vector<std::int32_t> values = {1, 2, 3};
    // The separator stands between values only, not after the last. An empty list is an error, not
    // an empty text.
    EXPECT_EQ(T::AsSeparatedValues(", ", values), "1, 2, 3");
    EXPECT_THROW(T::AsSeparatedValues(", ", std::vector<std::int32_t>{}), Platform::Exception);
    EXPECT_EQ(T::AsValueInBrackets("/", 1, 4, "(", ")"), "(1/4)");
    // The builder adds a blank after the name's separator by itself: ":" is passed and ": "
    // appears. The brackets and the slash are used just as given.
    EXPECT_EQ(T::AsParamInBrackets("Dmg", 5, "/", 9, ":", "[", "]"), "[Dmg: 5/9]");
}

TEST(TimeFormatExtensions, NinetyNineCaps) {
    EXPECT_EQ(T::AsValueNinetyNine(99), "99");
    // The cap applies above 99, so 99 itself is still shown as a number.
    EXPECT_EQ(T::AsValueNinetyNine(100), "99+");
    // The cap works on the second number here: 150 becomes 99+ and 5 stays as it is.
    EXPECT_EQ(T::AsValueMaxNinetyNine(5, 150), "5/99+");
    EXPECT_EQ(T::AsValueMaxNinetyNine(5, 99), "5/99");
    // The text shows the limit and not the value: 120 against a limit of 99 gives 99+.
    EXPECT_EQ(T::AsMaxValue(120, 99), "99+");
    EXPECT_EQ(T::AsMaxValue(99, 99), "99");
}

TEST(TimeFormatExtensions, ResultsAreViewsOfTheSharedBuffer) {
    const std::string_view first = T::ToCharArray(12);
    const std::string_view second = T::ToCharArray(34);
    // Both views start at the same memory, so the first one no longer reads 12. Code that needs a
    // result for longer must copy it.
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(first, "34");
    // A previous result can be fed back into a builder.
    const std::string_view time = T::AsTime(309, ETimeFormat::Digital);
    // The argument lies in the very buffer being written. Its four characters have to survive the
    // start of the new build before the 1 is added: "5:09" and "1".
    EXPECT_EQ(T::ToCharArray(time, 1), "5:091");
}

TEST(TimeFormatExtensions, DigitsAndLeadZero) {
    EXPECT_EQ(T::Digits3(3909), std::make_tuple(1, 5, 9));
    Zelk::Extensions::StringFast text(4);
    T::AppendWithLeadZero(text, 9);
    // 9 gets a zero in front, 10 already has two digits and gets none.
    T::AppendWithLeadZero(text, 10);
    EXPECT_EQ(text.ToString(), "0910");
}

TEST(TimeFormatExtensions, SetTimeRoundsSecondsUp) {
    Label label;
    // 59.2 is rounded up to 60 seconds and so rolls over to the next minute. A countdown shown
    // this way reaches zero only when no time is left. Exactly 60.0 is not raised any further.
    T::SetTime(label, 59.2f, ETimeFormat::DigitalMinutesRequired);
    EXPECT_EQ(label.text, "1:00");
    T::SetTime(label, 60.0f, ETimeFormat::DigitalMinutesRequired);
    EXPECT_EQ(label.text, "1:00");
    T::SetTime(label, 61, ETimeFormat::Text);
    EXPECT_EQ(label.text, "1m 1s");
    EXPECT_EQ(T::CeilSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
    // Converting a float that is too large to an int is undefined in C++, so the result is held at
    // the largest int; not a number becomes 0.
    EXPECT_EQ(T::CeilSeconds(1e20f), INT_MAX);
}

TEST(TimeFormatExtensions, PlayTimeCaption) {
    struct Case {
        float seconds;
        const char* value;
        const char* unit;
    };
    // The largest unit that fits is chosen: 59.9 seconds are still seconds and 3599 still minutes.
    // Seconds and minutes are cut, so 150 seconds, or 2.5 minutes, show as 2. Hours may have one
    // decimal: 5400 gives 1.5, and 10786, about 2.996 hours, is rounded to 3.0, while 3618, or
    // 1.005 hours, shows as a plain 1.
    for (const Case& c : {Case{3599.0f, "59", "Minutes"}, Case{59.9f, "59", "Seconds"}, Case{3618.0f, "1", "Hours"},
                          Case{10786.0f, "3.0", "Hours"}, Case{5400.0f, "1.5", "Hours"}, Case{7200.0f, "2", "Hours"},
                          Case{150.0f, "2", "Minutes"}, Case{0.0f, "0", "Seconds"}}) {
        const auto [value, unit] = T::GetTimeValueString(c.seconds, Localization{});
        EXPECT_EQ(value, c.value) << c.seconds;
        // The unit is looked up by a key built from its name, not written directly.
        EXPECT_EQ(unit, std::string("<Ui.PlayTimeReward.Time.") + c.unit + ".Text>");
    }
}

TEST(RichTextExtensions, SettersCopyTheBuiltText) {
    // One label serves all the calls, so each check also shows that a setter replaces the previous
    // text and does not add to it.
    Label label;
    R::SetInt(label, 7);
    EXPECT_EQ(label.text, "7");
    R::SetInt(label, 7, "x");
    EXPECT_EQ(label.text, "7x");
    R::SetInt(label, "x", 7);
    EXPECT_EQ(label.text, "x7");
    R::SetInt(label, "<", 7, ">");
    EXPECT_EQ(label.text, "<7>");
    R::SetFloat(label, 0.5f);
    EXPECT_EQ(label.text, "0.5");
    R::SetFloat(label, 0.5f, "s");
    EXPECT_EQ(label.text, "0.5s");
    R::SetFloat(label, "~", 0.5f);
    EXPECT_EQ(label.text, "~0.5");
    R::SetIntMax(label, 3, 8);
    EXPECT_EQ(label.text, "3/8");
    R::SetRange(label, 3, 8);
    EXPECT_EQ(label.text, "3-8");
    R::SetDecimal(label, 19.99);
    EXPECT_EQ(label.text, "19.99");
    const std::vector<std::int32_t> values = {4, 5};
    R::SetSeparatedInts(label, "|", values);
    EXPECT_EQ(label.text, "4|5");
    R::SetParamInBrackets(label, "Hp", 1, "/", 2, "=", "(", ")");
    // The blank after the equals sign comes from the builder, as it does for AsParamInBrackets.
    EXPECT_EQ(label.text, "(Hp= 1/2)");
    // The order here is opening bracket, separator, closing bracket, after the numbers.
    // AsValueInBrackets takes the separator first, so the arguments cannot be passed on in the
    // same order.
    R::SetAsValueMaxInBrackets(label, 1, 2, "[", "/", "]");
    EXPECT_EQ(label.text, "[1/2]");
}

} // namespace
