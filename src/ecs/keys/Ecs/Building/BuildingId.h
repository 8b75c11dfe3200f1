#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Building {

struct BuildingId : Ecs::Keys::AStringId<BuildingId> {
    using AStringId::AStringId;

    // The empty id.
    static BuildingId None() { return BuildingId(); }
};

} // namespace Ecs::Building
