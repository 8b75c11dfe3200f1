#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Raids {

struct RaidId : Gaming::AId<RaidId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Raids
