#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::Clothes {

// The kind of a cloth effect row; no rule is attached to it.
enum class EClothEffect : std::int32_t {
    None = 0,
};

inline constexpr Ecs::Keys::EnumMember EClothEffectMembers[] = {{0, "None"}};

inline std::string ToString(EClothEffect value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EClothEffectMembers);
}
inline bool TryParse(std::string_view name, EClothEffect& value) {
    return Ecs::Keys::EnumParse(name, value, EClothEffectMembers);
}

} // namespace Storekeeper::Clothes
