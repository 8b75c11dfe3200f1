#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

// The three layer parents of the world-space panel.
enum class ELayer : std::int32_t {
    First = 0,
    Second = 1,
    Third = 2,
};

} // namespace Ecs::WorldCanvas
