#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The atlas whose materials a piece's renderers use.
enum class EBuildingAtlas : std::int32_t {
    Default = 0,
    Stations = 1,
    Halloween = 2,
    Platform = 3,
    Motorcycle = 4,
    Stations2 = 5,
    Stations3 = 6,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingAtlasMembers[] = {{0, "Default"},  {1, "Stations"},   {2, "Halloween"},
                                                                  {3, "Platform"}, {4, "Motorcycle"}, {5, "Stations2"},
                                                                  {6, "Stations3"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingAtlas value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingAtlasMembers);
}

} // namespace Ecs::Building
