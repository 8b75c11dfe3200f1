#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/IncidentId.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IncidentIdComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "IncidentId[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Incidents
