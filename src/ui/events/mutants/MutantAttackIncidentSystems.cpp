/*
 * Two reactive systems that watch the incident context: a collector gathers the changed incidents,
 * Filter drops those that don't qualify, and React handles the rest. One takes incidents off the
 * base when their cooldown component is removed; the other turns an attack that failed by time
 * into a queued Lose message. The filters also check for the components that React reads, so React
 * reads them without testing again.
 */
#include "ui/events/mutants/MutantAttackIncidentSystems.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"

namespace Ui::MutantAttack {

namespace {

using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;

} // namespace

MutantAttackClearLocationSystem::MutantAttackClearLocationSystem(::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::Cooldown(), Platform::Ecs::GroupEvent::Removed)) {}

// Passes an incident placed anywhere; whether the place is the base is decided in React.
bool MutantAttackClearLocationSystem::Filter(IncidentEntity* entity) {
    return entity->hasLocation() && entity->location().Name != Plan::LocationId::None();
}

// Only the base is cleared, and other locations stay as they are. Replacing the location does not
// touch the cooldown, so this system does not trigger itself.
void MutantAttackClearLocationSystem::React(std::vector<IncidentEntity*>& entities) {
    D::Log("[MutantAttackClearLocationSystem#incident]");
    for (IncidentEntity* incident : entities)
        if (incident->location().Name.ToString() == Ecs::Databases::LocationName::Base)
            incident->ReplaceLocation(Plan::LocationId::None());
}

MutantAttackFailedReplaceMutantAttackLoseSystem::MutantAttackFailedReplaceMutantAttackLoseSystem(
    ::Shared::IncidentContextProvider& incidents, DeferredMessageContext& messages)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::IncidentState(), Platform::Ecs::GroupEvent::Added)),
      _messages(messages) {}

// The trigger is any incident state being set, so type, state and cause are all tested here. The
// result type must already be Time when the filter runs, or the failure is passed over.
bool MutantAttackFailedReplaceMutantAttackLoseSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentType() && entity->incidentType().Type == EIncidentType::MutantAttack &&
           entity->hasIncidentState() && entity->incidentState().Current == EIncidentState::Failed &&
           entity->hasIncidentResultType() && entity->incidentResultType().Value == EIncidentResultType::Time &&
           entity->hasIncidentId();
}

// Queues one message per incident and leaves the incident itself unchanged; the message names it
// by id, which is why the filter demands one.
void MutantAttackFailedReplaceMutantAttackLoseSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities)
        Ecs::Incidents::IncidentContextExtensions::EnqueueMutantAttack(_messages, incident->incidentId().Id,
                                                                       Ecs::Incidents::EMutantAttackState::Lose,
                                                                       Ecs::Incidents::EMutantAttackFailedDue::Death);
}

} // namespace Ui::MutantAttack
