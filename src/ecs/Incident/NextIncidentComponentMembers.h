#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/IncidentId.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.NextIncidentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct NextIncidentComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "NextIncident[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Incidents
