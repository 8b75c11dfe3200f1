#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Raids {

struct RaidId : Ecs::Keys::AStringId<RaidId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Raids
