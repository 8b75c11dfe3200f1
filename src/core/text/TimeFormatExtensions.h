#pragma once

#include "core/text/StringFast.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Zelk::Extensions {

enum class ETimeFormat : std::int32_t {
    Digital = 0,
    FullDigital = 1,
    DigitalMinutesRequired = 2,
    Text = 3,
    FullDigitalNoSeconds = 4,
};

// Builders of numbers, ranges, bracketed values and durations for interface labels. Each writes
// into one shared buffer and returns a view of it, valid only until the next builder call: the
// label copies it at once. Integers and floats follow StringFast's rules; "decimal" values are
// doubles written by their invariant text form. Main thread only.
namespace TimeFormatExtensions {

// The shared buffer; empty between calls.
StringFast& Builder();

std::string_view ToCharArray(std::int32_t n);
std::string_view ToCharArray(std::int32_t n, std::string_view text);
std::string_view ToCharArray(std::string_view text, std::int32_t n);
std::string_view ToCharArray(std::int32_t n, std::string_view left, std::string_view right);
std::string_view ToCharArray(std::int32_t n, char character);
std::string_view ToCharBracket(std::int32_t n, char left, char right);
std::string_view ToCharArray(float f);
std::string_view ToCharArray(float f, std::string_view text);
std::string_view ToCharArray(std::string_view text, float f);
std::string_view ToCharArray(float f, char character);
std::string_view ToCharArray(double d);
std::string_view ToCharArray(double d, std::string_view text);
std::string_view ToCharArray(std::string_view text, double d);
std::string_view ToCharArray(std::string_view text, std::string_view characters);

std::string_view AsValueMax(std::int32_t value, std::int32_t maximum);
std::string_view AsRange(std::int32_t value, std::int32_t maximum);
// At least one value; an empty list is an error before anything is written.
std::string_view AsSeparatedValues(std::string_view separator, std::span<const std::int32_t> values);
std::string_view AsValueInBrackets(std::string_view separator, std::int32_t value, std::int32_t maximum,
                                   std::string_view open, std::string_view close);
std::string_view AsParamInBrackets(std::string_view parameter, std::int32_t value, std::string_view separator,
                                   std::int32_t maximum, std::string_view equalSign, std::string_view open,
                                   std::string_view close);
std::string_view AsValueNinetyNine(std::int32_t value);
std::string_view AsValueMaxNinetyNine(std::int32_t value, std::int32_t maximum);
std::string_view AsMaxValue(std::int32_t value, std::int32_t maximum);

// Durations in whole seconds. A negative duration is shown as 0. A value outside ETimeFormat is
// an error naming "format".
std::string_view AsTime(std::int32_t seconds, ETimeFormat format);
std::string AsTimeString(std::int32_t seconds, ETimeFormat format);
// Writes the duration into Builder and leaves it there.
void AsTimeFormat(std::int32_t seconds, ETimeFormat format);
// (hours, minutes, seconds), truncating.
std::tuple<std::int32_t, std::int32_t, std::int32_t> Digits3(std::int32_t seconds);
StringFast& AppendWithLeadZero(StringFast& builder, std::int32_t n);

// Rounds the seconds up to whole ones (saturating at the int range; NaN is 0).
std::int32_t CeilSeconds(float seconds);

namespace Detail {
struct TimeValue {
    std::string value;
    std::string unitKey;
};
TimeValue TimeValueOf(float seconds);
} // namespace Detail

// (value text, unit text) of a play-time caption: hours with none or one decimal, or whole
// minutes, or whole seconds; the unit from the localization key
// "Ui.PlayTimeReward.Time." + "Hours" / "Minutes" / "Seconds" + ".Text".
template <typename TLocalization>
requires requires(const TLocalization& localization, const std::string& key) {
    { localization.Find(key) } -> std::convertible_to<std::string>;
}
std::pair<std::string, std::string> GetTimeValueString(float seconds, const TLocalization& localization) {
    Detail::TimeValue time = Detail::TimeValueOf(seconds);
    return {std::move(time.value), std::string(localization.Find(time.unitKey))};
}

// Labels that take a text by its characters and copy them at once.
template <typename TLabel>
concept CharArrayLabel = requires(TLabel& label, std::string_view characters) {
    label.SetCharArray(characters);
};

template <CharArrayLabel TLabel>
void SetTime(TLabel& label, float seconds, ETimeFormat format) {
    label.SetCharArray(AsTime(CeilSeconds(seconds), format));
}

template <CharArrayLabel TLabel>
void SetTime(TLabel& label, std::int32_t seconds, ETimeFormat format) {
    label.SetCharArray(AsTime(seconds, format));
}

} // namespace TimeFormatExtensions
} // namespace Zelk::Extensions
