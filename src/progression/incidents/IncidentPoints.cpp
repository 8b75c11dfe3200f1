/*
 * Reacts to incident state changes by placing points and markers, writing the shared location
 * entries, and creating, failing or hiding quests. State listeners pair Accept, which tests the
 * current and previous state and the type, with Apply, which does the work and relies on that
 * test. Reactive systems pick up component changes: the quest id written by one listener is what
 * triggers the quest's creation, and the incident id then put on the quest is the link later steps
 * search by. Scene entities are found by point or location name, and canvas markers by the id of
 * the entity that owns them.
 */
#include "progression/incidents/IncidentPoints.h"
#include "progression/incidents/MutantAttackMarch.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Incident/IncidentComponentsLookup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestComponentsLookup.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/quests/IQuestFactory.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Incidents {

namespace {

using Platform::Ecs::GroupEvent;
using X = IncidentContextExtensions;

// Serves both as the target of each attack march and as the name tested to see whether an attack
// already sits at the base.
constexpr const char* Base = "Location.Base";

std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

bool Is(const IncidentEntity& incident, EIncidentType type) {
    return incident.hasIncidentType() && incident.incidentType().Type == type;
}

// None stands in for a missing state, so an incident without one fails every Accept here that asks
// for a particular state.
EIncidentState CurrentOf(const IncidentEntity& incident) {
    return incident.hasIncidentState() ? incident.incidentState().Current : EIncidentState::None;
}

EIncidentState PreviousOf(const IncidentEntity& incident) {
    return incident.hasIncidentState() ? incident.incidentState().Previous : EIncidentState::None;
}

std::string LocationOf(const IncidentEntity& incident) {
    return incident.hasLocation() ? incident.location().Name.ToString() : std::string();
}

// The map point an incident sits at: its PointId at a point, else its location.
std::string AnchorOf(const IncidentEntity& incident) {
    // Both tests are needed: an incident flagged as a point but lacking a PointId falls back to
    // its location.
    if (incident.isPoint() && incident.hasPointId()) return incident.pointId().Value;
    return LocationOf(incident);
}

// The entity of that name, or one error naming the key and the step skipped.
template <typename TContext>
auto* Find(TContext& context, const std::string& name, const char* tag, const char* what) {
    // An empty name is never looked up; it counts as not found and shows in the error as [].
    auto* entity = name.empty() ? nullptr : ::GetEntityWithName(context, name);
    if (entity == nullptr) D::Error(tag, std::string("No ") + what + " [" + name + "]: the step is skipped");
    return entity;
}

// The caller must pass an incident that has an id, since it is read without a test. With presets
// false the entry keeps its own presets while the rest is still written.
void WriteEntry(MapEntity& entry, const IncidentEntity& incident, bool presets) {
    entry.ReplaceIncident(incident.incidentId().Id);
    if (presets && incident.hasPreset()) {
        entry.ReplacePreset(incident.preset().Value);
        // Both presets get the same value, so the current and the next one agree on the
        // incident's.
        entry.ReplaceNextPreset(incident.preset().Value);
    }
    entry.isAvailable(true);
    // A missing duration or timestamp is written as 0, which also clears whatever an earlier
    // incident left on the entry.
    entry.ReplaceTimestampToUpdate(incident.hasDuration() ? static_cast<double>(incident.duration().Value) : 0.0);
    entry.ReplaceTimerTimestamp(incident.hasTimestamp() ? incident.timestamp().Value : 0.0);
    // This flags the shared entry; the scene entity of the same name gets its own flag from
    // RefreshIncidentLocationSystem, which watches the Incident component written above.
    entry.isNeedRefresh(true);
}

} // namespace

