#pragma once

#include <cstdint>

namespace Ecs::Incidents {

// The screen state of a mutant attack message.
enum class EMutantAttackState : std::int32_t {
    Defense = 0,
    Lose = 1,
    Win = 2,
    Skip = 3,
};

} // namespace Ecs::Incidents
