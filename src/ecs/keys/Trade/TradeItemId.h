#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "ecs/keys/AStringId.h"

namespace Trade {

struct TradeItemId : Ecs::Keys::AStringId<TradeItemId> {
    using AStringId::AStringId;
};

} // namespace Trade
