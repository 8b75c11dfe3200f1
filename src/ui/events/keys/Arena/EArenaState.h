#pragma once

#include <cstdint>

namespace Ecs::Shared {

// The state of a run in the arena of waves.
enum class EArenaState : std::int32_t {
    None = 0,
    WaitForPlayer = 1,
    WaitForTimer = 2,
    Battle = 3,
    NextWave = 4,
    Win = 5,
    Dying = 6,
    Lose = 7,
    Surrender = 8,
    ExitOnDeath = 9,
};

} // namespace Ecs::Shared
