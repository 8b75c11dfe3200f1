/*
 * Numbers the currencies of a price row and converts them to and from their names through one
 * shared table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Trade {

// The currency column of a price row.
enum class ECurrencyType : std::int32_t {
    Paid = 0,
    Ads = 1,
    Coins = 2,
    Energy = 3,
    Free = 4,
    PetFood = 5,
};

// The text functions see only these numbers, so each must equal its enumerator's value, and a new
// currency needs a row here.
inline constexpr Ecs::Keys::EnumMember ECurrencyTypeMembers[] = {{0, "Paid"},   {1, "Ads"},  {2, "Coins"},
                                                                 {3, "Energy"}, {4, "Free"}, {5, "PetFood"}};

inline std::string ToString(ECurrencyType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ECurrencyTypeMembers);
}
inline bool TryParse(std::string_view name, ECurrencyType& value) {
    return Ecs::Keys::EnumParse(name, value, ECurrencyTypeMembers);
}

} // namespace Trade
