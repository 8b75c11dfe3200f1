#pragma once

#include <cstdint>

namespace Ecs::Offers {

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

} // namespace Ecs::Offers
