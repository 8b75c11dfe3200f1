/*
 * Defines the reasons a weapon can't attack and converts them to and from names through one shared
 * table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::Weapons {

// Why a weapon cannot attack.
enum class EWeaponErrorState : std::int32_t {
    None = 0,
    Broken = 1,
    NotEnoughBullets = 2,
};

// Must match the enum above entry for entry, since both conversions read only this table.
inline constexpr Ecs::Keys::EnumMember EWeaponErrorStateMembers[] = {
    {0, "None"}, {1, "Broken"}, {2, "NotEnoughBullets"}};

inline std::string ToString(EWeaponErrorState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EWeaponErrorStateMembers);
}
inline bool TryParse(std::string_view name, EWeaponErrorState& value) {
    return Ecs::Keys::EnumParse(name, value, EWeaponErrorStateMembers);
}

} // namespace Storekeeper::Weapons
