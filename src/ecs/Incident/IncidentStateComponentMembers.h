#pragma once

#include "platform/ecs/Component.h"
#include "progression/incidents/keys/EIncidentState.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.IncidentStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IncidentStateComponentMembers : Fields {
    using Fields::Current;
    using Fields::Previous;

    // Started, InProgress and Dropped are the states of a running incident.
    bool IsActive() const {
        return Current == EIncidentState::Started || Current == EIncidentState::InProgress ||
               Current == EIncidentState::Dropped;
    }
    static bool AnyOf(EIncidentState value, std::initializer_list<EIncidentState> states) {
        return std::find(states.begin(), states.end(), value) != states.end();
    }
    bool CurrentAnyOf(std::initializer_list<EIncidentState> states) const { return AnyOf(Current, states); }
    bool PreviousAnyOf(std::initializer_list<EIncidentState> states) const { return AnyOf(Previous, states); }

    std::string ToString(std::string_view) const override {
        return "IncidentState[" + ::Ecs::Incidents::ToString(Current) + "]";
    }
};

} // namespace Ecs::Incidents
