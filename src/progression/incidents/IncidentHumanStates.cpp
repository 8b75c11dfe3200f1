/*
 * Answers the player who talks to the character of the current incident. Enter reads the
 * incident's state and hands the incident to the strategy, whose commands each accept one incident
 * type. The attack and nest commands always answer with a spoken line, while the convoy command
 * either speaks or opens the convoy window. The lines go through IncidentSpeaker, which finds the
 * speaking creature by the incident's npc id.
 */
#include "progression/incidents/IncidentHumanStates.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentWindows.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ecs::Incidents {

namespace {

bool Is(const IncidentEntity& incident, EIncidentType type) {
    return incident.hasIncidentType() && incident.incidentType().Type == type;
}

// An incident without a state component reads as None, so Enter still passes it on instead of
// ignoring it.
EIncidentState CurrentOf(const IncidentEntity& incident) {
    return incident.hasIncidentState() ? incident.incidentState().Current : EIncidentState::None;
}

} // namespace

void IncidentInProgressHumanState::Enter(GameEntity&, CommandEntity&) {
    IncidentEntity* incident = _incidents.currentIncidentEntity();
    if (incident == nullptr) return;
    switch (CurrentOf(*incident)) {
    case EIncidentState::None:
    case EIncidentState::InProgress:
    case EIncidentState::Success:
    case EIncidentState::Cooldown:
        _strategy.Execute(*incident);
        break;
    default:
        break;
    }
}

void IncidentSpeaker::Say(GameContext& game, const IncidentEntity& incident, const std::string& key) {
    if (!incident.hasNpc()) {
        D::Error("[IncidentSpeaker]",
                 "The incident " + incident.ToString() + " has no character: [" + key + "] is not said");
        return;
    }
    // Several creatures may share the npc id; the first in the index speaks. The count test must
    // come before begin() is dereferenced.
    const auto& speakers = ::GetEntitiesWithNpc(game, incident.npc().Id);
    if (speakers.Count() == 0) {
        D::Error("[IncidentSpeaker]", "No creature [" + incident.npc().Id.ToString() + "] to say [" + key + "]");
        return;
    }
    Games::GameContextExtensions::Speak(**speakers.begin(), Games::EMessageType::Info, key, false, Duration);
}

bool MutantAttackInProgressStateCommand::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::MutantAttack);
}

void MutantAttackInProgressStateCommand::Apply(IncidentEntity& incident) {
    // The same line is said whatever the state.
    IncidentSpeaker::Say(_game, incident, Finish);
}

bool NestInProgressHumanStateStateCommand::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest);
}

void NestInProgressHumanStateStateCommand::Apply(IncidentEntity& incident) {
    const EIncidentState state = CurrentOf(incident);
    // None is not over here, so a nest in that state answers Busy; the convoy command treats None
    // like a finished incident.
    const bool over = state == EIncidentState::Success || state == EIncidentState::Cooldown;
    IncidentSpeaker::Say(_game, incident, over ? SeeYouLater : Busy);
}

bool ConvoyInProgressHumanStateStateCommand::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Escort);
}

void ConvoyInProgressHumanStateStateCommand::Apply(IncidentEntity& incident) {
    const EIncidentState state = CurrentOf(incident);
    if (state == EIncidentState::Success || state == EIncidentState::Cooldown || state == EIncidentState::None) {
        IncidentSpeaker::Say(_game, incident, NestInProgressHumanStateStateCommand::SeeYouLater);
        return;
    }
    // A quest id that no longer finds an entity gives null, the same as having no quest, and leads
    // to the Start panel. A quest that is found but not ready stops below with the Busy line.
    QuestEntity* quest = incident.hasQuest() ? ::GetEntityWithQuestId(_quests, incident.quest().Id) : nullptr;
    if (quest != nullptr && !quest->isReadyToComplete()) {
        IncidentSpeaker::Say(_game, incident, NestInProgressHumanStateStateCommand::Busy);
        return;
    }
    // The quest is now either null or ready to complete, which is why PanelFor can decide on null
    // alone. Calling it with an unready quest would also give Reward.
    const EConvoyPanelUiState panel = PanelFor(quest);
    // The pair must keep the type of ConvoyWindowArgument, which the window takes on opening. It
    // carries a pointer to the incident, not a copy.
    _windows.OpenWindow<ConvoyWindow, std::pair<EConvoyPanelUiState, IncidentEntity*>>(
        std::make_pair(panel, &incident), Tarvesk::Windows::EOpenWindowType::Default);
}

EConvoyPanelUiState ConvoyInProgressHumanStateStateCommand::PanelFor(const QuestEntity* quest) {
    return quest != nullptr ? EConvoyPanelUiState::Reward : EConvoyPanelUiState::Start;
}

} // namespace Ecs::Incidents
