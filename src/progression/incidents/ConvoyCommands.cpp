/*
 * The builder step marks wanted creatures as they are built in a convoy scene, and the command
 * writes a death result on the incident when the player gives up. Both get the incident from
 * ConvoyProvider and do nothing until a task has been chosen.
 */
#include "progression/incidents/ConvoyCommands.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/Exception.h"
#include "progression/incidents/Convoy.h"
#include "progression/quests/Quest.h"

namespace Ecs::Npc {

void ConvoyBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy || !incident->hasQuestSelectedIndex()) return;
    if (!_quest.has_value()) {
        const Quests::Quest* quest = Incidents::SelectedQuestOrReset(_provider, _reset, *incident, LogTag);
        // A task that could not be found was reset: nothing to mark, and nothing kept for later.
        if (quest == nullptr) return;
        // Only a found quest is stored, so the double dereference below never meets a null
        // pointer.
        _quest = quest;
    }
    const Quests::Quest& quest = **_quest;
    if (quest.Conditions.empty())
        throw Platform::Exception("The convoy task [" + quest.Id.ToString() + "] has no conditions");
    // Sets the flag both ways: a creature of another kind has it cleared.
    agent.isQuestTarget(entry.Id.Value() == quest.Conditions.front().AdditionalValue);
}

} // namespace Ecs::Npc

namespace Ecs::Incidents {

bool ConvoyGiveUpCommand::Accept(GameEntity&) { return _provider.IsConvoyIncident(); }

void ConvoyGiveUpCommand::Apply(GameEntity&) {
    // This look-up does not check that the incident is an escort; that test is in Accept, which
    // has to be asked first.
    IncidentEntity* incident = _provider.GetCurrentIncident();
    if (incident == nullptr || !incident->hasQuest() || !incident->hasQuestSelectedIndex()) return;
    incident->ReplaceIncidentResultType(EIncidentResultType::Death);
}

} // namespace Ecs::Incidents
