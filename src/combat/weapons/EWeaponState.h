#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games::Weapons {

// A weapon state's answer to the per-frame check: go on, or the change is done.
enum class EWeaponState : std::int32_t {
    None = 0,
    Active = 1,
    Done = 2,
};

inline constexpr Ecs::Keys::EnumMember EWeaponStateMembers[] = {{0, "None"}, {1, "Active"}, {2, "Done"}};

inline std::string ToString(EWeaponState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EWeaponStateMembers);
}

// The melee sound processor's three cases.
enum class EAgentSoundParameter : std::int32_t {
    Damage = 0,
    Execution = 1,
    Gather = 2,
};

inline constexpr Ecs::Keys::EnumMember EAgentSoundParameterMembers[] = {{0, "Damage"}, {1, "Execution"}, {2, "Gather"}};

inline std::string ToString(EAgentSoundParameter value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EAgentSoundParameterMembers);
}

} // namespace Ecs::Games::Weapons
