#pragma once

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "progression/incidents/keys/EIncidentState.h"
#include "progression/incidents/keys/EIncidentType.h"
#include "progression/incidents/keys/EMutantAttackFailedDue.h"
#include "progression/incidents/keys/EMutantAttackState.h"
#include "progression/incidents/keys/IncidentId.h"
#include "startup/scenes/keys/LocationId.h"

class StructureEntity;

namespace Platform {
class IRandom;
}

namespace Ecs::Incidents {

// The incident helpers every feature shares. A look-up gives the first match in the context's own
// entity order or its index's order; nothing sorts.
struct IncidentContextExtensions {
    // Previous becomes the old Current (None without one). Every call is a change for the state
    // listeners, even to the same state.
    static void SetIncidentState(IncidentEntity& incident, EIncidentState state);

    // One of the incident's Locations, uniformly: the Point flag, PointId and Location follow it.
    // An incident without Locations is a configuration fault: it throws.
    static void SetRandomLocation(IncidentEntity& incident, Platform::IRandom& random);

    static IncidentEntity* FindActiveIncidentByType(IncidentContext& context, EIncidentType type);
    // Active and not cooling down.
    static IncidentEntity* FindActiveIncidentByLocation(IncidentContext& context, const Plan::LocationId& location);
    static IncidentEntity* FindIncidentByStateAndType(IncidentContext& context, EIncidentState state,
                                                      EIncidentType type);

    // The structures a mutant attack may wreck.
    static bool IsSuitableForMutantAttack(const StructureEntity& structure);
    static bool IsCurrentIncidentAre(IncidentContext& context, EIncidentType type);

    // Queues the attack's result window, once: nothing when a mutant attack message already waits
    // or shows.
    static void EnqueueMutantAttack(DeferredMessageContext& context, const IncidentId& incident,
                                    EMutantAttackState state, EMutantAttackFailedDue due);
};

} // namespace Ecs::Incidents
