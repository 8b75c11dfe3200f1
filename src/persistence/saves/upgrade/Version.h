#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ecs::Upgrade {

// An application version: major, minor, build and revision, each a non-negative integer or
// undefined. Components compare in that order, an undefined one ranking below 0 (1.4 < 1.4.0).
class Version {
public:
    Version() = default;
    Version(std::int32_t major, std::int32_t minor);
    Version(std::int32_t major, std::int32_t minor, std::int32_t build);
    Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);

    // Two to four dot-separated non-negative integers; anything else gives nothing.
    [[nodiscard]] static std::optional<Version> TryParse(std::string_view text);
    // The same, but failing with a message naming the text.
    static Version Parse(std::string_view text);

    // -1 for an undefined component.
    std::int32_t Major() const { return _parts[0]; }
    std::int32_t Minor() const { return _parts[1]; }
    std::int32_t Build() const { return _parts[2]; }
    std::int32_t Revision() const { return _parts[3]; }

    // The defined components joined with "." ("1.6.7").
    std::string ToString() const;

    friend bool operator==(const Version&, const Version&) = default;
    friend std::strong_ordering operator<=>(const Version& a, const Version& b) { return a._parts <=> b._parts; }

private:
    static constexpr std::int32_t Undefined = -1;
    std::array<std::int32_t, 4> _parts{Undefined, Undefined, Undefined, Undefined};
};

} // namespace Ecs::Upgrade
