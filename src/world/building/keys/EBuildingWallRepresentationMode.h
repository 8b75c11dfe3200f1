#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// Whether the merged walls are drawn whole or in their small form.
enum class EBuildingWallRepresentationMode : std::int32_t {
    Normal = 0,
    Cropped = 1,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingWallRepresentationModeMembers[] = {{0, "Normal"}, {1, "Cropped"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingWallRepresentationMode value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingWallRepresentationModeMembers);
}

} // namespace Ecs::Building
