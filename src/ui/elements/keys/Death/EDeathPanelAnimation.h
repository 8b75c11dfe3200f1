#pragma once

#include <cstdint>

namespace Ecs::Death {

// The death panel's animations; the value is the index of the animation its director plays.
enum class EDeathPanelAnimation : std::int32_t {
    Open = 0,
    GiveUp = 1,
    Revive = 2,
    GiveUpOnArena = 3,
};

} // namespace Ecs::Death
