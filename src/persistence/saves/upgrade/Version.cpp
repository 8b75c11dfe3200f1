/*
 * Builds versions from numbers or dotted text and turns them back into text. Components that are
 * not given hold Undefined, which keeps 1.4 and 1.4.0 apart and lets ToString stop where the given
 * ones end.
 */
#include "persistence/saves/upgrade/Version.h"

#include "platform/core/Exception.h"

#include <charconv>
#include <limits>

namespace Ecs::Upgrade {

Version::Version(std::int32_t major, std::int32_t minor) : _parts{major, minor, Undefined, Undefined} {}
Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build) : _parts{major, minor, build, Undefined} {}
Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : _parts{major, minor, build, revision} {}

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        // Checked before the store below, so a fifth component cannot write past the array. The
        // empty-part test turns away "1..2" and "1.4.".
        if (count == version._parts.size() || part.empty()) return std::nullopt;
        // from_chars accepts a leading minus, so without this test "1.-1" would store the value
        // that means Undefined.
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt; // too large
        version._parts[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // "1.6.7" arrives here with count 3 and its revision undefined; a lone "7" arrives with count
    // 1 and is refused.
    if (count < 2) return std::nullopt;
    return version;
}

Version Version::Parse(std::string_view text) {
    if (auto version = TryParse(text)) return *version;
    throw Platform::Exception("[Version] '" + std::string(text) +
                              "' is not a version: two to four dot-separated non-negative integers");
}

std::string Version::ToString() const {
    std::string text;
    for (std::int32_t part : _parts) {
        // A default version stops at once and gives empty text.
        if (part == Undefined) break;
        if (!text.empty()) text += '.';
        text += std::to_string(part);
    }
    return text;
}

} // namespace Ecs::Upgrade
