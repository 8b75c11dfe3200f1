#pragma once

#include <cstdint>

namespace Ecs::Abilities {

// Whether a state of an ability graph is the running one; the values are stored, so fixed.
enum class EAbilityState : std::int32_t {
    None = 0,
    Running = 1,
    Complete = 2,
    Failed = 3,
};

} // namespace Ecs::Abilities
