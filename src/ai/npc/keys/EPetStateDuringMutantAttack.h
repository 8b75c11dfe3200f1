#pragma once

#include <cstdint>

namespace Ecs::Npc {

// What the pet does while mutants attack the base; a record without it reads as Default.
enum class EPetStateDuringMutantAttack : std::int32_t {
    None = 0,
    Default = 1,
    Helps = 2,
    Dead = 3,
};

} // namespace Ecs::Npc
