/*
 * Reacts to an incident's state changes and to creatures appearing in its location. The listeners
 * pair an Accept test with an Apply that may read components the test has found, so Apply must
 * follow an Accept that returned true. When a nest is reached they add its creatures to the spawn
 * list, queue dialogue, show help and send analytics. The systems find the incident through the
 * player's map entry or as the current one, then mark its character and creatures. The popup
 * drawer announces a nest at its start and can move the camera to it.
 */
#include "progression/incidents/NestIncident.h"

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "core/time/Clock.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Npc/NpcMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Ecs::Incidents {

namespace {

using DeferredMessage::EDeferredMessageType;
using Games::CreatureSpawn;

// An incident without a type component matches no kind, so callers need no check of their own.
bool Is(const IncidentEntity& incident, EIncidentType type) {
    return incident.hasIncidentType() && incident.incidentType().Type == type;
}

// Tells an arrival by the pair of states, not by the current one alone. Started to InProgress and
// Dropped to InProgress both pass; None to InProgress does not.
bool Arrived(const IncidentEntity& incident) {
    if (!incident.hasIncidentState()) return false;
    const auto& state = incident.incidentState();
    return state.Current == EIncidentState::InProgress &&
           (state.Previous == EIncidentState::Started || state.Previous == EIncidentState::Dropped);
}

// Shared by the start and end dialogues, which differ only in the node passed in. The dialogue
// component is read without a check here, so both callers test for it in Accept.
void Fill(DeferredMessageEntity& message, const IncidentEntity& incident, const std::string& node) {
    message.AddDialogueData(incident.incidentDialogue().Id, node);
    message.AddWindowType(::Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    message.isSelfSufficient(true);
}

} // namespace

// Looks at the current state alone, so the state the incident came from plays no part, unlike in
// Arrived.
bool StartNestIncidentListener::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest) && incident.hasIncidentState() &&
           incident.incidentState().Current == EIncidentState::InProgress;
}

void StartNestIncidentListener::Apply(IncidentEntity& incident) {
    auto nest = incident.hasIncidentSettings() ? incident.incidentSettings().Nest() : nullptr;
    // Without nest settings the location's spawn list stays as it was.
    if (nest == nullptr) {
        D::Error("[StartNestIncidentListener]", "The nest " + incident.ToString() + " has no nest settings");
        return;
    }
    // Works on a copy of the spawns already in the location, or on an empty list when there are
    // none, so the nest's creatures join the others instead of displacing them.
    std::vector<CreatureSpawn> list =
        _game.hasLocationCreatures() ? _game.locationCreatures().List : std::vector<CreatureSpawn>{};
    for (const NestEntrySettings& entry : nest->Npcs) {
        const Npc::NpcEntry* row = _npcs.FindNpc(entry.Id);
        // An unknown id costs the nest that one entry; the rest are still added.
        if (row == nullptr) {
            D::Error("[StartNestIncidentListener]", "No creature [" + entry.Id.ToString() + "]: it is left out");
            continue;
        }
        CreatureSpawn spawn;
        spawn.Id = entry.Id;
        // The team comes from the creature's database row, while the count and group come from the
        // nest's entry.
        spawn.Team = row->Team;
        // Both numbers start equal: an entry with a count of 5 gives a maximum of 5 with 5
        // available.
        spawn.Maximum = entry.Count;
        spawn.Available = entry.Count;
        spawn.Group = entry.Group;
        list.push_back(std::move(spawn));
    }
    // The component is put back whole, once, after the loop. With no usable entries this writes
    // the earlier list back unchanged.
    _game.ReplaceLocationCreatures(std::move(list));
}

bool ShowStartNpcDialogueListener::Accept(IncidentEntity& incident) {
    return incident.hasIncidentDialogue() && Arrived(incident);
}

void ShowStartNpcDialogueListener::Apply(IncidentEntity& incident) {
    DeferredMessageEntity* message = nullptr;
    // The message pointer is filled by this call and may be used only past the check, since a
    // refused message leaves nothing to fill in.
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(_messages, EDeferredMessageType::Dialogue,
                                                                      message, true))
        return;
    Fill(*message, incident, incident.incidentDialogue().StartNode);
}

// Only the current state counts here: success shows the closing dialogue whichever state came
// before it.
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

namespace {

// The incident the player's location entry links, or nullptr.
IncidentEntity* LocationIncident(SharedContext& shared, MapContext& map, IncidentContext& incidents) {
    const Plan::LocationId location = Shared::SharedContextExtensions::GetPlayerLocation(shared);
    MapEntity* entry = ::GetEntityWithName(map, location.ToString());
    // A place with no map entry or no linked incident is an ordinary case and stays silent. A link
    // to an incident that can't be found is a data error and gets logged below.
    if (entry == nullptr || !entry->hasIncident()) return nullptr;
    IncidentEntity* incident = GetEntityWithIncidentId(incidents, entry->incident().Id);
    if (incident == nullptr)
        D::Error("[IncidentNpc]", "No incident [" + entry->incident().Id.Value() + "] for its location entry");
    return incident;
}

} // namespace

