/*
 * Numbers the offer queues and converts them to text and back through one table that both
 * functions share.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Offers {

// The queue an offer waits in; stored by number in the save.
enum class EOfferGroup : std::int32_t {
    None = 0,
    Regular = 1,
    Necrodog = 2,
    Backpack = 3,
    Lootbox = 4,
    Coins = 5,
};

// The rows repeat the enumeration's numbers by hand; since saves hold those numbers, a new member
// takes an unused one and gets its own row.
inline constexpr Ecs::Keys::EnumMember EOfferGroupMembers[] = {{0, "None"},     {1, "Regular"}, {2, "Necrodog"},
                                                               {3, "Backpack"}, {4, "Lootbox"}, {5, "Coins"}};

inline std::string ToString(EOfferGroup value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EOfferGroupMembers);
}
inline bool TryParse(std::string_view name, EOfferGroup& value) {
    return Ecs::Keys::EnumParse(name, value, EOfferGroupMembers);
}

} // namespace Ecs::Offers
