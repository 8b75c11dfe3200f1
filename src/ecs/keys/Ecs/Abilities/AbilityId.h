#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Abilities {

struct AbilityId : Ecs::Keys::AStringId<AbilityId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Abilities
