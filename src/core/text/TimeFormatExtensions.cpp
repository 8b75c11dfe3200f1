/*
 * Formats numbers and durations into one static StringFast and hands the result out as a view. A
 * build has a fixed order: Begin empties the buffer, appends fill it, and Done takes the view and
 * resets the position while the characters stay in place. The next build writes over them from the
 * start, so an earlier view must not be kept or passed as an argument to a later call.
 * AsTimeFormat leaves its text in the buffer for AsTime or AsTimeString to collect.
 */
#include "core/text/TimeFormatExtensions.h"

#include "core/math/ScalarMath.h"
#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace Zelk::Extensions::TimeFormatExtensions {

StringFast& Builder() {
    static StringFast builder(64);
    return builder;
}

namespace {

// Starts a build on an empty shared buffer: a build that failed part-way leaves nothing behind.
StringFast& Begin() { return Builder().Clear(); }

std::string_view Done() { return Builder().ToCharArrayAndClear(); }

// Writes the shortest text that reads back as the same double, in exponent form where that is
// shorter. The longest takes 24 characters, which fits the array.
StringFast& AppendDecimal(StringFast& builder, double d) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, d);
    return builder.Append(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

} // namespace

std::string_view ToCharArray(std::int32_t n) {
    Begin().Append(n);
    return Done();
}
std::string_view ToCharArray(std::int32_t n, std::string_view text) {
    Begin().Append(n).Append(text);
    return Done();
}
std::string_view ToCharArray(std::string_view text, std::int32_t n) {
    Begin().Append(text).Append(n);
    return Done();
}
// The number is the first argument but lands in the middle: 5 with "Lv " and "!" gives "Lv 5!".
std::string_view ToCharArray(std::int32_t n, std::string_view left, std::string_view right) {
    Begin().Append(left).Append(n).Append(right);
    return Done();
}
std::string_view ToCharArray(std::int32_t n, char character) {
    Begin().Append(n).Append(character);
    return Done();
}
std::string_view ToCharBracket(std::int32_t n, char left, char right) {
    Begin().Append(left).Append(n).Append(right);
    return Done();
}
std::string_view ToCharArray(float f) {
    Begin().Append(f);
    return Done();
}
std::string_view ToCharArray(float f, std::string_view text) {
    Begin().Append(f).Append(text);
    return Done();
}
std::string_view ToCharArray(std::string_view text, float f) {
    Begin().Append(text).Append(f);
    return Done();
}
std::string_view ToCharArray(float f, char character) {
    Begin().Append(f).Append(character);
    return Done();
}
std::string_view ToCharArray(double d) {
    AppendDecimal(Begin(), d);
    return Done();
}
std::string_view ToCharArray(double d, std::string_view text) {
    AppendDecimal(Begin(), d).Append(text);
    return Done();
}
std::string_view ToCharArray(std::string_view text, double d) {
    AppendDecimal(Begin().Append(text), d);
    return Done();
}
std::string_view ToCharArray(std::string_view text, std::string_view characters) {
    Begin().Append(text).Append(characters);
    return Done();
}

std::string_view AsValueMax(std::int32_t value, std::int32_t maximum) {
    Begin().Append(value).Append('/').Append(maximum);
    return Done();
}

std::string_view AsRange(std::int32_t value, std::int32_t maximum) {
    Begin().Append(value).Append('-').Append(maximum);
    return Done();
}

std::string_view AsSeparatedValues(std::string_view separator, std::span<const std::int32_t> values) {
    // Tested before values[0] is read. The loop below puts a separator before each later value, so
    // 1, 2, 3 with ", " gives "1, 2, 3".
    if (values.empty()) throw Platform::Exception("Index 0 is out of range of a list of 0 elements");
    StringFast& builder = Begin().Append(values[0]);
    for (std::size_t i = 1; i < values.size(); ++i) builder.Append(separator).Append(values[i]);
    return Done();
}

std::string_view AsValueInBrackets(std::string_view separator, std::int32_t value, std::int32_t maximum,
                                   std::string_view open, std::string_view close) {
    Begin().Append(open).Append(value).Append(separator).Append(maximum).Append(close);
    return Done();
}

std::string_view AsParamInBrackets(std::string_view parameter, std::int32_t value, std::string_view separator,
                                   std::int32_t maximum, std::string_view equalSign, std::string_view open,
                                   std::string_view close) {
    // A space follows the equal sign: "HP", 5, "/", 10, "=", "(" and ")" give "(HP= 5/10)".
    Begin()
        .Append(open)
        .Append(parameter)
        .Append(equalSign)
        .Append(' ')
        .Append(value)
        .Append(separator)
        .Append(maximum)
        .Append(close);
    return Done();
}

std::string_view AsValueNinetyNine(std::int32_t value) {
    // 99 prints as "99" and 100 as "99+". There is no lower limit, so -5 prints as "-5".
    if (value > 99)
        Begin().Append("99+");
    else
        Begin().Append(value);
    return Done();
}

std::string_view AsValueMaxNinetyNine(std::int32_t value, std::int32_t maximum) {
    StringFast& builder = Begin().Append(value).Append('/');
    // Only the maximum is capped: 150 of 200 gives "150/99+".
    if (maximum > 99)
        builder.Append("99+");
    else
        builder.Append(maximum);
    return Done();
}

