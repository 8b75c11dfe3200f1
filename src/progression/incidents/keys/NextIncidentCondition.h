#pragma once

#include "progression/incidents/keys/ENextIncidentType.h"
#include "progression/incidents/keys/IncidentId.h"

#include <cstdint>

namespace Ecs::Incidents {

// The follow-up of an incident: which incident comes next after which outcome, and the cooldown in
// seconds before it does.
struct NextIncidentCondition {
    IncidentId Id;
    ENextIncidentType Type = ENextIncidentType::Success;
    std::int32_t Cooldown = 0;

    bool operator==(const NextIncidentCondition&) const = default;
};

} // namespace Ecs::Incidents
