#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Trade {

struct TradeItemId : Gaming::AId<TradeItemId, std::string> {
    using AId::AId;
};

} // namespace Trade
