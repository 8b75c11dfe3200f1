#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace TradeImplementation::Assets {

struct OfferId : Gaming::AId<OfferId, std::string> {
    using AId::AId;
};

} // namespace TradeImplementation::Assets