// Two names are in play: the anchor supplies the position, the incident's location supplies the
// identity. Both are resolved before anything is created, so a failed lookup leaves no half-made
// point behind.
void CreateDefaultPointController::CreatePoint(IncidentEntity& incident) {
    constexpr const char* tag = "[CreateDefaultPointController]";
    MapEntity* anchor = Find(_scene, AnchorOf(incident), tag, "anchor point");
    if (anchor == nullptr || !anchor->hasPosition()) return;
    const Plan::LocationData* row = _locations.GetLocation(LocationOf(incident));
    if (row == nullptr) {
        D::Error(tag, "No location data [" + LocationOf(incident) + "]: the step is skipped");
        return;
    }
    MapEntity& point = *_scene.CreateEntity();
    point.AddId(Gaming::InstanceIdGenerator::GetNext());
    // The point is named after the location, not after its anchor, so later scene lookups by the
    // incident's location can find it.
    point.AddName(row->Id.ToString());
    point.AddLocation(row->Id);
    point.AddScene(row->Scene);
    point.AddPosition(anchor->position().Vector);
    point.isCurrentLocation(Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared) == row->Id);
    point.AddMapPointType(Maps::EMapPointType::Point);

    WorldCanvasEntity& marker = *_worldCanvas.CreateEntity();
    marker.AddLayer(WorldCanvas::ELayer::First);
    marker.AddPrefab(Prefab);
    marker.AddWorldPosition(point.position().Vector);
    // The marker refers to the point by id, so the point must have received its id first.
    marker.AddOwner(point.id().Value);
    marker.AddContext(WorldCanvas::EEcsContext::Map);
    marker.isVisible(true);
}

void CreateDefaultPointController::UpdateLocation(IncidentEntity& incident) {
    MapEntity* entry = Find(_map, LocationOf(incident), "[CreateDefaultPointController]", "shared map entry");
    if (entry == nullptr) return;
    WriteEntry(*entry, incident, true);
    // The timer target is set here and not in WriteEntry, because the mutant attack shares
    // WriteEntry but leaves the target alone.
    entry->ReplaceTimerTarget(Maps::ELocationTimerTarget::Reset);
}

bool CreateIncidentPointListener::Accept(IncidentEntity& incident) {
    // Both states pass, so Apply runs when the incident starts and again when it goes into
    // progress. An incident without a type is accepted as well, since it is not a mutant attack.
    const EIncidentState state = CurrentOf(incident);
    return (state == EIncidentState::Started || state == EIncidentState::InProgress) &&
           !Is(incident, EIncidentType::MutantAttack);
}

void CreateIncidentPointListener::Apply(IncidentEntity& incident) {
    // The location comes first because the point and the entry below are both found through it.
    X::SetRandomLocation(incident, _random);
    if (incident.isPoint()) _controller.CreatePoint(incident);
    _controller.UpdateLocation(incident);
}

bool CreateMutantAttackPointListener::Accept(IncidentEntity& incident) {
    return CurrentOf(incident) == EIncidentState::Started && Is(incident, EIncidentType::MutantAttack);
}

// RestorePointsSystem calls this as well as Apply, so it keeps to the point and its marker;
// drawing a location, starting the march or saving here would repeat those steps on each map
// initialization.
void CreateMutantAttackPointListener::CreatePoint(IncidentEntity& incident) {
    if (!incident.isPoint()) return;
    MapEntity* entry = ::GetEntityWithName(_map, LocationOf(incident));
    // The entry is found by the incident's location, but it is the entry's own Location component
    // that is compared with the base. No entry or no component means not at the base.
    const bool atBase = entry != nullptr && entry->hasLocation() && entry->location().Name.ToString() == Base;
    MapEntity* point = Find(_scene, incident.hasPointId() ? incident.pointId().Value : std::string(),
                            "[CreateMutantAttackPointListener]", "starting point");
    // Tested before front() is read, which must not be called on an empty list.
    if (point == nullptr || !incident.hasLocations() || incident.locations().List.empty()) return;
    point->ReplaceLocation(incident.locations().List.front().LocationId);
    WorldCanvasEntity& marker = *_worldCanvas.CreateEntity();
    marker.AddLayer(WorldCanvas::ELayer::First);
    marker.AddPrefab(Prefab);
    marker.AddWorldPosition(point->hasPosition() ? point->position().Vector : Platform::Vector3{});
    if (point->hasId()) marker.AddOwner(point->id().Value);
    marker.AddContext(WorldCanvas::EEcsContext::Map);
    if (incident.hasIconId()) marker.AddIconId(incident.iconId().Value);
    // At the base the marker is still created, with its owner and icon, and merely starts hidden.
    marker.isVisible(!atBase);
}

