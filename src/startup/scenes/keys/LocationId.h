#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Plan {

struct LocationId : Ecs::Keys::AStringId<LocationId> {
    using AStringId::AStringId;

    // The empty id.
    static LocationId None() { return LocationId(); }
};

} // namespace Plan
