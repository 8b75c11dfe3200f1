/*
 * Numbers the states of an incident; a value-initialised state reads as None.
 */
#pragma once

#include <cstdint>

namespace Ecs::Incidents {

enum class EIncidentState : std::int32_t {
    None = 0,
    Started = 1,
    InProgress = 2,
    Success = 3,
    Failed = 4,
    Cooldown = 5,
    Dropped = 6,
    Skipped = 7,
};

} // namespace Ecs::Incidents
