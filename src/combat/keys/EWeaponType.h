#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Shared {

// The kind of a weapon row, and of the weapon the player holds.
enum class EWeaponType : std::int32_t {
    None = 0,
    Melee = 1,
    Ranged = 2,
    Fists = 3,
};

inline constexpr Ecs::Keys::EnumMember EWeaponTypeMembers[] = {{0, "None"}, {1, "Melee"}, {2, "Ranged"}, {3, "Fists"}};

inline std::string ToString(EWeaponType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EWeaponTypeMembers);
}
inline bool TryParse(std::string_view name, EWeaponType& value) {
    return Ecs::Keys::EnumParse(name, value, EWeaponTypeMembers);
}

} // namespace Ecs::Shared
