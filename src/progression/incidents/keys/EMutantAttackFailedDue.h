#pragma once

#include <cstdint>

namespace Ecs::Incidents {

// Why a mutant attack was lost.
enum class EMutantAttackFailedDue : std::int32_t {
    None = 0,
    Death = 1,
    Exit = 2,
    Time = 3,
};

} // namespace Ecs::Incidents
