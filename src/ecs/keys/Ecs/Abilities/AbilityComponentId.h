#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Abilities {

struct AbilityComponentId : Ecs::Keys::AStringId<AbilityComponentId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Abilities
