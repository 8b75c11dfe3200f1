#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace TradeImplementation::Assets {

struct OfferId : Ecs::Keys::AStringId<OfferId> {
    using AStringId::AStringId;
};

} // namespace TradeImplementation::Assets
