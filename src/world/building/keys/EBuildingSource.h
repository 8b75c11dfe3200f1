#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// Where a new piece is paid from; Complete once paid.
enum class EBuildingSource : std::int32_t {
    Complete = 0,
    Inventory = 1,
    Resources = 2,
    Paid = 3,
    Failed = 4,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingSourceMembers[] = {
    {0, "Complete"}, {1, "Inventory"}, {2, "Resources"}, {3, "Paid"}, {4, "Failed"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingSource value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingSourceMembers);
}

} // namespace Ecs::Building
