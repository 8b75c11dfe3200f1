#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/EIncidentType.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IncidentTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "IncidentType[" + ::Ecs::Incidents::ToString(Type) + "]";
    }
};

} // namespace Ecs::Incidents
