/*
 * Reacts to a mutant attack's state changes and to the player's wish to leave it. When an attack
 * starts, a notification is sent and the event counted; when it fails, is won or is skipped,
 * listeners free its map entries, set its cooldown and follow-up and save. Each listener's Accept
 * filters by incident type and state, and Apply does the work on the same entity. The helpers at
 * the top replace missing components with empty values, so that a half-filled incident does not
 * break the listeners. Incident and map entry are tied only by the location's name, so the entry
 * must be looked up before that location is cleared.
 */
#include "progression/incidents/MutantAttack.h"

#include "core/time/Clock.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "services/notifications/LocalNotifications.h"
#include "startup/scenes/SceneNames.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <cmath>
#include <memory>
#include <string>

namespace Ecs::Incidents {

namespace {

using X = IncidentContextExtensions;
using Zelk::LocalNotification::ENotificationType;

// The exit command works only while the window of this name is active.
constexpr const char* HudName = "Root.Hud";

std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

// A missing component reads as None, which none of the filters here accept.
EIncidentState CurrentOf(const IncidentEntity& incident) {
    return incident.hasIncidentState() ? incident.incidentState().Current : EIncidentState::None;
}

bool IsAttack(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::MutantAttack;
}

// Empty means that no location is known; callers test for that instead of asking for the
// component.
std::string LocationOf(const IncidentEntity& incident) {
    return incident.hasLocation() ? incident.location().Name.ToString() : std::string();
}

// The attack's row; a missing one is a configuration fault, logged with the incident and the row.
std::shared_ptr<const MutantAttackEntry> RowOf(const IncidentEntity& incident, const IncidentsDatabase* database,
                                               const char* tag) {
    // With a database and an id the row comes from the table, and a failed lookup does not fall
    // back to the component. Otherwise the settings component is used, if there is one. The cast
    // gives null when the settings belong to another kind of incident, so that case is logged like
    // a missing row.
    std::shared_ptr<const MutantAttackEntry> row;
    if (database != nullptr && incident.hasIncidentId())
        row = std::dynamic_pointer_cast<const MutantAttackEntry>(
            database->FindIncidentSettings(incident.incidentId().Id));
    else if (incident.hasIncidentSettings())
        row = incident.incidentSettings().MutantAttack();
    if (row == nullptr)
        D::Error(tag, "The mutant attack [" + IdOf(incident) + "] has no mutant attack row [" + IdOf(incident) +
                          "]: its march takes no time");
    return row;
}

// The shared map entry of the attack's location; none is logged once with both names.
MapEntity* EntryOf(MapContext& map, const IncidentEntity& incident, const char* tag) {
    const std::string location = LocationOf(incident);
    // An empty name is not looked up at all. The caller gets null and must skip its map steps but
    // still finish the incident's own.
    MapEntity* entry = location.empty() ? nullptr : ::GetEntityWithName(map, location);
    if (entry == nullptr)
        D::Error(tag, "The mutant attack [" + IdOf(incident) + "] has no map entry for its location [" + location +
                          "]: its map steps are skipped");
    return entry;
}

// Away from the player the entry lets go of the attack; where the player stands it keeps it.
void LetGoUnlessPlayerThere(MapEntity& entry, const IncidentEntity& incident, SharedContext& shared) {
    // Places are compared by their text. With the player on the attack's own location the entry
    // keeps its incident component; anywhere else it is removed, if present.
    const Plan::LocationId player = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(shared);
    if (player.ToString() != LocationOf(incident) && entry.hasIncident()) entry.RemoveIncident();
}

std::int64_t WholeSeconds(const IncidentEntity& incident) {
    // Cuts the fraction off, so 90.9 gives 90, and works through double into 64 bits so that the
    // sums with timestamps stay whole numbers.
    return incident.hasDuration()
               ? static_cast<std::int64_t>(std::trunc(static_cast<double>(incident.duration().Value)))
               : 0;
}

std::int64_t StartOf(const IncidentEntity& incident) {
    return incident.hasStartTime() ? incident.startTime().Timestamp : 0;
}

std::string DefaultPresetOf(const IncidentEntity& incident) {
    return incident.hasDefaultPreset() ? incident.defaultPreset().Value : std::string();
}

} // namespace

// Checks the type first and the state second; other incidents that start are left alone.
bool MutantAttackStartedListener::Accept(IncidentEntity& incident) {
    return IsAttack(incident) && CurrentOf(incident) == EIncidentState::Started;
}

void MutantAttackStartedListener::Apply(IncidentEntity& incident) {
    // No database is passed, so the row comes from the incident's own settings component. Without
    // a row the offset is 0, and the notification is still sent.
    auto row = RowOf(incident, nullptr, "[MutantAttackStartedListener]");
    SendMutantsAtBaseNotification(row != nullptr ? row->MoveToBaseDuration : 0);
}

void MutantAttackStartedListener::SendMutantsAtBaseNotification(std::int32_t offset) {
    // Earlier notifications of this type go first, so a second attack replaces the reminder of the
    // one before.
    _notifications.RemoveAll(ENotificationType::MutantsAtBase);
    _notifications.Send(TitleKey, BodyKey, offset, ENotificationType::MutantsAtBase, TitleKey);
}

} // namespace Ecs::Incidents

