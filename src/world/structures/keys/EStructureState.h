#pragma once

#include <cstdint>

namespace Ecs::Structures {

// The pick-up state of a gatherable or openable structure. Stored in saves as one byte.
enum class EStructureState : std::int32_t {
    None = 0,
    Idle = 1,
    PickUp = 2,
    PickUpEnd = 3,
    Used = 4,
};

} // namespace Ecs::Structures
