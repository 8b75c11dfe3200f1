#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The kind of support a piece offers. Powers of two, but always compared for equality.
enum class EGroundMask : std::uint32_t {
    Air = 0,
    Ground = 1,
    Platform = 2,
    Wall = 4,
    Object = 8,
    Surface = 16,
    Station = 32,
    Decoration = 64,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EGroundMaskMembers[] = {{0, "Air"},      {1, "Ground"},     {2, "Platform"},
                                                               {4, "Wall"},     {8, "Object"},     {16, "Surface"},
                                                               {32, "Station"}, {64, "Decoration"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EGroundMask value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EGroundMaskMembers);
}

} // namespace Ecs::Building
