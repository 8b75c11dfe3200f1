/*
 * Numbers the ribbons of shop deals and converts them to and from their names through one table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Trade {

// The ribbon of a shop deal.
enum class EShopOfferType : std::int32_t {
    None = 0,
    Limited = 1,
    Sale = 2,
    Custom = 3,
    Hot = 4,
    Free = 5,
    Pet = 6,
    Daily = 7,
};

// Adding a ribbon means adding its row here with the same number, since both text functions look
// only at this table.
inline constexpr Ecs::Keys::EnumMember EShopOfferTypeMembers[] = {
    {0, "None"}, {1, "Limited"}, {2, "Sale"}, {3, "Custom"}, {4, "Hot"}, {5, "Free"}, {6, "Pet"}, {7, "Daily"}};

inline std::string ToString(EShopOfferType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EShopOfferTypeMembers);
}
inline bool TryParse(std::string_view name, EShopOfferType& value) {
    return Ecs::Keys::EnumParse(name, value, EShopOfferTypeMembers);
}

} // namespace Trade
