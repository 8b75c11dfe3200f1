#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Stations {

struct StationId : Ecs::Keys::AStringId<StationId> {
    using AStringId::AStringId;
};

} // namespace Stations
