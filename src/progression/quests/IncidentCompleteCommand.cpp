#include "progression/quests/IncidentCompleteCommand.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestEntity.h"

namespace Ecs::Incidents {

namespace {

// Every call is a state change for the incident's listeners, even to the state it is in.
void SetIncidentState(IncidentEntity& incident, EIncidentState state) {
    const EIncidentState previous =
        incident.hasIncidentState() ? incident.incidentState().Current : EIncidentState::None;
    incident.ReplaceIncidentState(previous, state);
}

} // namespace

IncidentCompleteCommand::IncidentCompleteCommand(::Shared::IncidentContextProvider& incidents)
    : _incidents(incidents.Context()) {}

IncidentEntity* IncidentCompleteCommand::Find(const QuestEntity& quest) const {
    if (!quest.hasQuestType() || quest.questType().Type != ::Ecs::Quests::EQuestType::Incident || !quest.hasIncident())
        return nullptr;
    return GetEntityWithIncidentId(_incidents, quest.incident().Id);
}

bool IncidentCompleteCommand::Accept(QuestEntity& quest) {
    const IncidentEntity* incident = Find(quest);
    if (incident == nullptr || !incident->hasIncidentType()) return false;
    const EIncidentType type = incident->incidentType().Type;
    return type != EIncidentType::Escort && type != EIncidentType::MutantAttack;
}

void IncidentCompleteCommand::Apply(QuestEntity& quest) {
    IncidentEntity* incident = Find(quest);
    if (incident == nullptr) return;
    // The state, then the result, as every success of an incident is set.
    SetIncidentState(*incident, EIncidentState::Success);
    incident->ReplaceIncidentResult(EIncidentResult::Success);
}

} // namespace Ecs::Incidents
