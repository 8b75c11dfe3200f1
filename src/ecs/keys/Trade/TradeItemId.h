#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Trade {

struct TradeItemId : Ecs::Keys::AStringId<TradeItemId> {
    using AStringId::AStringId;
};

} // namespace Trade
