#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Umpire {

struct AuraId : Gaming::AId<AuraId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Umpire
