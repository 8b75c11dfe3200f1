#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/NextIncidentCondition.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.OnSuccessIncidentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnSuccessIncidentComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "OnSuccessIncident[Ecs.Incidents.NextIncidentCondition]";
    }
};

} // namespace Ecs::Incidents
