/*
 * Carries out what happens to a mutant attack when a screen or a location load calls for it. The
 * strategy works directly on the incident: it switches the base's attack mode, hands the incident
 * to the defence, win or loss class, and reports a defence or a win to analytics. The load handler
 * mostly works through deferred messages: it reads the current incident's components, picks the
 * stage the attack has reached and queues a message for it. Both share the incident context and
 * the same toggle, and the incident's result type links a loss to the handler's time check.
 */
#include "ui/events/mutants/MutantAttackPanelStrategy.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/MutantAttack.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/logging/D.h"
#include "ui/events/mutants/ChestItemsCollector.h"
#include "ui/events/mutants/MutantAttackOutcomes.h"
#include "ui/events/mutants/MutantAttackToggle.h"

#include <string>

namespace Ui::MutantAttack {

namespace {

using Ecs::Incidents::EIncidentResult;
using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Ecs::Incidents::EMutantAttackFailedDue;
using Ecs::Incidents::EMutantAttackState;
using X = Ecs::Incidents::IncidentContextExtensions;

// An incident without an id gives an empty string, so the analytics call in OnDefense never reads
// a missing component.
std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

bool IsAttack(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::MutantAttack;
}

} // namespace

MutantAttackPanelStrategy::MutantAttackPanelStrategy(const MutantAttackPanelStrategyNeeds& needs,
                                                     ::Shared::IncidentContextProvider& incidents)
    : Keeps(needs), _incidents(incidents.Context()) {}

void MutantAttackPanelStrategy::OnDefense(IncidentEntity& incident) {
    _toggle.Toggle(true);
    _defense.OnDefense(incident);
    _analytics.OnDefenseStart(IdOf(incident));
}

void MutantAttackPanelStrategy::OnWin(IncidentEntity& incident) {
    _toggle.Toggle(false);
    _win.OnWin(incident);
    _analytics.OnSuccess();
}

void MutantAttackPanelStrategy::OnLose(IncidentEntity& incident, EIncidentResultType loseType,
                                       std::span<const Blueprints::Ingredient> loses) {
    // State, result and result type are written before the loss class runs. Its declaration says
    // it ends by leaving the incident without a result type, so writing the type after that call
    // would put it back, and with Time the next load could report the same loss again.
    X::SetIncidentState(incident, EIncidentState::Failed);
    incident.ReplaceIncidentResult(EIncidentResult::Failed);
    incident.ReplaceIncidentResultType(loseType);
    _chests.RemoveChestItems(loses);
    _toggle.Toggle(false);
    _lose.OnLose(incident);
}

IncidentEntity* MutantAttackPanelStrategy::FindIncident(const Ecs::Incidents::IncidentId& id) const {
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents, id);
    if (incident == nullptr)
        D::Error("[MutantAttackPanelStrategy]",
                 "The mutant attack [" + id.Value() + "] no longer exists: its outcome is skipped");
    return incident;
}

MutantAttackLocationLoadHandler::MutantAttackLocationLoadHandler(const MutantAttackLocationLoadHandlerNeeds& needs,
                                                                 ::Shared::IncidentContextProvider& incidents,
                                                                 Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _incidents(incidents.Context()), _quests(quests.Context()) {}

void MutantAttackLocationLoadHandler::OnLocationLoaded() {
    IncidentEntity* current = _incidents.currentIncidentEntity();
    // With no current incident the handler stops here, and the time check does not run either.
    if (current == nullptr) return;
    // The state is read only after its presence is checked. A current incident of another type, or
    // an attack in any state but InProgress, goes to CheckTime.
    const bool running = IsAttack(*current) && current->hasIncidentState() &&
                         current->incidentState().Current == EIncidentState::InProgress;
    if (running)
        OnRunningAttack(*current);
    else
        CheckTime();
}

void MutantAttackLocationLoadHandler::CheckTime() {
    // The first attack that ran out of time while the player was away, reported once.
    for (IncidentEntity* incident : GetEntitiesWithIncidentResultType(_incidents, EIncidentResultType::Time)) {
        // The index is keyed by result type alone, so it can also return incidents that are not
        // attacks.
        if (!IsAttack(*incident) || !incident->hasIncidentId()) continue;
        X::EnqueueMutantAttack(_messages, incident->incidentId().Id, EMutantAttackState::Lose,
                               EMutantAttackFailedDue::Time);
        // One message per load: with two timed-out attacks, the second keeps its Time type and can
        // be found on a later load.
        return;
    }
}

// The components tell the stage. No groups means the defence has not begun, so it is offered;
// groups with an open quest mean it is under way; groups with a quest that is ready, complete or
// no longer found mean a win.
void MutantAttackLocationLoadHandler::OnRunningAttack(IncidentEntity& incident) {
    if (!incident.hasIncidentId()) return;
    const Ecs::Incidents::IncidentId id = incident.incidentId().Id;
    if (!incident.hasMutantAttackGroups()) {
        X::EnqueueMutantAttack(_messages, id, EMutantAttackState::Defense, EMutantAttackFailedDue::None);
        return;
    }
    // Groups without a quest component give no way to judge progress, so nothing is queued.
    if (!incident.hasQuest()) return;
    const QuestEntity* quest = GetEntityWithQuestId(_quests, incident.quest().Id);
    if (quest != nullptr && !quest->isReadyToComplete() && !quest->isComplete()) {
        // The defence goes on after a reload: the spawns come back from the saves.
        _toggle.Toggle(true);
        return;
    }
    X::EnqueueMutantAttack(_messages, id, EMutantAttackState::Win, EMutantAttackFailedDue::None);
}

} // namespace Ui::MutantAttack
