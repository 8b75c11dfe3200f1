#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Umpire {

struct MutationId : Ecs::Keys::AStringId<MutationId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Umpire
