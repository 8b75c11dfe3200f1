#pragma once

#include "platform/core/Exception.h"
#include "services/logging/LogText.h"

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text operations of the extension library. Every one returns a new text and leaves its input as
// it was. Letters are ASCII: case changes and letter classes leave other bytes of UTF-8 alone.
namespace Zelk::Extensions::StringExtensions {

// A null text is a null pointer or an empty optional; a view or string is never null.
bool IsNullOrEmpty(const char* text);
bool IsNullOrEmpty(std::string_view text);
bool IsNullOrEmpty(const std::string& text);
bool IsNullOrEmpty(const std::optional<std::string>& text);
bool NotNullOrEmpty(const char* text);
bool NotNullOrEmpty(std::string_view text);
bool NotNullOrEmpty(const std::string& text);
bool NotNullOrEmpty(const std::optional<std::string>& text);

namespace Detail {
std::string Format(std::string_view format, std::span<const std::string> arguments);
std::string_view Trim(std::string_view text);
} // namespace Detail

// Placeholders {0}, {1}, ... filled with the arguments' text forms; "{{" and "}}" are braces.
// A placeholder without an argument or a stray brace is an error.
template <typename... TArgs>
std::string FormatFrom(std::string_view format, const TArgs&... arguments) {
    const std::string texts[sizeof...(TArgs) + 1] = {[&] {
        std::string text;
        Logging::AppendText(text, arguments);
        return text;
    }()...};
    return Detail::Format(format, std::span<const std::string>(texts, sizeof...(TArgs)));
}

std::string UppercaseFirst(std::string_view text);
std::string LowercaseFirst(std::string_view text);
std::string ToUnixLineEndings(std::string_view text);

// The texts that are neither null nor empty, trimmed, joined with ", ". The filter looks at the
// untrimmed text, so a text of spaces gives an empty item.
template <std::ranges::input_range R>
std::string ToCsv(const R& texts) {
    std::string result;
    bool first = true;
    for (const auto& text : texts) {
        if (IsNullOrEmpty(text)) continue;
        if (!first) result += ", ";
        first = false;
        if constexpr (requires { text.has_value(); })
            result += Detail::Trim(*text);
        else
            result += Detail::Trim(text);
    }
    return result;
}

// Split at ",", empty pieces dropped (before trimming), each piece trimmed.
std::vector<std::string> ArrayFromCsv(std::string_view text);
// "myValueName" gives "My Value Name"; the empty text is an error.
std::string ToSpacedCamelCase(std::string_view text);
// "ABCValueError404" with " " gives "ABC Value Error 404".
std::string ToReadableCamelCase(std::string_view text, std::string_view separator);
// "<" + date + " " + time + "> " + text, for the given UTC time in Unix seconds (the device has no
// time zone or culture here: month/day/year and 24-hour time).
std::string AddDateTime(std::string_view text, std::int64_t unixSeconds);

// One member of an enumeration for ToEnum: the game's enums carry no names of their own in C++.
template <typename T>
struct EnumName {
    std::string_view name;
    T value;
};

// The default value for a text shorter than 2 characters; otherwise the member of exactly that
// name, and an error when there is none.
template <typename T>
T ToEnum(std::string_view text, std::span<const EnumName<T>> members) {
    if (text.size() < 2) return T{};
    for (const EnumName<T>& member : members)
        if (member.name == text) return member.value;
    throw Platform::Exception("Requested value '" + std::string(text) + "' is no member of the enumeration");
}

template <typename T, std::size_t N>
T ToEnum(std::string_view text, const EnumName<T> (&members)[N]) {
    return ToEnum<T>(text, std::span<const EnumName<T>>(members, N));
}

// True only for exactly "YES".
bool ExcelToBool(std::string_view text);

// text + "/" + the value's text form; a null value adds nothing after the slash.
template <typename T>
std::string AddPath(std::string_view text, const T& value) {
    std::string path(text);
    path += '/';
    if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return path;
    }
    Logging::AppendText(path, value);
    return path;
}

// The last piece after splitting at "/" and "\"; a path without pieces is an error.
std::string FileName(std::string_view path);
// Invariant culture (there is no device culture here): optional white space, optional sign,
// decimal digits. A malformed or out-of-range text is an error.
std::int32_t ToInt(std::string_view text);
// Invariant culture: "." is the decimal point; exponents allowed.
float ToFloat(std::string_view text);

// The culture forms compare as their ordinal ones: no device culture here.
enum class EStringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

bool Contains(std::string_view text, std::string_view value, EStringComparison comparison);
std::string ToYesNo(bool value);
// Drops leading spaces, tabs and carriage returns; a text made only of them stays as it is.
std::string TrimWhitespaces(std::string_view text);

// Cuts at the first (Trim start, Substring from start) or last (Trim end, Substring to end)
// occurrence of the sequence; the flag says whether the sequence goes with the trimmed part, or
// stays in the substring. No occurrence: "No such sequence in string".
std::string TrimStartWithSequence(std::string_view text, std::string_view sequence, bool include);
std::string TrimEndWithSequence(std::string_view text, std::string_view sequence, bool include);
std::string SubstringFromStartToSequence(std::string_view text, std::string_view sequence, bool include);
std::string SubstringFromSequenceToEnd(std::string_view text, std::string_view sequence, bool include);

} // namespace Zelk::Extensions::StringExtensions
