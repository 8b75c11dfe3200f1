/*
 * Drives an incident's life as components on shared entities that independent systems read and
 * rewrite. An active incident whose conditions hold is started with a deadline; entering its
 * location puts it in progress, and the deadline or other code ends it. The state changes are
 * collected and handed to the listeners, one of which turns an ended incident into a cooling one
 * that carries the id of its successor. A per-run system waits for that cooldown and flags the
 * successor active, which closes the loop. The order of writes matters, because leaving a group,
 * clearing a flag and setting it again are what the next system reacts to.
 */
#include "progression/incidents/IncidentLifecycle.h"

#include "core/time/Clock.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Incident/IncidentComponentsLookup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/ILocationResetProcessor.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/quests/saves/IQuestResetProcessor.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "services/settings/GameSettings.h"
#include "startup/scenes/SceneNames.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Ecs::Incidents {

namespace {

using X = IncidentContextExtensions;

// Serves the log messages: an entity without an id yields an empty string, so the message can
// still be built.
std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

// An incident without a type matches nothing, so it takes the default paths: it is not spared as a
// convoy and gets the ordinary cooldown.
bool Is(const IncidentEntity& incident, EIncidentType type) {
    return incident.hasIncidentType() && incident.incidentType().Type == type;
}

// A missing state reads as None, which lets an incident that has never run pass the start check in
// Activate.
EIncidentState CurrentOf(const IncidentEntity& incident) {
    return incident.hasIncidentState() ? incident.incidentState().Current : EIncidentState::None;
}

// The shared map entry of the incident's location; an incident that has none (an empty location,
// one the map lacks) is logged once with both names.
MapEntity* MapEntryOf(MapContext& map, const IncidentEntity& incident, const char* tag) {
    // Kept as text because the error below prints it. An empty name is not looked up, so null
    // covers both cases and callers need a single test.
    const std::string location = incident.hasLocation() ? incident.location().Name.ToString() : std::string();
    MapEntity* entry = location.empty() ? nullptr : ::GetEntityWithName(map, location);
    if (entry == nullptr)
        D::Error(tag, "The incident [" + IdOf(incident) + "] has no map entry for its location [" + location +
                          "]: its map steps are skipped");
    return entry;
}

} // namespace

// Writes the deadline and start time before the state, so Started never stands beside the deadline
// of an earlier run. With a duration of 600 and a march of 120, a mutant attack started at 1000
// gets the deadline 1720; another type gets 1600.
void StartIncidentProcessor::OnStart(IncidentEntity& incident) {
    double length = incident.hasDuration() ? static_cast<double>(incident.duration().Value) : 0.0;
    if (Is(incident, EIncidentType::MutantAttack) && incident.hasIncidentSettings()) {
        if (auto attack = incident.incidentSettings().MutantAttack()) length += attack->MoveToBaseDuration;
    }
    incident.ReplaceTimestamp(_clock.RealtimeTimestamp() + length);
    // The start time leaves the march out. NextIncidentDefaultListener later adds the plain
    // duration to it, and that listener does not take mutant attacks.
    incident.ReplaceStartTime(_clock.Timestamp());
    X::SetIncidentState(incident, EIncidentState::Started);
    // Wipes the result of an earlier run. A leftover Failed would make ResetDefaultIncidentCommand
    // refuse the incident when the player leaves it.
    incident.ReplaceIncidentResult(EIncidentResult::None);
    _saves.Save(false);
}

ActivateIncidentsSystem::ActivateIncidentsSystem(const ActivateIncidentsSystemNeeds& needs,
                                                 ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::Active(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _incidents(incidents.Context()) {}

bool ActivateIncidentsSystem::ConditionsHold(const IncidentEntity& incident,
                                             const Zelk::Statistics::IStatistics& statistics) {
    if (!incident.hasConditions()) return true;
    // Reaching the count is enough: with a count of 3, a total of 2 keeps the incident waiting and
    // a total of 3 lets it pass.
    for (const IncidentCondition& condition : incident.conditions().List) {
        // A key never counted reads 0: a positive count keeps the incident waiting.
        if (statistics.GetEntry(condition.Key).Total < static_cast<double>(condition.Count)) return false;
    }
    return true;
}

// The flag is tested again when the collected entities are handled, so an incident deactivated in
// between is left out.
bool ActivateIncidentsSystem::Filter(IncidentEntity* entity) { return entity->hasIncidentId() && entity->isActive(); }

void ActivateIncidentsSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) Activate(*incident);
}

