/*
 * Runs a convoy from the loading of its location to its end: it prepares the quest giver, the
 * caged creatures and the gate, watches for deaths and the deadline, and reports to analytics. The
 * systems rarely call each other; they pass state through the incident entity, above all its
 * result type. A death that makes the task impossible sets FailedCondition, which brings up the
 * notice and resets the progress, and the next unload clears that result and the location's local
 * save. A passed deadline is found when the location loads and is handled there in one go.
 */
#include "progression/incidents/ConvoySystems.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "core/strategies/OperateFlags.h"
#include "core/time/Clock.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/ILocationResetProcessor.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/ConvoyPopups.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"

#include <cmath>
#include <limits>

namespace Ecs::Incidents {

namespace {

using Games::EGameOperate;
using Games::GameContextExtensions;

bool IsEscort(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::Escort;
}

// The operate type is a set of bits, so it is tested with a mask and not with equality: a type of
// 6 has the flag 2, because 6 & 2 is 2. A creature without the component has no flags.
bool HasOperate(const GameEntity& creature, EGameOperate flag) {
    return creature.hasOperate() &&
           (static_cast<std::int32_t>(creature.operate().Type) & static_cast<std::int32_t>(flag)) != 0;
}

// Built once on first use and kept until the program ends, so callers may hold the reference.
const Plan::LocationId& ConvoyLocation() {
    static const Plan::LocationId location{std::string(Ecs::Databases::LocationName::Convoy)};
    return location;
}

// The still needed count, truncated toward zero; a damaged condition never overflows it.
std::int32_t StillNeeded(const QuestEntity& condition) {
    // Progress counts from the start value: a demand of 5 with value 7 and start 4 leaves 5 - (7 -
    // 4) = 2. Missing parts count as 0, and the result is negative once more than the demand is
    // done.
    const double demand = condition.hasDemand() ? condition.demand().Value : 0.0;
    const double value = condition.hasValue() ? condition.value().Value : 0.0;
    const double start = condition.hasStartValue() ? condition.startValue().Value : 0.0;
    const double needed = std::trunc(demand - (value - start));
    if (std::isnan(needed)) return 0;
    const double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::fmin(std::fmax(needed, -limit), limit));
}

} // namespace

InitializeConvoyQuestGiverSystem::InitializeConvoyQuestGiverSystem(GameContext& game,
                                                                   ::Shared::IncidentContextProvider& incidents,
                                                                   Npc::NpcContextProvider& npcs)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc())), _incidents(incidents.Context()),
      _npcs(npcs.Context()) {}

// Creatures that already carry the Quest flag are passed over, so the giver isn't set up twice.
// One without an operate component is skipped too, as React reads that component unchecked.
bool InitializeConvoyQuestGiverSystem::Filter(GameEntity* entity) {
    return entity->hasNpc() && entity->hasOperate() && !HasOperate(*entity, EGameOperate::Quest);
}

void InitializeConvoyQuestGiverSystem::React(std::vector<GameEntity*>& entities) {
    IncidentEntity* incident = _incidents.currentIncidentEntity();
    if (incident == nullptr || !IsEscort(*incident) || !incident->hasNpc()) return;
    // The incident names its giver by id, and the spawned creatures are compared with that id.
    const Npc::NpcId& giver = incident->npc().Id;
    for (GameEntity* creature : entities) {
        if (creature->npc().Id != giver) continue;
        // The three flags are added to the present ones with OR, so whatever else the creature can
        // do is kept.
        creature->ReplaceOperate(static_cast<EGameOperate>(
            static_cast<std::int32_t>(creature->operate().Type) | static_cast<std::int32_t>(EGameOperate::Quest) |
            static_cast<std::int32_t>(EGameOperate::Incident) |
            static_cast<std::int32_t>(EGameOperate::IncidentInProgress)));
        // The creature in the scene and the character's record are separate entities in separate
        // contexts. The flags above are set even if the record is missing; only the whereabouts
        // then stay unchanged.
        NpcEntity* npc = ::GetEntityWithNpcId(_npcs, giver);
        if (npc == nullptr)
            D::Error("[InitializeConvoyQuestGiverSystem]", "No character [" + giver.ToString() + "] to post");
        else
            npc->ReplaceWhereabouts(ConvoyLocation(), std::string(Point));
        // One creature is enough: the first with the giver's id ends the search.
        return;
    }
}

