#pragma once

#include <cstdint>

namespace Ecs::Shared {

// Whether the player has viewed something newly unlocked.
enum class EOpenedState : std::int32_t {
    Opened = 0,
    Viewed = 1,
};

} // namespace Ecs::Shared
