#pragma once

#include <cstdint>

namespace Ecs::Structures {

// The HUD button that shows an action.
enum class EActionPriority : std::int32_t {
    Primary = 0,
    Secondary = 1,
};

} // namespace Ecs::Structures
