#pragma once

#include <cstdint>

namespace Ecs::Structures {

// The sides from which a structure's actions may be used; a set of bits, Any when none is set.
enum class EPointOfView : std::int32_t {
    Any = 0,
    North = 1,
    East = 2,
    South = 4,
    West = 8,
};

} // namespace Ecs::Structures