// Gives a second chance to incidents that React passed over: one whose conditions did not hold
// keeps its flag, and no new Added event comes for it while the flag stays set.
void ActivateIncidentsSystem::OnMapInitialized() {
    const auto matcher =
        Platform::Ecs::Matcher().AllOf({IncidentComponentsLookup::IncidentId, IncidentComponentsLookup::Active});
    for (IncidentEntity* incident : _incidents.GetGroup(matcher).GetEntities()) Activate(*incident);
}

void ActivateIncidentsSystem::Activate(IncidentEntity& incident) {
    // Both React and OnMapInitialized can bring the same incident here. Without this test, a
    // running one would get a fresh deadline whenever the map initializes.
    if (CurrentOf(incident) != EIncidentState::None) return;
    if (!ConditionsHold(incident, _statistics)) return;
    _start.OnStart(incident);
    _saves.Save(false);
}

StartIncidentSystem::StartIncidentSystem(::Shared::IncidentContextProvider& incidents,
                                         ::Shared::SharedContextProvider& shared, ::Shared::MapContextProvider& map)
    : _incidents(incidents.Context()), _shared(shared.Context()), _map(map.Context()) {}

// Follows the player's location to its map entry, from there to the incident id the entry holds,
// and then to the incident. A location without an incident is an ordinary case, so a failed step
// ends quietly.
void StartIncidentSystem::Start() {
    MapEntity* place =
        ::GetEntityWithName(_map, Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared).ToString());
    if (place == nullptr || !place->hasIncident()) return;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents, place->incident().Id);
    if (incident == nullptr) return;
    // Just the state changes here, so a dropped incident goes on with the deadline it already had.
    // Other states, such as Cooldown, are left as they are.
    const EIncidentState state = CurrentOf(*incident);
    if (state == EIncidentState::Started || state == EIncidentState::Dropped)
        X::SetIncidentState(*incident, EIncidentState::InProgress);
}

FailIncidentSystem::FailIncidentSystem(const FailIncidentSystemNeeds& needs,
                                       ::Shared::IncidentContextProvider& incidents,
                                       ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()),
      _group(incidents.Context().GetGroup(Platform::Ecs::Matcher().AllOf(
          {IncidentComponentsLookup::IncidentId, IncidentComponentsLookup::Timestamp}))) {}

void FailIncidentSystem::Execute() {
    if (!_ready) return;
    // The loop runs over a copy in a reused buffer; the guard below empties it on leaving the
    // function, also by an exception, so no entity pointers are kept until the next run.
    _group.GetEntities(_buffer);
    struct Clear {
        std::vector<IncidentEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    const Plan::LocationId player = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared);
    for (IncidentEntity* incident : _buffer) {
        // The timestamp component outlives the run, so a cooling incident still carries its old,
        // passed deadline.
        if (incident->hasCooldown()) continue;
        // The deadline itself counts as passed: with a deadline of 500, the incident is skipped at
        // 499 and goes on to the checks below at 500.
        if (incident->timestamp().Value > static_cast<double>(_clock.Timestamp())) continue;
        if (!incident->hasIncidentState() || !incident->incidentState().IsActive()) continue;
        // The exemption needs the player inside the convoy's own location. On the world map, or in
        // another location, an overdue convoy fails here like the rest.
        if (Is(*incident, EIncidentType::Escort) && player.ToString() != Ecs::Databases::LocationName::Map &&
            incident->hasLocation() && incident->location().Name == player)
            continue;
        // OnChangeIncidentStateSystem handles the change in its own run, by which time the result
        // and its type below are set as well.
        X::SetIncidentState(*incident, EIncidentState::Failed);
        incident->ReplaceIncidentResult(EIncidentResult::Failed);
        incident->ReplaceIncidentResultType(EIncidentResultType::Time);
    }
}

NextIncidentDefaultListener::NextIncidentDefaultListener(const NextIncidentDefaultListenerNeeds& needs,
                                                         ::Shared::MapContextProvider& map)
    : Keeps(needs), _map(map.Context()) {}

bool NextIncidentDefaultListener::Accept(IncidentEntity& incident) {
    const EIncidentState state = CurrentOf(incident);
    return (state == EIncidentState::Success || state == EIncidentState::Failed) &&
           !Is(incident, EIncidentType::MutantAttack);
}

