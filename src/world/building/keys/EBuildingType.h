#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The catalogue type of a piece: its tab, how it is drawn and which commands serve it.
enum class EBuildingType : std::int32_t {
    None = 0,
    Structure = 1,
    Station = 2,
    Defence = 3,
    Furniture = 4,
    Npc = 5,
    Raid = 6,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingTypeMembers[] = {
    {0, "None"}, {1, "Structure"}, {2, "Station"}, {3, "Defence"}, {4, "Furniture"}, {5, "Npc"}, {6, "Raid"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingTypeMembers);
}

} // namespace Ecs::Building
