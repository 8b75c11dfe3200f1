#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"

#include <memory>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentSettingsComponent: the row as the row of its
// kind, or null when it is of another kind.
template <class Fields>
struct IncidentSettingsComponentMembers : Fields {
    using Fields::Value;

    std::shared_ptr<const NestIncidentEntry> Nest() const {
        return std::dynamic_pointer_cast<const NestIncidentEntry>(Value);
    }
    std::shared_ptr<const MutantAttackEntry> MutantAttack() const {
        return std::dynamic_pointer_cast<const MutantAttackEntry>(Value);
    }
    std::shared_ptr<const ConvoyIncidentEntry> ConvoyIncident() const {
        return std::dynamic_pointer_cast<const ConvoyIncidentEntry>(Value);
    }
};

} // namespace Ecs::Incidents
