#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Building {

struct BuildingId : Gaming::AId<BuildingId, std::string> {
    using AId::AId;

    // The empty id.
    static BuildingId None() { return BuildingId(); }
};

} // namespace Ecs::Building
