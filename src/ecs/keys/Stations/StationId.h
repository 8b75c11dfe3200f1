#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Stations {

struct StationId : Gaming::AId<StationId, std::string> {
    using AId::AId;
};

} // namespace Stations
