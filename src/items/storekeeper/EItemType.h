/*
 * Numbers the kinds of item and converts them to and from text through one table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk::Storekeeper {

// The kind of an item row.
enum class EItemType : std::int32_t {
    // Zero is a real kind: a value-initialised EItemType reads as Trash.
    Trash = 0,
    Consumable = 1,
    Cloth = 2,
    Quest = 3,
    // Names shared with EContainerType have other numbers there: Resource is 4 here and 18 there,
    // so the two must not be cast into each other.
    Resource = 4,
    Weapon = 5,
    Tool = 6,
    Structure = 7,
    Booster = 8,
    Ammo = 9,
    Drone = 10,
    Modification = 11,
    DrawingTube = 12,
    Drawing = 13,
    Dropbox = 14,
};

inline constexpr Ecs::Keys::EnumMember EItemTypeMembers[] = {
    {0, "Trash"},  {1, "Consumable"},    {2, "Cloth"},        {3, "Quest"},    {4, "Resource"},
    {5, "Weapon"}, {6, "Tool"},          {7, "Structure"},    {8, "Booster"},  {9, "Ammo"},
    {10, "Drone"}, {11, "Modification"}, {12, "DrawingTube"}, {13, "Drawing"}, {14, "Dropbox"}};

inline std::string ToString(EItemType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EItemTypeMembers);
}
inline bool TryParse(std::string_view name, EItemType& value) {
    return Ecs::Keys::EnumParse(name, value, EItemTypeMembers);
}

} // namespace Zelk::Storekeeper
