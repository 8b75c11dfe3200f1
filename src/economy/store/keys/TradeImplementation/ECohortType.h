/*
 * Gives the player's cohort as a number and turns it into text and back through one shared table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TradeImplementation {

// The player's cohort.
enum class ECohortType : std::int32_t {
    Default = 0,
    Payer = 1,
    Vip = 2,
};

// A new cohort needs a row here as well, since both printing and parsing read this table.
inline constexpr Ecs::Keys::EnumMember ECohortTypeMembers[] = {{0, "Default"}, {1, "Payer"}, {2, "Vip"}};

inline std::string ToString(ECohortType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ECohortTypeMembers);
}
inline bool TryParse(std::string_view name, ECohortType& value) {
    return Ecs::Keys::EnumParse(name, value, ECohortTypeMembers);
}

} // namespace TradeImplementation
