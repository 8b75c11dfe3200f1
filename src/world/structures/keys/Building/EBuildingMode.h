#pragma once

#include <cstdint>

namespace Ecs::Building {

// What the building interface is doing; None once the player has left building mode.
enum class EBuildingMode : std::int32_t {
    None = 0,
    Standby = 1,
    Create = 2,
    Edit = 3,
    Move = 4,
};

} // namespace Ecs::Building