// Turns an ended incident into a cooling one. Setting both the cooldown and the next id is what
// brings it into the group of ActivateNextIncidentSystem.
void NextIncidentDefaultListener::Apply(IncidentEntity& incident) {
    // Read first, because the state is overwritten with Cooldown further down.
    const bool success = CurrentOf(incident) == EIncidentState::Success;
    // Stays at its defaults when the incident names no follow-up for this outcome.
    NextIncidentCondition next;
    if (success && incident.hasOnSuccessIncident()) next = incident.onSuccessIncident().Value;
    if (!success && incident.hasOnFailedIncident()) next = incident.onFailedIncident().Value;
    // After a failure the cooldown runs from the planned end of the run, however late the failure
    // was noticed. All in 64 bits: a far start time and a long cooldown must not wrap.
    std::int64_t end = 0;
    if (success) {
        end = _clock.Timestamp() + static_cast<std::int64_t>(next.Cooldown);
    } else {
        // A start at 1000, a duration of 600 and a cooldown of 300 end at 1900. If the failure is
        // noticed at 2500, the cooldown is already over and the next incident can follow at once.
        // Without a start time, the current time stands in; a fraction of a second in the duration
        // is cut off.
        const std::int64_t start = incident.hasStartTime() ? incident.startTime().Timestamp : _clock.Timestamp();
        const double duration = incident.hasDuration() ? std::trunc(static_cast<double>(incident.duration().Value)) : 0;
        end = start + static_cast<std::int64_t>(duration) + static_cast<std::int64_t>(next.Cooldown);
    }
    MapEntity* entry = MapEntryOf(_map, incident, "[NextIncidentDefaultListener]");
    if (entry != nullptr && entry->hasIncident()) entry->RemoveIncident();
    incident.ReplaceCooldown(end);
    incident.ReplaceNextIncident(next.Id);
    X::SetIncidentState(incident, EIncidentState::Cooldown);
    // Without clearing the flag, setting it again for an incident that follows itself would not
    // count as an addition.
    incident.isActive(false);
    // The map steps are optional: an incident without an entry has been logged and still cools
    // down.
    if (entry != nullptr) {
        entry->ReplaceNextPreset(incident.hasDefaultPreset() ? incident.defaultPreset().Value : std::string());
        entry->ReplaceTimerTimestamp(0);
    }
    _saves.Save(false);
}

ActivateNextIncidentSystem::ActivateNextIncidentSystem(const ActivateNextIncidentSystemNeeds& needs,
                                                       ::Shared::IncidentContextProvider& incidents)
    : Keeps(needs), _incidents(incidents.Context()),
      _group(incidents.Context().GetGroup(Platform::Ecs::Matcher().AllOf(
          {IncidentComponentsLookup::Cooldown, IncidentComponentsLookup::NextIncident}))) {}

