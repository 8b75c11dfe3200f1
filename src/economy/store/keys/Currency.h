#pragma once

#include "economy/store/keys/TradeItemId.h"

#include <cstdint>

namespace Trade {

// An amount of one currency, for lists of amounts.
struct Currency {
    TradeItemId ItemId;
    std::int32_t Quantity = 0;

    friend bool operator==(const Currency&, const Currency&) = default;
};

} // namespace Trade