// Either end of a quest counts here, completed or failed, since the claimer has to be spoken to in
// both cases.
ScientistResetQuestActionSystem::ScientistResetQuestActionSystem(Quests::QuestContextProvider& quests,
                                                                 GameContext& game,
                                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(quests.Context().CreateCollector(
          Platform::Ecs::Matcher().AnyOf({QuestComponentsLookup::Complete, QuestComponentsLookup::Fail}))),
      _game(game), _shared(shared.Context()) {}

bool ScientistResetQuestActionSystem::Filter(QuestEntity* entity) { return entity->hasQuestClaimer(); }

void ScientistResetQuestActionSystem::React(std::vector<QuestEntity*>& entities) {
    // Quests may end anywhere, but the claimers are changed only while the player's place is the
    // convoy location.
    if (Shared::SharedContextExtensions::GetPlayerLocation(_shared) != ConvoyLocation()) return;
    for (QuestEntity* quest : entities) {
        const Npc::NpcId claimer(quest->questClaimer().Value);
        // Goes through all creatures with an Npc component and sets the flag on each that matches,
        // without stopping at the first.
        for (GameEntity* creature : _game.GetGroup(GameMatcher::Npc()).GetEntities())
            if (creature->npc().Id == claimer) GameContextExtensions::SetOperate(*creature, EGameOperate::Quest, true);
    }
}

// Marks the incident as visited besides reporting the visit.
// ConvoyFailedCheckLocationVisitedSystem reads that mark after a failure, so that a convoy that
// was visited isn't also reported as missed.
void ConvoyLocationAnalyticsEnterProcessor::Build() {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy) return;
    incident->isConvoyLocationVisited(true);
    _analytics.OnConvoyLocationEnter(true);
}

EnemySpawnedPutInCageSystem::EnemySpawnedPutInCageSystem(GameContext& game, ConvoyProvider& provider)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc())), _provider(provider) {}

// Only creatures marked as quest targets go into cages. LocationLoadedConvoyInitializer starts
// that marking when the location loads.
bool EnemySpawnedPutInCageSystem::Filter(GameEntity* entity) { return entity->isQuestTarget() && entity->hasNpc(); }

void EnemySpawnedPutInCageSystem::React(std::vector<GameEntity*>& entities) {
    const std::vector<StructureEntity*> cages = _provider.Cages();
    for (GameEntity* creature : entities) {
        for (StructureEntity* cage : cages) {
            // A cage must have an active signal and be empty. Occupancy is read anew for each
            // creature, as an earlier one in this pass may have been given a cage. If none is
            // left, the creature stays as it spawned.
            if (!cage->hasSignal() || !cage->signal().IsActive() || cage->isNpcInCage()) continue;
            ConvoyHelper::SetCaptured(*creature, *cage);
            break;
        }
    }
}

// Sets up the location for a convoy in progress. The quest may come back null; the task's steps
// are then skipped, but the teams and the gate are still handled.
void LocationLoadedConvoyInitializer::OnLocationLoaded() {
    IncidentEntity* incident = _provider.GetCurrentIncident();
    if (incident == nullptr || !ConvoyProvider::IsInProgress(*incident)) return;
    const Quests::Quest* quest = SelectedQuestOrReset(_provider, _reset, *incident, LogTag);
    // With the task already done, the success display and the way to the claimer are restored on
    // loading. The checks and marking below still run in that case.
    if (incident->hasQuest() && _provider.IsIncidentReadyToComplete()) {
        _provider.DisplayIncidentSuccessHud();
        if (quest != nullptr) SetDestinationToClaimer(*quest);
    }
    if (quest != nullptr) {
        // Both checks come before any target is marked. A failed one throws, which also leaves the
        // creatures' teams and the gate below untouched, so each convoy task needs spawn data and
        // at least one condition.
        const auto convoy = incident->hasIncidentSettings() ? incident->incidentSettings().ConvoyIncident() : nullptr;
        if (convoy == nullptr || ConvoyHelper::FindSpawnData(*convoy, quest->Id) == nullptr)
            throw Platform::Exception("The convoy task [" + quest->Id.ToString() + "] has no SpawnData");
        if (quest->Conditions.empty())
            throw Platform::Exception("The convoy task [" + quest->Id.ToString() + "] has no conditions");
        ConvoyHelper::MarkQuestTargets(_game, ConvoyHelper::WantedKind(*quest));
    }
    if (_game.hasLocationCreatures()) {
        // Works on a copy and puts it back with Replace, so that systems reacting to the component
        // see one change with the finished list. A spawn without a database row keeps the team it
        // had.
        std::vector<Games::CreatureSpawn> list = _game.locationCreatures().List;
        for (Games::CreatureSpawn& spawn : list)
            if (const Npc::NpcEntry* row = _npcDatabase.FindNpc(spawn.Id)) spawn.Team = row->Team;
        _game.ReplaceLocationCreatures(std::move(list));
    }
    // The gate is optional: a location without a structure of that name is simply left without
    // this step.
    if (StructureEntity* gate = ::GetEntityWithName(_structures, std::string(ConvoyProvider::GateName)))
        gate->ReplaceSignal(1.0);
}

