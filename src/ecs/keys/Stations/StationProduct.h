#pragma once

// Least stand-in: the Structure components need this type now; the stations subsystem completes it.

#include "economy/store/keys/ProductAliasId.h"

namespace Stations {

// One lockable extra craft slot of a station: the store product whose purchase unlocks it.
struct StationProduct {
    ::Trade::ProductAliasId Id{};
};

} // namespace Stations
