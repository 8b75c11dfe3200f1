/*
 * Numbers the two kinds of consumable and converts them to and from text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper {

// The kind of a consumable row.
enum class EConsumable : std::int32_t {
    Food = 0,
    Medicine = 1,
};

// Both conversions read this table, so a kind added to the enum needs a row here as well.
inline constexpr Ecs::Keys::EnumMember EConsumableMembers[] = {{0, "Food"}, {1, "Medicine"}};

inline std::string ToString(EConsumable value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EConsumableMembers);
}
inline bool TryParse(std::string_view name, EConsumable& value) {
    return Ecs::Keys::EnumParse(name, value, EConsumableMembers);
}

} // namespace Storekeeper
