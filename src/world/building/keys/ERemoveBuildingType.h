#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// What removing a piece gives back.
enum class ERemoveBuildingType : std::int32_t {
    Undestructable = 0,
    ReturnResources = 1,
    PutInInventory = 2,
    Destroy = 3,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember ERemoveBuildingTypeMembers[] = {
    {0, "Undestructable"}, {1, "ReturnResources"}, {2, "PutInInventory"}, {3, "Destroy"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(ERemoveBuildingType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ERemoveBuildingTypeMembers);
}

} // namespace Ecs::Building
