#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// Where a piece is in its life: new or edited, placed, or being removed.
enum class EBuildingState : std::int32_t {
    Complete = 0,
    UnderConstruction = 1,
    Destroying = 2,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingStateMembers[] = {
    {0, "Complete"}, {1, "UnderConstruction"}, {2, "Destroying"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingStateMembers);
}

} // namespace Ecs::Building
