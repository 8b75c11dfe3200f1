/*
 * Defines the kinds of held weapon and turns a kind into its name through a table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// The kind of weapon the player holds.
enum class EWeaponType : std::int32_t {
    None = 0,
    Melee = 1,
    Ranged = 2,
    Fists = 3,
};

inline std::string ToString(EWeaponType value) {
    // The numbers repeat the enum's values, so a new member needs a row here.
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Melee"}, {2, "Ranged"}, {3, "Fists"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
