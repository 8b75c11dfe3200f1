#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The kind of a catalogue entry's icon and level override.
enum class EBuildingItemVisibleType : std::int32_t {
    Default = 0,
    ChestVip = 1,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingItemVisibleTypeMembers[] = {{0, "Default"}, {1, "ChestVip"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingItemVisibleType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingItemVisibleTypeMembers);
}

} // namespace Ecs::Building
