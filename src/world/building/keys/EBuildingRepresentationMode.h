#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// How the pieces of one type are drawn: with their own material, as holograms, or left alone.
enum class EBuildingRepresentationMode : std::int32_t {
    Normal = 0,
    Hidden = 1,
    Inactive = 2,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingRepresentationModeMembers[] = {
    {0, "Normal"}, {1, "Hidden"}, {2, "Inactive"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingRepresentationMode value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingRepresentationModeMembers);
}

} // namespace Ecs::Building
