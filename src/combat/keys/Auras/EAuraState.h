/*
 * Marks an aura's stage; OnRefresh returns Running to continue, Removed to end.
 */
#pragma once

#include <cstdint>

namespace Ecs::Auras {

enum class EAuraState : std::int32_t {
    Added = 0,
    Running = 1,
    Removed = 2,
};

} // namespace Ecs::Auras
