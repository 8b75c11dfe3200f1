#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// A trade item: a currency, token, marker, booster or item held in the trade-item inventory or named
// by an outcome.
struct TradeItemId : Gaming::AId<TradeItemId, std::string> {
    using AId::AId;
};

} // namespace Trade
