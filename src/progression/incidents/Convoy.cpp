/*
 * Answers questions about the current convoy incident and changes the world around it: cages,
 * gate, spawn requests, quest targets and analytics events. The provider keeps no copy of the
 * incident but looks it up at each call, so its answers follow the present state. Cages go through
 * a cycle: they are given a creature kind, receive captured creatures, and must be cleared before
 * they are given a kind again. A captured creature drops out of the count of living enemies.
 */
#include "progression/incidents/Convoy.h"

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "creatures/keys/EImmobilizedReasonType.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/keys/IIncidentSuccessHud.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "world/structures/keys/EStructureType.h"

namespace Ecs::Incidents {

using Structures::EStructureType;

IncidentEntity* ConvoyProvider::GetCurrentIncident() const { return _incidents.Context().currentIncidentEntity(); }

// The flag is true exactly when the pointer is set. An escort incident counts in each state except
// None and Cooldown, so this is wider than IsInProgress.
std::pair<bool, IncidentEntity*> ConvoyProvider::GetConvoyIncident() const {
    IncidentEntity* incident = GetCurrentIncident();
    if (incident == nullptr || !incident->hasIncidentType() || incident->incidentType().Type != EIncidentType::Escort ||
        !incident->hasIncidentState())
        return {false, nullptr};
    const EIncidentState current = incident->incidentState().Current;
    if (current == EIncidentState::Cooldown || current == EIncidentState::None) return {false, nullptr};
    return {true, incident};
}

// Also asks for the alive-enemies component, so a caller may read it after a true answer.
bool ConvoyProvider::IsInProgress(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::Escort &&
           incident.hasIncidentState() && incident.incidentState().Current == EIncidentState::InProgress &&
           incident.hasConvoyAliveEnemies();
}

// Null covers three cases: no index or quest list, an index outside the list, and a quest id the
// table lacks. SelectedQuestOrReset tells the missing index apart from the others.
const Quests::Quest* ConvoyProvider::GetSelectedQuest(const IncidentEntity& incident) const {
    if (!incident.hasQuestSelectedIndex() || !incident.hasQuests()) return nullptr;
    const std::int32_t index = incident.questSelectedIndex().Value;
    const auto& quests = incident.quests().List;
    // With three quests the indices 0 to 2 pass, while -1 and 3 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= quests.size()) return nullptr;
    return _questsDatabase.Find(quests[static_cast<std::size_t>(index)].Id);
}

// Dead creatures and those with a capturer are left out: of five of the kind, one dead and one
// caged, three count.
std::int32_t ConvoyProvider::GetAliveEnemyCount(const Npc::NpcId& kind) const {
    std::int32_t count = 0;
    for (GameEntity* creature : _game.GetGroup(GameMatcher::Npc()).GetEntities())
        if (creature->npc().Id == kind && !creature->isDead() && !creature->hasCapturer()) ++count;
    return count;
}

// Returns a list of its own, so the callers can change the cages in a loop without walking the
// index at the same time.
std::vector<StructureEntity*> ConvoyProvider::Cages() const {
    std::vector<StructureEntity*> cages;
    for (StructureEntity* cage : GetEntitiesWithStructure(_structures, EStructureType::Cage)) cages.push_back(cage);
    return cages;
}

void ConvoyProvider::SetCagesActive(std::int32_t count, const Npc::NpcId& kind) {
    for (StructureEntity* cage : Cages()) {
        // The count drops by one per cage: with a count of 2 and four cages, the first two are
        // shown and the last two hidden. Zero or less hides them all, and a count above the number
        // of cages shows every cage.
        cage->isVisible(count > 0);
        if (cage->hasCapturedNpc())
            D::Error(LogTag, "A cage already takes [" + cage->capturedNpc().Id.ToString() + "]: clear the cages first");
        // The kind is set on hidden cages too, and it replaces an earlier kind even after the
        // error above.
        cage->ReplaceCapturedNpc(kind);
        --count;
    }
}

// Undoes SetCagesActive and the cage's side of SetCaptured. The creature's own capturer and
// immobilized marks are not touched here.
void ConvoyProvider::ClearCages() {
    for (StructureEntity* cage : Cages()) {
        cage->isVisible(false);
        if (cage->hasCapturedNpc()) cage->RemoveCapturedNpc();
        if (cage->hasSignal() && cage->signal().IsActive()) cage->ReplaceSignal(0.0);
        cage->isNpcInCage(false);
    }
}

void ConvoyProvider::SetGates(bool open) {
    StructureEntity* gate = ::GetEntityWithName(_structures, std::string(GateName));
    // A location without the named gate is accepted silently.
    if (gate == nullptr) return;
    gate->ReplaceSignal(open ? 1.0 : 0.0);
}

// Goes from the incident's quest id to the quest entity, which holds the ready flag. A missing
// link on the way means not ready.
bool ConvoyProvider::IsIncidentReadyToComplete() const {
    IncidentEntity* incident = GetCurrentIncident();
    if (incident == nullptr || !incident->hasQuest()) return false;
    QuestEntity* quest = ::GetEntityWithQuestId(_quests.Context(), incident->quest().Id);
    return quest != nullptr && quest->isReadyToComplete();
}

void ConvoyProvider::DisplayIncidentSuccessHud() {
    for (IIncidentSuccessHud* hud : _huds) hud->OnIncidentComplete();
}

const Quests::Quest* SelectedQuestOrReset(ConvoyProvider& provider, ConvoyResetProcessor& reset,
                                          IncidentEntity& incident, const char* tag) {
    // No chosen task is an ordinary state, so it is neither reported nor reset.
    if (!incident.hasQuestSelectedIndex()) return nullptr;
    if (const Quests::Quest* quest = provider.GetSelectedQuest(incident)) return quest;
    // Needed for the message alone; an incident without a quest list is reported as having 0
    // quests.
    const std::size_t quests = incident.hasQuests() ? incident.quests().List.size() : 0;
    D::Error(tag, "The convoy " + incident.ToString() + " holds the task index " +
                      std::to_string(incident.questSelectedIndex().Value) + " of " + std::to_string(quests) +
                      " quests, or a task the quest table lacks: its progress is reset");
    reset.ResetProgress(incident);
    // The reset drops the index; without it the next look-up would report the same fault again.
    if (incident.hasQuestSelectedIndex()) incident.RemoveQuestSelectedIndex();
    return nullptr;
}

// Links both sides: the creature stores the cage's id as its capturer, which takes it out of
// GetAliveEnemyCount, and the cage is marked as occupied.
void ConvoyHelper::SetCaptured(GameEntity& creature, StructureEntity& cage) {
    creature.ReplaceImmobilized(Games::EImmobilizedReasonType::Captured);
    creature.ReplaceCapturer(cage.id().Value);
    cage.isNpcInCage(true);
}

// Creates no creature itself but adds requests to the location's creature list. A count of 3 adds
// three entries of one creature each, not one entry with a maximum of 3.
void ConvoyHelper::SpawnNpcs(std::int32_t count, const Npc::NpcId& kind, const std::string& group, GameContext& game,
                             const Npc::NpcDatabase& npcDatabase) {
    // Starts from the present list, because the Replace at the end would otherwise drop the spawns
    // already in it.
    std::vector<Games::CreatureSpawn> list =
        game.hasLocationCreatures() ? game.locationCreatures().List : std::vector<Games::CreatureSpawn>{};
    const Npc::NpcEntry* row = npcDatabase.FindNpc(kind);
    // Tested before the loop, so an unknown kind is reported once and not per creature; with a
    // count of zero it is not reported.
    if (row == nullptr && count > 0)
        D::Error("[ConvoyHelper]", "No creature [" + kind.ToString() + "] in the creature table: it spawns teamless");
    for (std::int32_t i = 0; i < count; ++i) {
        Games::CreatureSpawn spawn;
        spawn.Id = kind;
        if (row != nullptr) spawn.Team = row->Team;
        spawn.Maximum = 1;
        spawn.Available = 1;
        spawn.Group = group;
        list.push_back(spawn);
    }
    game.ReplaceLocationCreatures(std::move(list));
}

// The result points into the convoy's own list, so it must not be kept beyond a change to that
// list. The first entry for the task wins.
const SpawnData* ConvoyHelper::FindSpawnData(const ConvoyIncidentEntry& convoy, const Quests::QuestId& task) {
    for (const SpawnData& spawn : convoy.SpawnData)
        if (spawn.Id == task) return &spawn;
    return nullptr;
}

// The first condition alone decides, through its additional value; further conditions are ignored,
// and a quest without conditions gives None.
Npc::NpcId ConvoyHelper::WantedKind(const Quests::Quest& quest) {
    if (quest.Conditions.empty()) return Npc::NpcId::None();
    return Npc::NpcId(quest.Conditions.front().AdditionalValue);
}

// Reaches the creatures that exist at the call, so those spawned afterwards need another call.
// Unlike GetAliveEnemyCount it takes in dead and captured ones, and it clears no earlier mark.
void ConvoyHelper::MarkQuestTargets(GameContext& game, const Npc::NpcId& kind) {
    for (GameEntity* creature : game.GetGroup(GameMatcher::Npc()).GetEntities())
        if (creature->npc().Id == kind) creature->isQuestTarget(true);
}

} // namespace Ecs::Incidents

