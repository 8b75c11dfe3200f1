/*
 * Each setter has TimeFormatExtensions build the characters and hands the result straight to the
 * label's SetCharArray, keeping nothing itself. The templates accept a label type that satisfies
 * CharArrayLabel, and the number's type and the argument order pick the formatting overload.
 */
#pragma once

#include "core/text/TimeFormatExtensions.h"

#include <cstdint>
#include <span>
#include <string_view>

// Setters that put a number text into a rich-text label in one call, through the shared builder.
namespace Zelk::Extensions::RichTextExtensions {

using TimeFormatExtensions::CharArrayLabel;

template <CharArrayLabel TLabel>
void SetInt(TLabel& label, std::int32_t n) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(n));
}
// The position of the text selects the overload: (label, 5, "x") comes here, (label, "x", 5) goes
// to the one below.
template <CharArrayLabel TLabel>
void SetInt(TLabel& label, std::int32_t n, std::string_view text) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(n, text));
}
template <CharArrayLabel TLabel>
void SetInt(TLabel& label, std::string_view text, std::int32_t n) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(text, n));
}
template <CharArrayLabel TLabel>
void SetInt(TLabel& label, std::string_view left, std::int32_t n, std::string_view right) {
    // The number moves to the front here, ahead of left and right, unlike in this setter's own
    // parameter list.
    label.SetCharArray(TimeFormatExtensions::ToCharArray(n, left, right));
}
// An integer argument converts to float here, so large values can lose digits; above 16777216 not
// every integer has an exact float.
template <CharArrayLabel TLabel>
void SetFloat(TLabel& label, float f) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(f));
}
template <CharArrayLabel TLabel>
void SetFloat(TLabel& label, float f, std::string_view text) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(f, text));
}
template <CharArrayLabel TLabel>
void SetFloat(TLabel& label, std::string_view text, float f) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(text, f));
}
template <CharArrayLabel TLabel>
void SetIntMax(TLabel& label, std::int32_t value, std::int32_t maximum) {
    label.SetCharArray(TimeFormatExtensions::AsValueMax(value, maximum));
}
// Takes the same arguments as SetIntMax and differs only in the formatter, so swapping the two
// still compiles.
template <CharArrayLabel TLabel>
void SetRange(TLabel& label, std::int32_t value, std::int32_t maximum) {
    label.SetCharArray(TimeFormatExtensions::AsRange(value, maximum));
}
// The double parameter selects a different ToCharArray overload from SetFloat's.
template <CharArrayLabel TLabel>
void SetDecimal(TLabel& label, double d) {
    label.SetCharArray(TimeFormatExtensions::ToCharArray(d));
}
template <CharArrayLabel TLabel>
void SetSeparatedInts(TLabel& label, std::string_view separator, std::span<const std::int32_t> values) {
    label.SetCharArray(TimeFormatExtensions::AsSeparatedValues(separator, values));
}
template <CharArrayLabel TLabel>
void SetParamInBrackets(TLabel& label, std::string_view parameter, std::int32_t value, std::string_view separator,
                        std::int32_t maximum, std::string_view equalSign, std::string_view open,
                        std::string_view close) {
    label.SetCharArray(
        TimeFormatExtensions::AsParamInBrackets(parameter, value, separator, maximum, equalSign, open, close));
}
template <CharArrayLabel TLabel>
void SetAsValueMaxInBrackets(TLabel& label, std::int32_t value, std::int32_t maximum, std::string_view open,
                             std::string_view separator, std::string_view close) {
    // The separator goes first here, although the setter takes it between open and close. All
    // three texts are string_views, so a mixed-up order would compile without an error.
    label.SetCharArray(TimeFormatExtensions::AsValueInBrackets(separator, value, maximum, open, close));
}

} // namespace Zelk::Extensions::RichTextExtensions
