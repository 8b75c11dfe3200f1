#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

// The context in which a world-space element's owner lives.
enum class EEcsContext : std::int32_t {
    Game = 0,
    Structure = 1,
    Actions = 2,
    Map = 3,
};

} // namespace Ecs::WorldCanvas