// Points the player's destination at the quest's claimer. An unknown claimer is a configuration
// error and throws, while a missing player is only logged.
void LocationLoadedConvoyInitializer::SetDestinationToClaimer(const Quests::Quest& quest) {
    NpcEntity* claimer = ::GetEntityWithName(_npcs.Context(), quest.Claimer);
    if (claimer == nullptr)
        throw Platform::Exception("Npc with name '" + quest.Claimer +
                                  "' was not found in NpcContext! Add to NpcLocationConfig");
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr) {
        D::Error(LogTag, "No player entity to send to the convoy's quest giver");
        return;
    }
    // A claimer without known whereabouts still becomes the destination by name, with no location
    // given.
    const Plan::LocationId location =
        claimer->hasWhereabouts() ? claimer->whereabouts().Name : Plan::LocationId::None();
    player->ReplaceDestinationAddress(location, quest.Claimer, Shared::EAddressType::Game);
}

MutantDeadCheckIncidentFailSystem::MutantDeadCheckIncidentFailSystem(GameContext& game,
                                                                     Quests::QuestContextProvider& quests,
                                                                     ConvoyProvider& provider)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Dead())), _quests(quests.Context()), _provider(provider) {}

// The player's own death is left out here, as it says nothing about how many targets remain.
bool MutantDeadCheckIncidentFailSystem::Filter(GameEntity* entity) { return entity->isDead() && !entity->isPlayer(); }

// Compares what the task still needs with the enemies still alive. Say 2 are needed: while
// GetAliveEnemyCount gives 2 the convoy goes on, and at 1 it fails.
void MutantDeadCheckIncidentFailSystem::React(std::vector<GameEntity*>& entities) {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy || !incident->hasQuest()) return;
    // Only the first condition found for the quest is looked at; further conditions have no say in
    // this failure.
    QuestEntity* condition = nullptr;
    for (QuestEntity* entity : GetEntitiesWithConditionOwner(_quests, incident->quest().Id)) {
        condition = entity;
        break;
    }
    if (condition == nullptr) return;
    const Npc::NpcId kind(condition->hasAdditionalValue() ? condition->additionalValue().Value : std::string());
    const std::int32_t needed = StillNeeded(*condition);
    // Deaths are subtracted before the check below, so several in one pass are counted together.
    // Creatures of another kind don't lower the count, and an incident without the counter isn't
    // given one.
    for (GameEntity* creature : entities) {
        if (!creature->hasNpc() || creature->npc().Id != kind || !incident->hasConvoyAliveEnemies()) continue;
        incident->ReplaceConvoyAliveEnemies(incident->convoyAliveEnemies().Count - 1);
    }
    if (_provider.GetAliveEnemyCount(kind) >= needed) return;
    // Writing the result type is what sets off ConvoyFailedConditionPopupBuilder, so it comes
    // last, with the cages already cleared.
    _provider.ClearCages();
    incident->ReplaceIncidentResultType(EIncidentResultType::FailedCondition);
}

ConvoyFailedConditionPopupBuilder::ConvoyFailedConditionPopupBuilder(::Shared::IncidentContextProvider& incidents,
                                                                     ConvoyProvider& provider,
                                                                     ConvoyLocationPopupProcessor& popups,
                                                                     ConvoyResetProcessor& reset)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::IncidentResultType())), _provider(provider),
      _popups(popups), _reset(reset) {}

