#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Npc {

struct NpcId : Ecs::Keys::AStringId<NpcId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Npc
