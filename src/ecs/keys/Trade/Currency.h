#pragma once

// Least stand-in: the fields the components need; the store subsystem completes it.

#include "ecs/keys/Trade/TradeItemId.h"

#include <cstdint>

namespace Trade {

// An amount of one currency.
struct Currency {
    TradeItemId ItemId;
    std::int32_t Quantity = 0;

    friend bool operator==(const Currency&, const Currency&) = default;
};

} // namespace Trade
