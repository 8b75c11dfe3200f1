#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Plan {

struct LocationId : Gaming::AId<LocationId, std::string> {
    using AId::AId;

    // The empty id.
    static LocationId None() { return LocationId(); }
};

} // namespace Plan
