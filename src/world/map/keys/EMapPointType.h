/*
 * The kinds of map point; None is 4, so a zeroed value reads as Location.
 */
#pragma once

#include <cstdint>

namespace Ecs::Maps {

enum class EMapPointType : std::int32_t {
    Location = 0,
    Point = 1,
    Path = 2,
    Raid = 3,
    None = 4,
};

} // namespace Ecs::Maps
