#pragma once

#include "economy/store/keys/ProductAliasId.h"

#include <cstdint>

namespace Stations {

// One lockable extra craft slot of a station: the store product whose purchase unlocks it.
struct StationProduct {
    ::Trade::ProductAliasId Id{};
};

// How a slot product is used.
enum class EStationProductType : std::int32_t {
    UnlockSlot = 0,
    TemporarySlot = 1,
};

} // namespace Stations
