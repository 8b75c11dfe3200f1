/*
 * Pairs an enumeration of fixed 32-bit numbers with a text conversion whose table sits inside the
 * one function that reads it; nothing here parses text back.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Offers {

// Where a backpack offer was opened from.
enum class EBackpackOfferOpenType : std::int32_t {
    Hud = 0,
    Shop = 1,
    NoSlotsOffer = 2,
    LocationOffer = 3,
    Upgrade = 4,
};

inline std::string ToString(EBackpackOfferOpenType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "Hud"}, {1, "Shop"}, {2, "NoSlotsOffer"}, {3, "LocationOffer"}, {4, "Upgrade"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ui::Offers
