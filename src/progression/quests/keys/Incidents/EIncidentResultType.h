/*
 * Numbers the incident results, with None as the zero value.
 */
#pragma once

#include <cstdint>

namespace Ecs::Incidents {

enum class EIncidentResultType : std::int32_t {
    None = 0,
    Time = 1,
    Exit = 2,
    Death = 3,
    FailedCondition = 4,
};

} // namespace Ecs::Incidents
