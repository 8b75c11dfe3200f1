#pragma once

#include <cstdint>

namespace Ecs::Structures {

// Bits that keep an action's icon hidden; the action is visible when none is set.
enum class EActionVisibility : std::int32_t {
    PointOfView = 1,
    Radius = 2,
    Room = 4,
    Inactive = 8,
};

} // namespace Ecs::Structures
