/*
 * Defines the booster effect enum and converts its values to text and back through one shared
 * member table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper {

// What a station booster changes; its one kind.
enum class EBoosterEffect : std::int32_t {
    Duration = 0,
};

// Each number must equal its enumerator's value, since ToString passes that value as an integer.
inline constexpr Ecs::Keys::EnumMember EBoosterEffectMembers[] = {{0, "Duration"}};

inline std::string ToString(EBoosterEffect value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBoosterEffectMembers);
}
inline bool TryParse(std::string_view name, EBoosterEffect& value) {
    return Ecs::Keys::EnumParse(name, value, EBoosterEffectMembers);
}

} // namespace Storekeeper