InitializeIncidentNpcSystem::InitializeIncidentNpcSystem(::Shared::SharedContextProvider& shared,
                                                         ::Shared::IncidentContextProvider& incidents,
                                                         ::Shared::MapContextProvider& map,
                                                         Npc::NpcContextProvider& npcs)
    : _shared(shared.Context()), _incidents(incidents.Context()), _map(map.Context()), _npcs(npcs.Context()) {}

void InitializeIncidentNpcSystem::Initialize() {
    IncidentEntity* incident = LocationIncident(_shared, _map, _incidents);
    // Having no incident here, or one without a character, is normal, so nothing is logged.
    if (incident == nullptr || !incident->hasNpc()) return;
    NpcEntity* npc = ::GetEntityWithNpcId(_npcs, incident->npc().Id);
    if (npc == nullptr) {
        D::Error("[InitializeIncidentNpcSystem]", "No character [" + incident->npc().Id.ToString() + "]");
        return;
    }
    // Uses the same player location that LocationIncident looked up, so the character is placed
    // where the incident was found.
    npc->ReplaceIncidentWhereabouts(Shared::SharedContextExtensions::GetPlayerLocation(_shared), std::string());
}

// Undoes Initialize. It clears the component from the whole group instead of looking the incident
// up again, so it works even if the player's location or the map link has changed since.
void InitializeIncidentNpcSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    for (NpcEntity* npc : _npcs.GetGroup(NpcMatcher::AllOf({NpcComponentsLookup::IncidentWhereabouts})).GetEntities())
        npc->RemoveIncidentWhereabouts();
}

SetIncidentNpcParametersSystem::SetIncidentNpcParametersSystem(GameContext& game,
                                                               ::Shared::SharedContextProvider& shared,
                                                               ::Shared::IncidentContextProvider& incidents,
                                                               ::Shared::MapContextProvider& map)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc(), Platform::Ecs::GroupEvent::Added)),
      _shared(shared.Context()), _incidents(incidents.Context()), _map(map.Context()) {}

const char* SetIncidentNpcParametersSystem::ActionOf(EIncidentType type) {
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added later without a case.
    switch (type) {
    case EIncidentType::Nest:
    case EIncidentType::Escort:
    case EIncidentType::MutantAttack:
        return Action;
    }
    // The incidents table refuses any other kind as it loads, so this is a caller's fault.
    VARNHOLT_ASSERT(false, "[SetIncidentNpcParametersSystem] No incident type " +
                               std::to_string(static_cast<std::int32_t>(type)));
    return Action;
}

// React reads the npc component without a check and relies on this filter for it.
bool SetIncidentNpcParametersSystem::Filter(GameEntity* entity) { return entity->hasNpc(); }

void SetIncidentNpcParametersSystem::React(std::vector<GameEntity*>& entities) {
    // Looked up once for the batch, since the player's location is the same for all the creatures
    // in it.
    IncidentEntity* incident = LocationIncident(_shared, _map, _incidents);
    if (incident == nullptr) return;
    for (GameEntity* creature : entities) {
        // Set before the character test below, so ordinary creatures of the location get the bit
        // as well as the incident's character.
        Games::GameContextExtensions::SetOperate(*creature, Games::EGameOperate::Incident, true);
        if (!incident->hasNpc() || creature->npc().Id != incident->npc().Id || !incident->hasIncidentType()) continue;
        const Structures::ActionId action(ActionOf(incident->incidentType().Type));
        // Replaces the action only when it differs, so a creature that already offers it sees no
        // needless component change.
        if (!creature->hasAction() || creature->action().Id != action) creature->ReplaceAction(action);
    }
}

SetNestNpcStateSystem::SetNestNpcStateSystem(GameContext& game, ::Shared::IncidentContextProvider& incidents,
                                             Npc::NpcContextProvider& npcs)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc(), Platform::Ecs::GroupEvent::Added)),
      _incidents(incidents.Context()), _npcs(npcs.Context()) {}

bool SetNestNpcStateSystem::Filter(GameEntity* entity) { return entity->hasNpc(); }

void SetNestNpcStateSystem::React(std::vector<GameEntity*>& entities) {
    // Takes the current incident, not the one linked to the player's location as
    // SetIncidentNpcParametersSystem does.
    IncidentEntity* incident = _incidents.currentIncidentEntity();
    if (incident == nullptr || !Is(*incident, EIncidentType::Nest) || !incident->hasNpc()) return;
    for (GameEntity* creature : entities) {
        // Other creatures in the batch are passed over; the state is written to the character's
        // own entity in the npc context, not to the creature.
        if (creature->npc().Id != incident->npc().Id) continue;
        NpcEntity* npc = ::GetEntityWithNpcId(_npcs, incident->npc().Id);
        if (npc == nullptr) {
            D::Error("[SetNestNpcStateSystem]", "No character [" + incident->npc().Id.ToString() + "]");
            continue;
        }
        npc->ReplaceNpcState(Npc::ENpcState::Other);
    }
}

bool NestIncidentAnalyticsListener::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest) && incident.hasIncidentState();
}

} // namespace Ecs::Incidents

