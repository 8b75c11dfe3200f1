#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

namespace Ecs::Npc {

// The hand-written members of Ecs.Npc.IncidentWhereaboutsComponent.
template <class Fields>
struct IncidentWhereaboutsComponentMembers : Fields {
    using Fields::Name;

    operator const ::Plan::LocationId&() const { return Name; }
};

} // namespace Ecs::Npc
