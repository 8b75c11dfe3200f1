#pragma once

// What a cheat's number prompt reads: a decimal integer in the 32-bit range, with an optional sign
// and surrounding white space. Anything else is no number, so the cheat can log it and do nothing.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace Ui::Cheats {

inline std::optional<std::int32_t> ReadDecimalInteger(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blank) - first + 1);
    // from_chars takes a minus but no plus.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace Ui::Cheats
