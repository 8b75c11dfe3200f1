/*
 * Numbers the sound slots an item can have and converts them to and from their names.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Games::Weapons {

// The sound slot of an item.
enum class EItemSoundName : std::int32_t {
    Damage = 0,
    Execution = 1,
    Reloading = 2,
    GatherHit = 3,
    Destroy = 4,
};

// Pairs each slot number with its name for both conversions below; a slot added to the enum alone
// would have no name here.
inline constexpr Ecs::Keys::EnumMember EItemSoundNameMembers[] = {
    {0, "Damage"}, {1, "Execution"}, {2, "Reloading"}, {3, "GatherHit"}, {4, "Destroy"}};

inline std::string ToString(EItemSoundName value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EItemSoundNameMembers);
}
inline bool TryParse(std::string_view name, EItemSoundName& value) {
    return Ecs::Keys::EnumParse(name, value, EItemSoundNameMembers);
}

} // namespace Ecs::Games::Weapons
