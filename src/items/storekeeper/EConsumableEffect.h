/*
 * Numbers the kinds of consumable effect and converts them to and from text through one shared
 * table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper {

// The kind of a consumable effect entry.
enum class EConsumableEffect : std::int32_t {
    // As zero, this is what a value-initialised effect kind holds.
    None = 0,
    Illness = 1,
    Poisoning = 2,
    Refreshing = 3,
    Fullness = 4,
    Tiredness = 5,
    Thirst = 6,
};

// Rows repeat the enum by hand; keep number and name paired when adding one.
inline constexpr Ecs::Keys::EnumMember EConsumableEffectMembers[] = {
    {0, "None"}, {1, "Illness"}, {2, "Poisoning"}, {3, "Refreshing"}, {4, "Fullness"}, {5, "Tiredness"}, {6, "Thirst"}};

inline std::string ToString(EConsumableEffect value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EConsumableEffectMembers);
}
inline bool TryParse(std::string_view name, EConsumableEffect& value) {
    return Ecs::Keys::EnumParse(name, value, EConsumableEffectMembers);
}

} // namespace Storekeeper