namespace Ecs::Analytics {

void ConvoyAnalytics::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create(EventName).SubEvent(SubEventName).SetParameter(parameter, value).Flush();
}

void ConvoyAnalytics::OnEventStarted() {
    // Counted before the total is read, so the event includes itself: after four earlier starts it
    // carries 5.
    _statistics.IncrementValue(CounterKey, 1.0);
    const std::int32_t counter = ::Ecs::Analytics::WholeTotal(_statistics.GetEntry(CounterKey).Total);
    _analytics.Create(EventName).SubEvent(SubEventName).SetParameter("EventCounter", counter).Flush();
}

void ConvoyAnalytics::OnConvoyLocationEnter(bool hasPlayerCome) { Send("PlayerCome", hasPlayerCome ? "Yes" : "No"); }

void ConvoyAnalytics::OnQuestAccept(const std::string& id) { Send("QuestAccept", id); }

void ConvoyAnalytics::OnQuestDone(const std::string& id) { Send("QuestDone", id); }

void ConvoyAnalytics::LoseResult(::Ecs::Incidents::EIncidentResultType type) {
    using ::Ecs::Incidents::EIncidentResultType;
    switch (type) {
    case EIncidentResultType::Exit:
        Send("LoseResult", "Leave");
        return;
    case EIncidentResultType::Death:
        Send("LoseResult", "Death");
        return;
    case EIncidentResultType::FailedCondition:
        Send("LoseResult", "Lose");
        return;
    // These two results send no event.
    case EIncidentResultType::None:
    case EIncidentResultType::Time:
        return;
    }
}

void ConvoyAnalytics::EventEnd() { Send("EventEnd", "EventEnd"); }

} // namespace Ecs::Analytics

namespace Ecs::Incidents {} // namespace Ecs::Incidents
