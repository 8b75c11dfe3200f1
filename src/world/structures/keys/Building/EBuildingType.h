/*
 * Sorts what can be built into categories; zero means none.
 */
#pragma once

#include <cstdint>

namespace Ecs::Building {

enum class EBuildingType : std::int32_t {
    None = 0,
    Structure = 1,
    Station = 2,
    Defence = 3,
    Furniture = 4,
    Npc = 5,
    Raid = 6,
};

} // namespace Ecs::Building