void ActivateNextIncidentSystem::Execute() {
    if (!_ready) return;
    // Iterates a copy, because removing the cooldown below takes the incident out of this group
    // during the loop.
    _group.GetEntities(_buffer);
    struct Clear {
        std::vector<IncidentEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    for (IncidentEntity* incident : _buffer) {
        // The end time itself is enough: a cooldown until 1900 is over at 1900.
        if (_clock.Timestamp() < incident->cooldown().Value) continue;
        // A mutant attack that ended by time keeps its cooldown and next id, so it stays in the
        // group and is looked at again on later runs.
        if (Is(*incident, EIncidentType::MutantAttack) && incident->hasIncidentResultType() &&
            incident->incidentResultType().Value == EIncidentResultType::Time)
            continue;
        // Back to None, since Activate refuses an incident in another state and this one may come
        // round again.
        X::SetIncidentState(*incident, EIncidentState::None);
        incident->isActive(false);
        incident->RemoveCooldown();
        // Copied out before the component that holds it is removed.
        const IncidentId nextId = incident->nextIncident().Value;
        incident->RemoveNextIncident();
        // The empty id ends a chain; an id no row has (the content changed) activates nothing.
        if (nextId == IncidentId::None()) continue;
        IncidentEntity* next = GetEntityWithIncidentId(_incidents, nextId);
        // The cooldown and the next id are already gone, so this is reported once and not on each
        // run.
        if (next == nullptr) {
            D::Error("[ActivateNextIncidentSystem]", "The incident [" + IdOf(*incident) +
                                                         "] names the next incident [" + nextId.Value() +
                                                         "], which no row holds: nothing is activated");
            continue;
        }
        // Cleared above when it follows itself: set again it counts as newly added.
        next->isActive(true);
    }
}

ResetIncidentIfLeaveSystem::ResetIncidentIfLeaveSystem(const ResetIncidentIfLeaveSystemNeeds& needs,
                                                       ::Shared::IncidentContextProvider& incidents,
                                                       ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _incidents(incidents.Context()), _shared(shared.Context()) {}

void ResetIncidentIfLeaveSystem::Initialize() {
    const Plan::LocationId player = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared);
    // Gathered first and reset afterwards: a reset can set the state to Dropped, which changes the
    // very index the loop above reads.
    std::vector<IncidentEntity*> left;
    for (IncidentEntity* incident : GetEntitiesWithIncidentState(_incidents, EIncidentState::InProgress)) {
        if (!incident->isDroppable()) continue;
        // An incident without a location cannot match the player's, so it counts as left.
        if (incident->hasLocation() && incident->location().Name == player) continue;
        left.push_back(incident);
    }
    for (IncidentEntity* incident : left) _strategy.Execute(*incident);
}

bool ResetConvoyFailedIncidentCommand::Accept(IncidentEntity& incident) { return Is(incident, EIncidentType::Escort); }

void ResetConvoyFailedIncidentCommand::Apply(IncidentEntity& incident) {
    if (incident.hasLocation()) _locations.ResetLocal(incident.location().Name);
    _convoy.ResetProgress(incident);
}

void ConvoyResetProcessor::ResetProgress(IncidentEntity& incident) {
    if (incident.hasQuest()) {
        // Looked up before the component goes, as the id is read from it. When the quest is then
        // marked failed, the incident no longer refers to it.
        QuestEntity* quest = ::GetEntityWithQuestId(_quests, incident.quest().Id);
        incident.RemoveQuest();
        if (quest != nullptr) quest->isFail(true);
    }
    if (incident.hasQuestSelectedIndex()) incident.RemoveQuestSelectedIndex();
    if (incident.hasConvoyAliveEnemies()) incident.RemoveConvoyAliveEnemies();
    if (StructureEntity* gate = ::GetEntityWithName(_structures, std::string(Trade::StructureKeys::MainGate)))
        gate->ReplaceSignal(0.0);
}

// Leaves convoys to ResetConvoyFailedIncidentCommand, so the two commands do not both take one
// incident. A missing result counts as not failed.
bool ResetDefaultIncidentCommand::Accept(IncidentEntity& incident) {
    if (Is(incident, EIncidentType::Escort)) return false;
    return !incident.hasIncidentResult() || incident.incidentResult().Value != EIncidentResult::Failed;
}

void ResetDefaultIncidentCommand::Apply(IncidentEntity& incident) {
    // Dropped is a state StartIncidentSystem accepts, so entering the location again resumes the
    // incident.
    X::SetIncidentState(incident, EIncidentState::Dropped);
    if (incident.hasLocation()) _locations.ResetLocal(incident.location().Name);
    // The quest is reset but stays attached, unlike a convoy's, which is removed from its
    // incident.
    if (incident.hasQuest()) _quests.Reset(incident.quest().Id);
}

RemoveIncidentSystem::RemoveIncidentSystem(::Shared::IncidentContextProvider& incidents,
                                           ::Shared::MapContextProvider& map)
    : _incidents(incidents.Context()), _map(map.Context()) {}

// Acts while the scene is about to unload and ignores the other scene states.
void RemoveIncidentSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    const auto matcher = Platform::Ecs::Matcher().AllOf({IncidentComponentsLookup::IncidentState});
    for (IncidentEntity* incident : _incidents.GetGroup(matcher).GetEntities()) {
        if (!incident->hasLocation() || incident->location().Name == Plan::LocationId::None()) continue;
        const auto& current = incident->incidentState();
        if (current.Current == EIncidentState::None) continue;
        // Takes an incident that is cooling down or whose previous state was Cooldown; one now at
        // None was passed over above.
        if (current.Current != EIncidentState::Cooldown && current.Previous != EIncidentState::Cooldown) continue;
        MapEntity* entry = ::GetEntityWithName(_map, incident->location().Name.ToString());
        if (entry == nullptr) {
            // Called for its error message alone; the entry is already known to be missing.
            MapEntryOf(_map, *incident, "[RemoveIncidentSystem]");
            continue;
        }
        if (entry->hasIncident()) entry->RemoveIncident();
    }
}

OnChangeIncidentStateSystem::OnChangeIncidentStateSystem(const OnChangeIncidentStateSystemNeeds& needs,
                                                         ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::IncidentState(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool OnChangeIncidentStateSystem::Filter(IncidentEntity* entity) { return entity->hasIncidentState(); }

void OnChangeIncidentStateSystem::React(std::vector<IncidentEntity*>& entities) {
    // Read once, so all incidents of one batch are treated alike.
    const bool drawers = _settings.IsShowMutantAttackAtEnterToMap();
    for (IncidentEntity* incident : entities) {
        // The listeners go first, so the drawers see the incident as the listeners left it, which
        // may differ from the state that was collected.
        _states.Execute(*incident);
        if (drawers) _drawers.Execute(*incident);
    }
}

} // namespace Ecs::Incidents
