#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// What the building interface is doing; None once the player has left building mode.
enum class EBuildingMode : std::int32_t {
    None = 0,
    Standby = 1,
    Create = 2,
    Edit = 3,
    Move = 4,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingModeMembers[] = {
    {0, "None"}, {1, "Standby"}, {2, "Create"}, {3, "Edit"}, {4, "Move"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingMode value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingModeMembers);
}

} // namespace Ecs::Building
