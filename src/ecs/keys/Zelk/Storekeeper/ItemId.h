#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "ecs/keys/AStringId.h"

namespace Zelk::Storekeeper {

struct ItemId : Ecs::Keys::AStringId<ItemId> {
    using AStringId::AStringId;
};

} // namespace Zelk::Storekeeper
