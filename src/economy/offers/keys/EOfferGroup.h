#pragma once

#include <cstdint>

namespace Ecs::Offers {

enum class EOfferGroup : std::int32_t {
    None = 0,
    Regular = 1,
    Necrodog = 2,
    Backpack = 3,
    Lootbox = 4,
    Coins = 5,
};

} // namespace Ecs::Offers
