#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/NextIncidentCondition.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.OnFailedIncidentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnFailedIncidentComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "OnFailedIncident[Ecs.Incidents.NextIncidentCondition]";
    }
};

} // namespace Ecs::Incidents