namespace Ecs::Analytics {

// Sends one complete event per call, so a state change that reports two facts produces two events.
void NestAnalytics::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create(EventName).SubEvent(SubEventName).SetParameter(parameter, value).Flush();
}

void NestAnalytics::Counter() {
    const char* key = "MutantNests.EventCounter";
    // Incremented before the total is read below, so the event counts the nest that has just
    // started: a total of 4 is sent as 5.
    _statistics.IncrementValue(key, 1.0);
    _analytics.Create(EventName)
        .SubEvent(SubEventName)
        .SetParameter("EventCounter", ::Ecs::Analytics::WholeTotal(_statistics.GetEntry(key).Total))
        .Flush();
}

void NestAnalytics::Location(const std::string& place) { Send("EventLocation", place); }

void NestAnalytics::PlayerCome(bool came) { Send("PlayerCome", came ? "Yes" : "No"); }

void NestAnalytics::QuestAccept(const std::string& quest) { Send("QuestAccept", quest); }

void NestAnalytics::Result(bool won) { Send("Result", won ? "win" : "lose"); }

void NestAnalytics::EventEnd() { Send("EventEnd", "EventEnd"); }

} // namespace Ecs::Analytics

namespace Ecs::Incidents {

// The checks are independent, so one change can send several events. Started to Failed sends
// Result "lose", then EventEnd, then PlayerCome "No"; InProgress to Failed sends only the first
// two.
void NestIncidentAnalyticsListener::Apply(IncidentEntity& incident) {
    const auto& state = incident.incidentState();
    if (state.Current == EIncidentState::Started) {
        _analytics.Counter();
        // A non-empty point name wins, then the location's name. With neither, the event still
        // goes out with an empty place.
        const std::string place = incident.hasPointId() && !incident.pointId().Value.empty()
                                      ? incident.pointId().Value
                                      : (incident.hasLocation() ? incident.location().Name.ToString() : std::string());
        _analytics.Location(place);
    }
    // Requires Started as the previous state, so coming back after a drop doesn't report the
    // arrival and quest a second time.
    if (state.Current == EIncidentState::InProgress && state.Previous == EIncidentState::Started) {
        _analytics.PlayerCome(true);
        _analytics.QuestAccept(incident.hasQuest() ? incident.quest().Id.Value() : std::string());
    }
    if (state.Current == EIncidentState::Success || state.Current == EIncidentState::Failed)
        _analytics.Result(state.Current == EIncidentState::Success);
    if (state.Current == EIncidentState::Failed) {
        if (state.Previous == EIncidentState::Started || state.Previous == EIncidentState::InProgress ||
            state.Previous == EIncidentState::Dropped)
            _analytics.EventEnd();
        // Failing straight from Started means InProgress was never entered in between, which is
        // reported as the player not coming.
        if (state.Previous == EIncidentState::Started) _analytics.PlayerCome(false);
    }
}

bool ShowNestsHelpMessageListener::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest) && Arrived(incident);
}

void ShowNestsHelpMessageListener::Apply(IncidentEntity&) { _help.ShowOnce(Shared::EHelpMessageType::Nests); }

bool StartNestIncidentPopupDrawer::Accept(IncidentEntity& incident) {
    return Is(incident, EIncidentType::Nest) && incident.hasIncidentState() &&
           incident.incidentState().Current == EIncidentState::Started;
}

void StartNestIncidentPopupDrawer::Apply(IncidentEntity& incident) {
    using namespace ::Ui::Popup;
    using K = NestPopupKeys;
    const double deadline = incident.hasTimestamp() ? incident.timestamp().Value : 0.0;
    // A deadline already passed counts down from 0, never below.
    const double left = std::trunc(deadline - static_cast<double>(_clock.Timestamp()));
    // The clamp must come before the cast, because converting a double outside the int32 range is
    // undefined behaviour.
    const auto seconds =
        static_cast<std::int32_t>(std::clamp(left, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    const std::string place = incident.isPoint() && incident.hasPointId()
                                  ? incident.pointId().Value
                                  : (incident.hasLocation() ? incident.location().Name.ToString() : std::string());
    const std::string text = NestPlaceText(_formatter, K::Description, incident);

    _popup.Create();
    AddNestPopupHead(_popup, _style, incident);
    TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleCenter)
        .SetDescription(std::string(), true)
        .SetLabel(K::TimeRemaining, false)
        .SetTime(seconds);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted).SetString(text);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(K::Show, false)
        .SetAction([this, place] { Show(place); });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

void StartNestIncidentPopupDrawer::Show(const std::string& place) {
    // An empty name skips the lookup and ends in the same logged error as a point that is missing
    // or has no position; the camera then stays put.
    MapEntity* point = place.empty() ? nullptr : ::GetEntityWithName(_scene, place);
    if (point == nullptr || !point->hasPosition()) {
        D::Error("[StartNestIncidentPopupDrawer]", "No map point [" + place + "] to show the nest at");
        return;
    }
    _camera.SetPosition(point->position().Vector);
}

} // namespace Ecs::Incidents
