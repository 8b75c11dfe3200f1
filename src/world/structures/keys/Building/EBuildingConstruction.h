/*
 * Sorts building parts by kind under fixed numbers, with zero for undefined.
 */
#pragma once

#include <cstdint>

namespace Ecs::Building {

enum class EBuildingConstruction : std::int32_t {
    Undefined = 0,
    Platform = 1,
    Wall = 2,
    Door = 3,
    Window = 4,
    Stairs = 5,
    Earth = 6,
};

} // namespace Ecs::Building
