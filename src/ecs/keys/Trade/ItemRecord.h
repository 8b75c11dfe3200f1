/*
 * Holds one granted trade item as a plain value.
 */
#pragma once

#include "ecs/keys/Trade/ETradeItemType.h"
#include "ecs/keys/Trade/TradeItemId.h"

#include <cstdint>
#include <string>

namespace Trade {

// A granted trade item.
struct ItemRecord {
    TradeItemId Id;
    ETradeItemType Type = ETradeItemType::Currency;
    std::string Data;
    std::int32_t Quantity = 0;

    // Compares all four fields, so records differing only in Data are unequal.
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

} // namespace Trade