// The order carries data forward: the location is drawn first, the point and the march start from
// it, the entry records it, and the save comes last so that it covers them all.
void CreateMutantAttackPointListener::Apply(IncidentEntity& incident) {
    X::SetRandomLocation(incident, _random);
    CreatePoint(incident);
    // The horde sets out now from its point (or its place) towards the base.
    const std::string start = AnchorOf(incident);
    // An incident without settings, or whose settings hold no attack row, marches with a duration
    // of 0.
    auto row = incident.hasIncidentSettings() ? incident.incidentSettings().MutantAttack() : nullptr;
    // For a point incident with PointId P the path runs from P to the base; without one it runs
    // from the incident's location. The incident's id goes along as text.
    _paths.SetPath(Plan::LocationId(start), Plan::LocationId(Base), row != nullptr ? row->MoveToBaseDuration : 0, false,
                   nullptr, -1, IdOf(incident));
    MapEntity* entry = ::GetEntityWithName(_map, LocationOf(incident));
    if (entry == nullptr) {
        D::Error("[CreateMutantAttackPointListener]",
                 "No shared map entry [" + LocationOf(incident) + "]: the step is skipped");
    } else {
        const bool atBase = entry->hasLocation() && entry->location().Name.ToString() == Base;
        // Presets are held back when the entry is the base, so the base keeps its own while still
        // getting the incident and its timer.
        WriteEntry(*entry, incident, !atBase);
    }
    // Runs even when the entry was missing, since the incident and its march have changed by then.
    _saves.Save(false);
}

bool DropMutantAttackPointListener::Accept(IncidentEntity& incident) {
    // The previous state must be Started, so an attack that fails from InProgress is left where it
    // is.
    return CurrentOf(incident) == EIncidentState::Failed && PreviousOf(incident) == EIncidentState::Started &&
           Is(incident, EIncidentType::MutantAttack);
}

void DropMutantAttackPointListener::Apply(IncidentEntity& incident) {
    // The point is looked up before the location is replaced: a point incident without a PointId
    // is anchored by its location, and afterwards that would already name the base.
    MapEntity* point = ::GetEntityWithName(_scene, AnchorOf(incident));
    if (point == nullptr || !incident.isPoint()) return;
    incident.ReplaceLocation(Plan::LocationId(Base));
    if (!point->hasId()) return;
    // Markers are hidden, not destroyed, and all of those owned by the point are covered,
    // whichever class made them.
    for (WorldCanvasEntity* marker : ::GetEntitiesWithOwner(_worldCanvas, point->id().Value)) marker->isVisible(false);
}

bool CreateQuestIncidentListener::Accept(IncidentEntity& incident) {
    // The check on the previous state limits the draw to the step from Started to InProgress, so
    // entering InProgress from another state does not pick a new quest.
    return PreviousOf(incident) == EIncidentState::Started && CurrentOf(incident) == EIncidentState::InProgress &&
           !Is(incident, EIncidentType::Escort);
}

void CreateQuestIncidentListener::Apply(IncidentEntity& incident) {
    if (!incident.hasQuests() || incident.quests().List.empty()) {
        D::Error("[CreateQuestIncidentListener]", "The incident [" + IdOf(incident) + "] has no quests");
        return;
    }
    const auto& quests = incident.quests().List;
    const int count = static_cast<int>(quests.size());
    int index = _random.Range(0, count);
    // Guards the list access against a draw outside the range: with three quests, indexes 0 to 2
    // are kept, and 3 or -1 becomes 0.
    if (index < 0 || index >= count) index = 0;
    // Writing the Quest component is what hands over to CreateIncidentQuestSystem, which collects
    // its additions; nothing is created here.
    incident.ReplaceQuest(quests[static_cast<std::size_t>(index)].Id);
}

bool IncidentFailListener::Accept(IncidentEntity& incident) { return CurrentOf(incident) == EIncidentState::Failed; }

void IncidentFailListener::Apply(IncidentEntity& incident) {
    if (!incident.hasIncidentId()) return;
    // Finds quests by the incident id that CreateIncidentQuestSystem puts on them, so a quest
    // without that link is not failed.
    for (QuestEntity* quest : ::GetEntitiesWithIncident(_quests, incident.incidentId().Id)) {
        if (quest->hasQuestId()) quest->isFail(true);
    }
}

// Cooldown has to follow directly on a success or a failure; reaching it from any other state
// brings nothing back.
bool IncidentCompleteQuestRefreshListener::Accept(IncidentEntity& incident) {
    const EIncidentState previous = PreviousOf(incident);
    return CurrentOf(incident) == EIncidentState::Cooldown &&
           (previous == EIncidentState::Success || previous == EIncidentState::Failed) &&
           (Is(incident, EIncidentType::Nest) || Is(incident, EIncidentType::Escort));
}

