#pragma once

// Least stand-in: the Structure components need this type now; the location structures complete it.

#include <cstdint>

namespace Ecs::Structures {

// How a spawn position is picked from a structure's spawn points.
enum class ESpawnMode : std::int32_t {
    Random = 0,
    Queue = 1,
    RandomQueue = 2,
    Exact = 3,
};

} // namespace Ecs::Structures