namespace Ecs::Analytics {

// Sends one event with a single parameter; Flush closes the chain, so two parameters sent through
// here become two events.
void MutantAttackAnalytics::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create(EventName).SubEvent(SubEventName).SetParameter(parameter, value).Flush();
}

void MutantAttackAnalytics::CountAndSend(const std::string& key, const std::string& parameter) {
    // The counter goes up before it is read, so the event carries the new total: after 3 earlier
    // starts it reports 4.
    _statistics.IncrementValue(key, 1.0);
    _analytics.Create(EventName)
        .SubEvent(SubEventName)
        .SetParameter(parameter, ::Ecs::Analytics::WholeTotal(_statistics.GetEntry(key).Total))
        .Flush();
}

// The first text is the key of the counter in the statistics, the second the parameter's name in
// the event.
void MutantAttackAnalytics::OnEventStarted() { CountAndSend("MutantAttack.EventCounter", "EventCounter"); }

void MutantAttackAnalytics::OnFail() { Send("Result", "Lose"); }

// Sends two separate events: first the running count of defences, then the id of the incident
// being defended.
void MutantAttackAnalytics::OnDefenseStart(const std::string& incident) {
    CountAndSend("MutantAttack.DefenseStart", "DefenseStart");
    Send("MutantQueue", incident);
}

void MutantAttackAnalytics::OnSuccess() { Send("Result", "Win"); }

// Cancels are counted, not reported under "Result" as a win or a loss is.
void MutantAttackAnalytics::OnCancel() { CountAndSend("MutantAttack.AttackCancel", "AttackCancel"); }

} // namespace Ecs::Analytics