// The incident itself is not used: the quest refreshed is whichever one is tracked, and it need
// not belong to the incident that ended.
void IncidentCompleteQuestRefreshListener::Apply(IncidentEntity&) {
    auto& tracked = _quests.GetGroup(QuestMatcher::AllOf({QuestComponentsLookup::Tracked}));
    // An empty group has no first element, so begin() may be dereferenced only after this test.
    if (tracked.count() == 0) return;
    QuestEntity& quest = **tracked.begin();
    quest.isOnScreen(true);
    quest.isVisible(true);
    quest.isActive(true);
    quest.isRefreshed(true);
}

bool QuestMutantAttackCompleteCommand::Accept(QuestEntity& quest) {
    if (!quest.hasQuestType() || quest.questType().Type != Quests::EQuestType::Incident || !quest.hasIncident())
        return false;
    // The quest holds just an id, so the incident has to be looked up to learn its type; if it is
    // gone, the command does not apply.
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents, quest.incident().Id);
    return incident != nullptr && Is(*incident, EIncidentType::MutantAttack);
}

void QuestMutantAttackCompleteCommand::Apply(QuestEntity& quest) {
    // Accept has already made sure the quest has an incident. The win is queued as a message, and
    // the incident's state is not touched here.
    X::EnqueueMutantAttack(_messages, quest.incident().Id, EMutantAttackState::Win, EMutantAttackFailedDue::None);
}

CreateIncidentQuestSystem::CreateIncidentQuestSystem(::Shared::IncidentContextProvider& incidents,
                                                     Quests::QuestContextProvider& quests,
                                                     Quests::IQuestFactory& factory, ::Saves::ISaveBridge& saves)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::Quest(), GroupEvent::Added)),
      _quests(quests.Context()), _factory(factory), _saves(saves) {}

// The component is tested again because it may have been removed between the moment it was
// collected and the reaction.
bool CreateIncidentQuestSystem::Filter(IncidentEntity* entity) { return entity->hasQuest(); }

void CreateIncidentQuestSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) {
        const Quests::QuestId& id = incident->quest().Id;
        // Creation has to come before the lookup by id, which is how the new entity is reached and
        // how a failed creation is noticed.
        _factory.ForceCreate(Quests::CreateQuestEntry(id, true));
        QuestEntity* quest = ::GetEntityWithQuestId(_quests, id);
        if (quest == nullptr) {
            D::Error("[CreateIncidentQuestSystem]",
                     "No quest [" + id.Value() + "] was made for the incident [" + IdOf(*incident) + "]");
        } else {
            // This link is what lets the incident's failure, the quest's completion and its
            // visibility find each other's entities.
            quest->ReplaceIncident(incident->incidentId().Id);
            quest->isRefreshed(true);
            // The quest takes over the incident's timestamp, or 0 if the incident has none.
            quest->ReplaceTimestamp(incident->hasTimestamp() ? incident->timestamp().Value : 0.0);
        }
        // Saves once per incident, also after an error, so each one is stored before the next is
        // handled.
        _saves.Save(false);
    }
}

// Listens to both directions, so a quest is judged again when it stops being ready as well as when
// it becomes ready.
HideIncidentQuestSystem::HideIncidentQuestSystem(Quests::QuestContextProvider& quests,
                                                 ::Shared::IncidentContextProvider& incidents,
                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::ReadyToComplete(), GroupEvent::AddedOrRemoved)),
      _incidents(incidents.Context()), _shared(shared.Context()) {}

bool HideIncidentQuestSystem::Filter(QuestEntity* entity) { return entity->hasIncident(); }