bool ConvoyFailedConditionPopupBuilder::Filter(IncidentEntity* entity) {
    return entity->hasIncidentResultType() &&
           entity->incidentResultType().Value == EIncidentResultType::FailedCondition;
}

// The collected entities serve only as a trigger: the convoy is asked from the provider, and one
// notice is made however many incidents were collected.
void ConvoyFailedConditionPopupBuilder::React(std::vector<IncidentEntity*>&) {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy) return;
    // The notice reads the incident's quest for its picture, so it is built before the progress is
    // reset.
    _popups.CreatePopup(EConvoyPopupType::FailByTask);
    _reset.ResetProgress(*incident);
}

// A failure still recorded when the location loads is no new change for the collector, so the
// notice is raised from here. The progress isn't reset again on this path.
void ConvoyFailedConditionPopupBuilder::OnLocationLoaded() {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy || !incident->hasIncidentResultType() ||
        incident->incidentResultType().Value != EIncidentResultType::FailedCondition)
        return;
    _popups.CreatePopup(EConvoyPopupType::FailByTask);
}

void RemoveConvoySaveOnLocationReloadSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy || !incident->hasIncidentResultType() ||
        incident->incidentResultType().Value != EIncidentResultType::FailedCondition)
        return;
    // The failure is cleared first, even if the location turns out to be missing below, so the
    // next load doesn't show the notice again. The collectors see this change too, but their
    // filters don't accept None.
    incident->ReplaceIncidentResultType(EIncidentResultType::None);
    if (!incident->hasLocation()) {
        D::Error("[RemoveConvoySaveOnLocationReloadSystem]", "The convoy " + incident->ToString() + " has no location");
        return;
    }
    _locations.ResetLocal(incident->location().Name);
}

// Checks the deadline once per load. A convoy without a timestamp can't run out here.
void ConvoyFailByTimeSystem::OnLocationLoaded() {
    const auto [isConvoy, incident] = _provider.GetConvoyIncident();
    if (!isConvoy || !incident->hasTimestamp()) return;
    // A deadline equal to the clock has passed: 1000 fails at clock 1000, while 1000.5 holds until
    // the clock reads 1001.
    if (incident->timestamp().Value > static_cast<double>(_clock.Timestamp())) return;
    // State and result are written before the result type, on which the popup systems react, so
    // they find the incident already failed. The reset comes last because the notice still takes
    // its picture from the incident's quest.
    IncidentContextExtensions::SetIncidentState(*incident, EIncidentState::Failed);
    incident->ReplaceIncidentResult(EIncidentResult::Failed);
    incident->ReplaceIncidentResultType(EIncidentResultType::Time);
    _popups.CreatePopup(EConvoyPopupType::FailByTime);
    _reset.ResetProgress(*incident);
}

bool ConvoyAnalyticsStateListener::Accept(IncidentEntity& incident) {
    return IsEscort(incident) && incident.hasIncidentState();
}

// Only the start and a failure are reported from here; an escort in another state passes without a
// report.
void ConvoyAnalyticsStateListener::Apply(IncidentEntity& incident) {
    const EIncidentState current = incident.incidentState().Current;
    if (current == EIncidentState::Started) _analytics.OnEventStarted();
    if (current == EIncidentState::Failed) _analytics.EventEnd();
}

ConvoyFailedCheckLocationVisitedSystem::ConvoyFailedCheckLocationVisitedSystem(
    ::Shared::IncidentContextProvider& incidents, ::Ecs::Analytics::ConvoyAnalytics& analytics)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::IncidentState())), _analytics(analytics) {}

// Looks for the step from Failed to Cooldown, which comes once the failure is over. A cooldown
// reached from another state isn't a failed convoy and is left out.
bool ConvoyFailedCheckLocationVisitedSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentState() && entity->incidentState().Current == EIncidentState::Cooldown &&
           entity->incidentState().Previous == EIncidentState::Failed && IsEscort(*entity);
}

void ConvoyFailedCheckLocationVisitedSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) {
        // A failed convoy whose location was never entered is reported as not visited. The mark is
        // then cleared in either case, so the incident's next run starts unvisited.
        if (!incident->isConvoyLocationVisited()) _analytics.OnConvoyLocationEnter(false);
        incident->isConvoyLocationVisited(false);
    }
}

} // namespace Ecs::Incidents
