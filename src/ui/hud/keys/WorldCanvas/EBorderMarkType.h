#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

// The kinds of the map's border marks.
enum class EBorderMarkType : std::int32_t {
    Player = 0,
    Incident = 1,
    Base = 2,
    Quest = 3,
};

} // namespace Ecs::WorldCanvas