void HideIncidentQuestSystem::React(std::vector<QuestEntity*>& entities) {
    // No arena state counts as outside. It is read once, so the whole batch is judged by the same
    // value.
    const bool outside = !_shared.hasArenaState() || _shared.arenaState().Value == Shared::EArenaState::None;
    for (QuestEntity* quest : entities) {
        // Comes before the incident lookup, so a ready quest is hidden even if its incident no
        // longer exists.
        if (quest->isReadyToComplete()) {
            quest->isVisible(false);
            continue;
        }
        IncidentEntity* incident = GetEntityWithIncidentId(_incidents, quest->incident().Id);
        if (incident == nullptr || !incident->hasIncidentType()) {
            D::Error("[HideIncidentQuestSystem]",
                     "No incident [" + quest->incident().Id.Value() + "] for its quest: the quest is left as it is");
            continue;
        }
        const EIncidentType type = incident->incidentType().Type;
        // A kind outside these three ends the reaction with an exception, and the quests after it
        // in the batch are not handled. A new incident type with quests must therefore be added
        // here.
        if (type != EIncidentType::Nest && type != EIncidentType::Escort && type != EIncidentType::MutantAttack)
            throw Platform::Exception("[HideIncidentQuestSystem] No incident quest kind " +
                                      std::to_string(static_cast<int>(type)));
        // Outside the arena an escort quest becomes visible and a nest quest hidden; inside the
        // arena both are hidden.
        quest->isVisible(outside && type == EIncidentType::Escort);
    }
}

IncidentBlockedAddedSystem::IncidentBlockedAddedSystem(StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::IncidentBlocked(), GroupEvent::AddedOrRemoved)) {}

// A structure that has just been unblocked no longer has the flag, and it must still pass so that
// its bit can be cleared.
bool IncidentBlockedAddedSystem::Filter(StructureEntity*) { return true; }

void IncidentBlockedAddedSystem::React(std::vector<StructureEntity*>& entities) {
    // The current flag is passed as the value, so one call both sets and clears the bit.
    for (StructureEntity* structure : entities)
        Structures::StructureContextExtension::SetOperate(*structure, structure->isIncidentBlocked(),
                                                          Structures::EStructureOperate::Incident);
}

DestroyIncidentMapHomePointsSystem::DestroyIncidentMapHomePointsSystem(::Shared::IncidentContextProvider& incidents,
                                                                       MapContext& scene,
                                                                       WorldCanvasContext& worldCanvas)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::IncidentState(), GroupEvent::Added)),
      _scene(scene), _worldCanvas(worldCanvas) {}

bool DestroyIncidentMapHomePointsSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentState() && !entity->incidentState().IsActive() &&
           (Is(*entity, EIncidentType::Nest) || Is(*entity, EIncidentType::Escort));
}

void DestroyIncidentMapHomePointsSystem::React(std::vector<IncidentEntity*>& entities) {
    // The house points are gathered once for the batch, and each incident then scans the same
    // list.
    std::vector<WorldCanvasEntity*> homes;
    for (WorldCanvasEntity* point :
         ::GetEntitiesWithElementType(_worldCanvas, WorldCanvas::EWorldCanvasUiType::HousePoint))
        homes.push_back(point);
    for (IncidentEntity* incident : entities) {
        MapEntity* location = ::GetEntityWithName(_scene, LocationOf(*incident));
        // Without an id there is no owner to compare with, so no mark can be matched to this
        // incident.
        if (location == nullptr || !location->hasId()) continue;
        for (WorldCanvasEntity* point : homes) {
            // The type and the owner must both match, so other kinds of border marks at this
            // location and incident marks of other locations stay.
            if (point->hasBorderMark() && point->borderMark().Type == WorldCanvas::EBorderMarkType::Incident &&
                point->hasOwner() && point->owner().Id == location->id().Value)
                point->isDestroyed(true);
        }
    }
}

void IncidentOnLocationChangedListener::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    if (!scene.hasLocation()) return;
    const Plan::LocationId& location = scene.location().Name;
    if (state == Zelk::Scenes::ESceneState::Unloaded) {
        IncidentEntity* current = _incidents.currentIncidentEntity();
        // The current incident is released only if it belongs to the scene being unloaded. If
        // location B has been prepared before A unloads, the current incident at B keeps its mark.
        if (current != nullptr && current->hasLocation() && current->location().Name == location)
            current->isCurrentIncident(false);
        return;
    }
    if (state != Zelk::Scenes::ESceneState::PrepareToLoad) return;
    IncidentEntity* found = nullptr;
    for (IncidentEntity* incident : ::GetEntitiesWithLocation(_incidents, location)) {
        // An active incident ends the search at once, while the first inactive one is merely kept
        // as a fallback. For inactive X, inactive Y and active Z in that order the result is Z;
        // without Z it is X.
        if (incident->isActive()) {
            found = incident;
            break;
        }
        if (found == nullptr) found = incident;
    }
    // When no incident is located here, nothing is changed.
    if (found != nullptr) found->isCurrentIncident(true);
}

} // namespace Ecs::Incidents
