/*
 * Tells the two shared state executions apart; IAbilityState::Id returns one.
 */
#pragma once

#include <cstdint>

namespace Ecs::Abilities {

enum class EAbilityStateExecution : std::int32_t {
    Parallel = 0,
    Sequence = 1,
};

} // namespace Ecs::Abilities
