#pragma once

#include <cstdint>

namespace Stations {

// The kind of a station; notifications and the station factory depend on the values.
enum class EStationType : std::int32_t {
    Container = 0,
    Manufacture = 1,
    Building = 2,
    Bed = 3,
    Vehicle = 4,
    Unique = 5,
    Scout = 6,
    Lootbox = 7,
    Radio = 8,
    Turret = 9,
    Motorcycle = 10,
};

} // namespace Stations