namespace Ecs::Incidents {

// Lets every state of an attack through; the choice is made in Apply, where states other than
// Failed and Started send nothing.
bool MutantAttackAnalyticsStateListener::Accept(IncidentEntity& incident) { return IsAttack(incident); }

void MutantAttackAnalyticsStateListener::Apply(IncidentEntity& incident) {
    const EIncidentState state = CurrentOf(incident);
    if (state == EIncidentState::Failed) _analytics.OnFail();
    if (state == EIncidentState::Started) _analytics.OnEventStarted();
}

MutantAttackFailListener::MutantAttackFailListener(::Shared::MapContextProvider& map) : _map(map.Context()) {}

bool MutantAttackFailListener::Accept(IncidentEntity& incident) {
    return IsAttack(incident) && CurrentOf(incident) == EIncidentState::Failed;
}

void MutantAttackFailListener::Apply(IncidentEntity& incident) {
    // The map entries are found by the incident's id, so without one there is nothing to look for.
    if (!incident.hasIncidentId()) return;
    // Removing the component changes the index's set: walk a copy.
    for (MapEntity* entry : ::GetEntitiesWithIncident(_map, incident.incidentId().Id)) _buffer.push_back(entry);
    // The attack is taken off every entry that holds it, also where the player stands, unlike in
    // the skip and follow-up listeners.
    for (MapEntity* entry : _buffer) entry->RemoveIncident();
    // The buffer is a member and outlives the call; left filled, the next failure would go through
    // these old pointers again.
    _buffer.clear();
}

MutantAttackSkippedListener::MutantAttackSkippedListener(::Shared::MapContextProvider& map, ::Saves::ISaveBridge& saves,
                                                         ::Shared::SharedContextProvider& shared,
                                                         const IncidentsDatabase& database)
    : _map(map.Context()), _saves(saves), _shared(shared.Context()), _database(database) {}

// A skipped attack is handled here alone: NextIncidentMutantAttackListener takes only Success and
// Failed.
bool MutantAttackSkippedListener::Accept(IncidentEntity& incident) {
    return IsAttack(incident) && CurrentOf(incident) == EIncidentState::Skipped;
}

void MutantAttackSkippedListener::Apply(IncidentEntity& incident) {
    // A skip goes on as a win, and its cooldown ends when the attack would have ended.
    const IncidentId next = incident.hasOnSuccessIncident() ? incident.onSuccessIncident().Value.Id : IncidentId();
    // Here the table is asked by id, unlike at the start of the attack. A missing row is logged
    // and the march counts as 0.
    auto row = RowOf(incident, &_database, "[MutantAttackSkippedListener]");
    const std::int64_t march = row != nullptr ? static_cast<std::int64_t>(row->MoveToBaseDuration) : 0;
    // With a start at 1000, a march of 300 and a duration of 600.5, the cooldown ends at 1000 +
    // 300 + 600 = 1900. The follow-up's own cooldown is not added.
    incident.ReplaceCooldown(StartOf(incident) + march + WholeSeconds(incident));
    MapEntity* entry = EntryOf(_map, incident, "[MutantAttackSkippedListener]");
    if (entry != nullptr) LetGoUnlessPlayerThere(*entry, incident, _shared);
    incident.ReplaceNextIncident(next);
    // The incident is switched off, but its state stays Skipped and its location stays set.
    incident.isActive(false);
    if (entry != nullptr) {
        // The entry goes back to the incident's default preset, or to an empty one if none is set,
        // and its timer is zeroed.
        entry->ReplaceNextPreset(DefaultPresetOf(incident));
        entry->ReplaceTimerTimestamp(0);
    }
    // Saving comes last so that the stored state holds all the changes above. It also runs when no
    // map entry was found.
    _saves.Save(false);
}

NextIncidentMutantAttackListener::NextIncidentMutantAttackListener(::Shared::MapContextProvider& map, IClock& clock,
                                                                   ::Saves::ISaveBridge& saves,
                                                                   ::Shared::SharedContextProvider& shared)
    : _map(map.Context()), _clock(clock), _saves(saves), _shared(shared.Context()) {}

// The result type is required because GetCooldown reads that component without asking for it
// first.
bool NextIncidentMutantAttackListener::Accept(IncidentEntity& incident) {
    const EIncidentState state = CurrentOf(incident);
    return IsAttack(incident) && (state == EIncidentState::Success || state == EIncidentState::Failed) &&
           incident.hasIncidentResultType();
}

// After a result by time the cooldown counts from the planned end: start 1000, duration 600 and
// cooldown 3600 give 5200. After any other result it counts from now: at 1500 the same cooldown
// gives 5100.
std::int64_t NextIncidentMutantAttackListener::GetCooldown(const IncidentEntity& incident,
                                                           const NextIncidentCondition& next) const {
    // In 64 bits: a far start time and a long cooldown must not wrap.
    if (incident.incidentResultType().Value == EIncidentResultType::Time)
        return StartOf(incident) + static_cast<std::int64_t>(next.Cooldown) + WholeSeconds(incident);
    return _clock.Timestamp() + static_cast<std::int64_t>(next.Cooldown);
}

void NextIncidentMutantAttackListener::Apply(IncidentEntity& incident) {
    // Without a location nothing at all happens: the state stays, no cooldown is set and nothing
    // is saved.
    if (LocationOf(incident).empty()) return;
    // If the incident has no follow-up for its outcome, this default condition is used, and the
    // incident still goes into cooldown.
    NextIncidentCondition next;
    // The outcome has to be read before the state is replaced with Cooldown below, or a win could
    // no longer be told from a loss.
    if (CurrentOf(incident) == EIncidentState::Success) {
        if (incident.hasOnSuccessIncident()) next = incident.onSuccessIncident().Value;
    } else if (incident.hasOnFailedIncident()) {
        next = incident.onFailedIncident().Value;
    }
    const std::int64_t end = GetCooldown(incident, next);
    // Lookup and release both need the incident's location, so they must come before it is reset
    // to None.
    MapEntity* entry = EntryOf(_map, incident, "[NextIncidentMutantAttackListener]");
    if (entry != nullptr) LetGoUnlessPlayerThere(*entry, incident, _shared);
    incident.ReplaceCooldown(end);
    incident.ReplaceNextIncident(next.Id);
    // Cooldown is not among the states Accept takes, so this change does not lead back into this
    // listener.
    X::SetIncidentState(incident, EIncidentState::Cooldown);
    incident.ReplaceLocation(Plan::LocationId::None());
    if (entry != nullptr) {
        // The base keeps the next preset it has; any other location returns to the default one.
        // The timer is zeroed in both cases.
        const bool atBase = entry->hasLocation() && entry->location().Name.ToString() == Databases::LocationName::Base;
        if (!atBase) entry->ReplaceNextPreset(DefaultPresetOf(incident));
        entry->ReplaceTimerTimestamp(0);
    }
    _saves.Save(false);
}

MutantShowExitCommand::MutantShowExitCommand(::Shared::IncidentContextProvider& incidents,
                                             Platform::Di::SignalBus& signals, DeferredMessageContext& messages,
                                             DuderoContext& dudero)
    : _incidents(incidents.Context()), _signals(signals), _messages(messages), _dudero(dudero) {
    // Declares the signal only if nobody has done so yet, which avoids declaring it twice on the
    // same bus.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>()) {
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    }
}

// The map entity plays no part: the answer depends on the current incident and the open window.
// The command applies only to an attack in state InProgress.
bool MutantShowExitCommand::Accept(MapEntity&) {
    IncidentEntity* current = _incidents.currentIncidentEntity();
    if (current == nullptr || !Ecs::Duderos::DuderoContextExtensions::IsWindowActive(_dudero, HudName)) return false;
    return IsAttack(*current) && CurrentOf(*current) == EIncidentState::InProgress;
}

void MutantShowExitCommand::Apply(MapEntity&) {
    // The current incident is fetched again, since Accept passes nothing on, and may be null here
    // too.
    IncidentEntity* current = _incidents.currentIncidentEntity();
    if (current == nullptr) return;
    if (current->isDroppable()) {
        // Leaving a droppable attack counts as a loss. The message is only queued here, and no
        // trip to the map is signalled. The id is read without a check; entities made by
        // LoadIncidentSystem have one.
        X::EnqueueMutantAttack(_messages, current->incidentId().Id, EMutantAttackState::Lose,
                               EMutantAttackFailedDue::Exit);
        return;
    }
    // An attack that cannot be dropped is left as it is; only the trip to the map is asked for.
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Databases::LocationName::Map))});
}

} // namespace Ecs::Incidents
