/*
 * Holds a list of argument strings and looks values up by the name that precedes them. Int and
 * Float go through String for the text, then through one strict parser that returns a failure
 * instead of throwing. Defaults take the same path as text.
 */
#include "core/strings/ArgumentsExtractor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace Zelk::Utils {

namespace ArgumentsExtractorParse {

// The whole text must be the number: no sign of the plus kind, no blanks, nothing after it.
template <typename T>
Platform::Result<T> Number(std::string_view name, const std::string& text, const char* kind) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Comparing last with end rejects trailing text: "3x" parses as 3 but stops before the x.
    if (text.empty() || error != std::errc{} || last != end)
        return Platform::Fail("the argument " + std::string(name) + " is \"" + text + "\", not " + kind);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types, so they are refused here.
        if (!std::isfinite(value))
            return Platform::Fail("the argument " + std::string(name) + " is \"" + text + "\", not " + kind);
    }
    return value;
}

} // namespace ArgumentsExtractorParse

void ArgumentsExtractor::SetArguments(std::string_view text) {
    // The old list goes first, so the text must not be a view into one of the stored arguments.
    _arguments.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        // With "-level  3" the second blank gives an empty piece at 7, which is skipped, leaving
        // "-level" and "3".
        if (end > start) _arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ArgumentsExtractor::String(std::string_view name, std::string defaultValue) const {
    const auto found = std::find(_arguments.begin(), _arguments.end(), name);
    if (found == _arguments.end() || found + 1 == _arguments.end()) return defaultValue;
    // Whatever follows counts as the value, even another name: in "-fast -level 3" the value of
    // -fast is "-level".
    return *(found + 1);
}

Platform::Result<std::int32_t> ArgumentsExtractor::Int(std::string_view name, std::int32_t defaultValue) const {
    return ArgumentsExtractorParse::Number<std::int32_t>(name, String(name, std::to_string(defaultValue)),
                                                         "a 32-bit integer");
}

Platform::Result<float> ArgumentsExtractor::Float(std::string_view name, std::int32_t defaultValue) const {
    return ArgumentsExtractorParse::Number<float>(name, String(name, std::to_string(defaultValue)), "a float");
}

bool ArgumentsExtractor::IsProvided(std::string_view name) const {
    // Values match too, so "3" counts as provided in "-level 3".
    return std::find(_arguments.begin(), _arguments.end(), name) != _arguments.end();
}

} // namespace Zelk::Utils
