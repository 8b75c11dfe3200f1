/*
 * Numbers the kinds of offer and converts between value and name, with both conversions reading
 * the same table so that their spellings agree.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Offers {

// The kind of offer: which window and deal button show it.
enum class EOfferType : std::int32_t {
    Set = 0,
    Coins = 1,
    Chest = 2,
    Tools = 3,
    Pet = 4,
    Backpack = 5,
    Lootbox = 6,
    Situational = 7,
};

// A new kind needs a member above and a row here with the same number, as nothing ties the two
// lists together at compile time.
inline constexpr Ecs::Keys::EnumMember EOfferTypeMembers[] = {{0, "Set"},     {1, "Coins"},      {2, "Chest"},
                                                              {3, "Tools"},   {4, "Pet"},        {5, "Backpack"},
                                                              {6, "Lootbox"}, {7, "Situational"}};

inline std::string ToString(EOfferType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EOfferTypeMembers);
}
inline bool TryParse(std::string_view name, EOfferType& value) {
    return Ecs::Keys::EnumParse(name, value, EOfferTypeMembers);
}

} // namespace Ecs::Offers
