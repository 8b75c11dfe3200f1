/*
 * Reads a whole text as one integer, reporting bad input through the returned pair instead of
 * throwing.
 */
#include "services/time/LongTimeParser.h"

#include <charconv>
#include <system_error>

namespace Zelk::Timestamps {

namespace LongTimeParserText {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace LongTimeParserText

std::pair<bool, std::int64_t> LongTimeParser::Parse(std::string_view text) const {
    const std::pair<bool, std::int64_t> failed{false, -1};
    while (!text.empty() && LongTimeParserText::IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && LongTimeParserText::IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus; a sign must be followed by a digit.
    const bool plus = !text.empty() && text.front() == '+';
    // The plus is dropped here, so "+-5" would go on to read as -5 without the check below.
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return failed;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Digits followed by other text, as in "12a", stop ptr before end; a value beyond 64 bits sets
    // error.
    if (error != std::errc() || ptr != end) return failed;
    return {true, value};
}

} // namespace Zelk::Timestamps
