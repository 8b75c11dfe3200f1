#pragma once

// Least stand-in: the radio chests' rewards need it now; the store subsystem completes it.

#include "ecs/keys/Trade/TradeItemId.h"

#include <cstdint>

namespace Trade {

// A trade item and a quantity of it, as a product grants it.
struct ProductRecord {
    TradeItemId Id;
    std::int32_t Quantity = 0;

    friend bool operator==(const ProductRecord&, const ProductRecord&) = default;
};

} // namespace Trade
