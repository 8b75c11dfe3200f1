#include "progression/incidents/NestIncident.h"

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"

#include <vector>

namespace Ecs::Incidents {

namespace {

using DeferredMessage::EDeferredMessageType;
using Games::CreatureSpawn;

bool Is(const IncidentEntity& incident, EIncidentType type) {
    return incident.hasIncidentType() && incident.incidentType().Type == type;
}

bool Arrived(const IncidentEntity& incident) {
    if (!incident.hasIncidentState()) return false;
    const auto& state = incident.incidentState();
    return state.Current == EIncidentState::InProgress &&
           (state.Previous == EIncidentState::Started || state.Previous == EIncidentState::Dropped);
}

void Fill(DeferredMessageEntity& message, const IncidentEntity& incident, const std::string& node) {
    message.AddDialogueData(incident.incidentDialogue().Id, node);
    message.AddWindowType(::Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    message.isSelfSufficient(true);
}

} // namespace

bool StartNestIncidentListener::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest) && incident.hasIncidentState() &&
           incident.incidentState().Current == EIncidentState::InProgress;
}

void StartNestIncidentListener::Apply(IncidentEntity& incident) {
    auto nest = incident.hasIncidentSettings() ? incident.incidentSettings().Nest() : nullptr;
    if (nest == nullptr) {
        D::Error("[StartNestIncidentListener]", "The nest " + incident.ToString() + " has no nest settings");
        return;
    }
    std::vector<CreatureSpawn> list =
        _game.hasLocationCreatures() ? _game.locationCreatures().List : std::vector<CreatureSpawn>{};
    for (const NestEntrySettings& entry : nest->Npcs) {
        const Npc::NpcEntry* row = _npcs.FindNpc(entry.Id);
        if (row == nullptr) {
            D::Error("[StartNestIncidentListener]", "No creature [" + entry.Id.ToString() + "]: it is left out");
            continue;
        }
        CreatureSpawn spawn;
        spawn.Id = entry.Id;
        spawn.Team = row->Team;
        spawn.Maximum = entry.Count;
        spawn.Available = entry.Count;
        spawn.Group = entry.Group;
        list.push_back(std::move(spawn));
    }
    _game.ReplaceLocationCreatures(std::move(list));
}

bool ShowStartNpcDialogueListener::Accept(IncidentEntity& incident) {
    return incident.hasIncidentDialogue() && Arrived(incident);
}

void ShowStartNpcDialogueListener::Apply(IncidentEntity& incident) {
    DeferredMessageEntity* message = nullptr;
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(_messages, EDeferredMessageType::Dialogue,
                                                                      message, true))
        return;
    Fill(*message, incident, incident.incidentDialogue().StartNode);
}

bool ShowEndNpcDialogueListener::Accept(IncidentEntity& incident) {
    return incident.hasIncidentDialogue() && incident.hasIncidentState() &&
           incident.incidentState().Current == EIncidentState::Success;
}

void ShowEndNpcDialogueListener::Apply(IncidentEntity& incident) {
    DeferredMessageEntity* message = nullptr;
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueueFirst(_messages, EDeferredMessageType::Dialogue,
                                                                           message, true))
        return;
    Fill(*message, incident, incident.incidentDialogue().EndNode);
}

} // namespace Ecs::Incidents
