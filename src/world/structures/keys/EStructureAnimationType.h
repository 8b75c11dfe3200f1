#pragma once

#include <cstdint>

namespace Ecs::Structures {

// The animation state machine an animated structure runs; None runs none.
enum class EStructureAnimationType : std::int32_t {
    None = 0,
    StoneVein = 1,
    Tree = 2,
    Berries = 3,
    Barricade = 4,
    Door = 5,
    Stash = 6,
};

} // namespace Ecs::Structures
