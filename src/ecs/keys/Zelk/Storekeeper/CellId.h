#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "ecs/keys/AIntId.h"

namespace Zelk::Storekeeper {

struct CellId : Ecs::Keys::AIntId<CellId> {
    using AIntId::AIntId;
    std::string ToString() const { return Ecs::Keys::FormatId("{0}", value()); }
};

} // namespace Zelk::Storekeeper
