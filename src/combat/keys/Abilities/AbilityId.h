#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Abilities {

struct AbilityId : Gaming::AId<AbilityId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Abilities
