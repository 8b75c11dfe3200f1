/*
 * Names the put rules a container can carry and turns each into text and back. ToString and
 * TryParse both read the one member table, so a value has the same name in either direction.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Storekeeper {

// The put rule of a container.
enum class EStorekeeperFilter : std::int32_t {
    None = 0,
    MeleeWeapon = 1,
    RangedWeapon = 2,
    RangedAmmo = 3,
    Belt = 4,
    Backpack = 5,
    Blocked = 6,
    Cloth = 7,
    PetCloth = 8,
    PetBackpack = 9,
};

// Each row repeats an enumerator's number by hand; a new enumerator needs its row here too.
inline constexpr Ecs::Keys::EnumMember EStorekeeperFilterMembers[] = {
    {0, "None"},     {1, "MeleeWeapon"}, {2, "RangedWeapon"}, {3, "RangedAmmo"}, {4, "Belt"},
    {5, "Backpack"}, {6, "Blocked"},     {7, "Cloth"},        {8, "PetCloth"},   {9, "PetBackpack"}};

inline std::string ToString(EStorekeeperFilter value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EStorekeeperFilterMembers);
}
inline bool TryParse(std::string_view name, EStorekeeperFilter& value) {
    return Ecs::Keys::EnumParse(name, value, EStorekeeperFilterMembers);
}

} // namespace Ecs::Storekeeper
