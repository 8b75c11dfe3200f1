#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/EIncidentState.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IncidentStateComponentMembers : Fields {
    using Fields::Current;
    using Fields::Previous;

    std::string ToString(std::string_view) const override {
        return "IncidentState[" + ::Ecs::Incidents::ToString(Current) + "]";
    }
};

} // namespace Ecs::Incidents
