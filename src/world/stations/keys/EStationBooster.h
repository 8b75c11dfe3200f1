#pragma once

#include <cstdint>

namespace Stations {

// The kind of a station booster item.
enum class EStationBooster : std::int32_t {
    None = 0,
    Hammer = 1,
    Filter = 2,
    Blowtorch = 3,
    Scissors = 4,
    Spice = 5,
    LatexGloves = 6,
    WaterCan = 7,
};

} // namespace Stations
