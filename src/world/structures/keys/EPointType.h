#pragma once

#include <cstdint>

namespace Ecs::Games {

// How a creature's spawn point places it: on waypoints or anywhere inside an area.
enum class EPointType : std::int32_t {
    None = 0,
    Waypoints = 1,
    Area = 2,
};

} // namespace Ecs::Games