std::string_view AsMaxValue(std::int32_t value, std::int32_t maximum) {
    // The plus marks a value above the maximum: 15 of 10 gives "10+", while 10 of 10 gives plain
    // "10".
    if (maximum >= value)
        Begin().Append(value);
    else
        Begin().Append(maximum).Append('+');
    return Done();
}

// Hours are not wrapped into days: 3725 gives (1, 2, 5) and 90000 gives (25, 0, 0). A negative
// input gives parts that are zero or negative, so AsTimeFormat clamps before calling.
std::tuple<std::int32_t, std::int32_t, std::int32_t> Digits3(std::int32_t seconds) {
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

// Meant for parts that are not negative: 5 gives "05" and 12 stays "12".
StringFast& AppendWithLeadZero(StringFast& builder, std::int32_t n) {
    if (n <= 9) builder.Append('0');
    return builder.Append(n);
}

void AsTimeFormat(std::int32_t seconds, ETimeFormat format) {
    // Checked first, so that a bad format leaves the buffer empty.
    if (static_cast<std::int32_t>(format) < 0 || static_cast<std::int32_t>(format) > 4) {
        throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'format') "
                                  "Actual value was " +
                                  std::to_string(static_cast<std::int32_t>(format)) + ".");
    }
    // Callers clamp remaining times at zero; a negative one would print as "0-5".
    const auto [h, m, s] = Digits3(seconds < 0 ? 0 : seconds);
    StringFast& builder = Begin();
    switch (format) {
    case ETimeFormat::Digital:
        // Leading units that are zero are left out: 3725 gives "1:02:05", 125 gives "2:05" and 5
        // gives "5". The nested calls run from the inside out, so the hours are written first.
        if (h >= 1) {
            AppendWithLeadZero(AppendWithLeadZero(builder.Append(h).Append(':'), m).Append(':'), s);
        } else if (m >= 1) {
            AppendWithLeadZero(builder.Append(m).Append(':'), s);
        } else {
            builder.Append(s);
        }
        break;
    case ETimeFormat::FullDigital:
        // Each part is padded and none is left out: 5 gives "00:00:05".
        AppendWithLeadZero(AppendWithLeadZero(AppendWithLeadZero(builder, h).Append(':'), m).Append(':'), s);
        break;
    case ETimeFormat::DigitalMinutesRequired:
        // Minutes stay even at zero: 5 gives "0:05".
        if (h >= 1)
            AppendWithLeadZero(AppendWithLeadZero(builder.Append(h).Append(':'), m).Append(':'), s);
        else
            AppendWithLeadZero(builder.Append(m).Append(':'), s);
        break;
    case ETimeFormat::Text:
        // Zero units after the first one shown are kept: 3600 gives "1h 0m 0s".
        if (h >= 1)
            builder.Append(h).Append('h').Append(' ').Append(m).Append('m').Append(' ').Append(s).Append('s');
        else if (m >= 1)
            builder.Append(m).Append('m').Append(' ').Append(s).Append('s');
        else
            builder.Append(s).Append('s');
        break;
    case ETimeFormat::FullDigitalNoSeconds:
        // Seconds are dropped without rounding: 3725 gives "1:02" and 59 gives "0:00".
        AppendWithLeadZero(builder.Append(h).Append(':'), m);
        break;
    }
}

std::string_view AsTime(std::int32_t seconds, ETimeFormat format) {
    AsTimeFormat(seconds, format);
    return Done();
}

std::string AsTimeString(std::int32_t seconds, ETimeFormat format) {
    AsTimeFormat(seconds, format);
    // An owned copy, which unlike the view from AsTime outlives the next build.
    return Builder().ToStringAndClear();
}

std::int32_t CeilSeconds(float seconds) {
    // NaN would fall through both range tests below, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return 0;
    // A started second counts as a whole one: 0.2 gives 1, so a countdown shows 0 only when no
    // time is left.
    const double up = std::ceil(static_cast<double>(seconds));
    if (up >= 2147483647.0) return INT_MAX;
    if (up <= -2147483648.0) return INT_MIN;
    return static_cast<std::int32_t>(up);
}

namespace Detail {

TimeValue TimeValueOf(float seconds) {
    // The duration rounded to the nearest millisecond.
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    // Working from rounded milliseconds lets a value just under a unit move up: 59.9996 seconds
    // becomes 60000 and shows as 1 minute.
    const double totalHours = milliseconds / 3600000.0;
    const double totalMinutes = milliseconds / 60000.0;
    char text[64];
    // The largest unit that reaches 1 is used: 5400 seconds gives "1.5" with the hours key.
    if (totalHours >= 1.0) {
        const float hours = static_cast<float>(totalHours);
        // Within the default tolerance of its floor: no decimals, otherwise one.
        const bool whole = FloatExtension::Equal(hours - std::floor(hours), 0.0f);
        const auto result = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed, whole ? 0 : 1);
        return {std::string(text, result.ptr), "Ui.PlayTimeReward.Time.Hours.Text"};
    }
    if (totalMinutes >= 1.0) {
        // The cast truncates, so 119 seconds gives "1".
        return {std::to_string(static_cast<std::int64_t>(totalMinutes)), "Ui.PlayTimeReward.Time.Minutes.Text"};
    }
    return {std::to_string(static_cast<std::int64_t>(milliseconds / 1000.0)), "Ui.PlayTimeReward.Time.Seconds.Text"};
}

} // namespace Detail

} // namespace Zelk::Extensions::TimeFormatExtensions
