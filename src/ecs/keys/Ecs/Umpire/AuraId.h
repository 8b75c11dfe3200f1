#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Umpire {

struct AuraId : Ecs::Keys::AStringId<AuraId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Umpire
