#pragma once

#include "economy/store/keys/TradeItemId.h"

#include <cstdint>

namespace Trade {

// One line of a product row's outcome: a trade item and how many of it one unit grants.
struct ProductRecord {
    TradeItemId Item;
    std::int32_t Quantity = 0;

    friend bool operator==(const ProductRecord&, const ProductRecord&) = default;
};

} // namespace Trade
