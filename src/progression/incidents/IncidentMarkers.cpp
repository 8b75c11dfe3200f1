/*
 * Carries incident state over to the world map and to quest tracking, working through entity
 * contexts that are joined by location name and incident id. The shared map context holds the
 * location entries, while the map scene holds the entities on display, so a change seen in the
 * first is passed on by looking up the same name in the second. Ended incidents and changed
 * entries raise a refresh flag there. Map start-up rebuilds points through the controllers of
 * IncidentPoints, and a new attack path is linked to its incident before it may get a mark.
 */
#include "progression/incidents/IncidentMarkers.h"

#include "core/time/Clock.h"
#include "ecs/Incident/IncidentComponentsLookup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Quest/QuestComponentsLookup.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentPoints.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Ecs::Incidents {

using Platform::Ecs::GroupEvent;

namespace {

// An empty string stands for no location, and callers test for it before they look up a name.
std::string LocationOf(const IncidentEntity& incident) {
    return incident.hasLocation() ? incident.location().Name.ToString() : std::string();
}

} // namespace

bool IncidentRefreshLocationListener::Accept(IncidentEntity& incident) {
    if (!incident.hasIncidentState()) return false;
    const EIncidentState state = incident.incidentState().Current;
    return state == EIncidentState::Failed || state == EIncidentState::Success;
}

void IncidentRefreshLocationListener::Apply(IncidentEntity& incident) {
    const std::string location = LocationOf(incident);
    if (location.empty()) return;
    if (MapEntity* entry = ::GetEntityWithName(_scene, location)) entry->isNeedRefresh(true);
}

RefreshIncidentLocationSystem::RefreshIncidentLocationSystem(::Shared::MapContextProvider& map, MapContext& scene)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::Incident(), GroupEvent::AddedOrRemoved)),
      _scene(scene) {}

// Removals count too: an entry that has just lost its Incident must pass, so a test for that
// component here would drop half of the changes collected.
bool RefreshIncidentLocationSystem::Filter(MapEntity*) { return true; }

void RefreshIncidentLocationSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entry : entities) {
        // The changed entry belongs to the shared map, so its name is the key to the scene entity
        // that takes the flag.
        MapEntity* shown = entry->hasName() ? ::GetEntityWithName(_scene, entry->name().Value) : nullptr;
        if (shown == nullptr) return; // the rest of the batch waits for the next change
        shown->isNeedRefresh(true);
    }
}

void RestorePointsSystem::OnMapInitialized() {
    bool marching = false;
    for (MapEntity* entry : _scene.GetGroup(MapMatcher::AllOf({MapComponentsLookup::MapPathType})).GetEntities()) {
        if (entry->mapPathType().Type == Maps::EMapPointPathType::MutantAttack) marching = true;
    }
    // Asking for both components lets the loop read the state without a check of its own.
    const auto matcher =
        Platform::Ecs::Matcher().AllOf({IncidentComponentsLookup::IncidentId, IncidentComponentsLookup::IncidentState});
    for (IncidentEntity* incident : _incidents.GetGroup(matcher).GetEntities()) {
        const EIncidentState state = incident->incidentState().Current;
        if (!incident->isPoint() || (state != EIncidentState::Started && state != EIncidentState::InProgress)) continue;
        // An attack with no march on the map goes through the attack listener's CreatePoint, which
        // makes the marker but neither draws a new location nor starts a march, as its Apply
        // would. Once any attack path exists, attacks get the default point like other incidents.
        const bool attack = incident->hasIncidentType() && incident->incidentType().Type == EIncidentType::MutantAttack;
        if (attack && !marching)
            _attacks.CreatePoint(*incident);
        else
            _points.CreatePoint(*incident);
    }
}

MapPathCreatedSetIncidentSystem::MapPathCreatedSetIncidentSystem(MapContext& scene,
                                                                 ::Shared::IncidentContextProvider& incidents,
                                                                 WorldCanvasContext& worldCanvas, IClock& clock)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::MapPath(), GroupEvent::Added)), _scene(scene),
      _incidents(incidents.Context()), _worldCanvas(worldCanvas), _clock(clock) {}

double MapPathCreatedSetIncidentSystem::Progress(double now, double departure, double duration) {
    // Written as a negated comparison so that zero, negative and NaN durations all give 1.0 and
    // never reach the division.
    if (!(duration > 0.0)) return 1.0;
    // With departure 100 and duration 60, a time of 130 gives 0.5; 90 is clamped up to 0 and 200
    // down to 1.
    return std::clamp((now - departure) / duration, 0.0, 1.0);
}

bool MapPathCreatedSetIncidentSystem::Filter(MapEntity* entity) {
    return entity->hasMapPath() && entity->hasMapPathType() &&
           entity->mapPathType().Type == Maps::EMapPointPathType::MutantAttack;
}

void MapPathCreatedSetIncidentSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* path : entities) {
        // The incident is found by state and type, not through the path, so the attack must still
        // be Started when its path is handled.
        IncidentEntity* incident = IncidentContextExtensions::FindIncidentByStateAndType(
            _incidents, EIncidentState::Started, EIncidentType::MutantAttack);
        if (incident == nullptr) continue;
        // The link is written ahead of the progress test, so a path whose march is already over
        // still carries its incident and location.
        path->ReplaceIncident(incident->incidentId().Id);
        path->ReplaceLocation(incident->hasLocation() ? incident->location().Name : Plan::LocationId::None());
        path->ReplaceMapPointType(Maps::EMapPointType::Path);
        const double departure = path->hasDepartureTimestamp() ? path->departureTimestamp().Value : 0.0;
        // A missing duration becomes 0, which Progress reports as done, so such a path gets no
        // mark.
        const double duration = path->hasMapPathDuration() ? static_cast<double>(path->mapPathDuration().Value) : 0.0;
        if (Progress(_clock.RealtimeTimestamp(), departure, duration) >= 1.0) continue;
        // A point incident is anchored at its PointId, any other at its location. An empty anchor
        // skips the lookup and ends in the error below.
        const std::string anchor =
            incident->isPoint() && incident->hasPointId() ? incident->pointId().Value : LocationOf(*incident);
        MapEntity* start = anchor.empty() ? nullptr : ::GetEntityWithName(_scene, anchor);
        if (start == nullptr || !start->hasPosition()) {
            D::Error("[MapPathCreatedSetIncidentSystem]", "No map point [" + anchor + "]: the march has no mark");
            continue;
        }
        WorldCanvasEntity& mark = *_worldCanvas.CreateEntity();
        mark.AddLayer(WorldCanvas::ELayer::First);
        mark.AddPrefab(Prefab);
        mark.AddContext(WorldCanvas::EEcsContext::Map);
        mark.AddWorldPosition(start->position().Vector);
        // The owner id ties the mark to the starting entity, so it can be found again from that
        // entity's id.
        if (start->hasId()) mark.AddOwner(start->id().Value);
        mark.AddLabel(start->hasName() ? start->name().Value : anchor);
        mark.isVisible(true);
        mark.AddBorderMark(WorldCanvas::EBorderMarkType::Incident);
        if (incident->hasIconId()) mark.AddIconId(incident->iconId().Value);
        mark.AddColorId(::Ui::Styles::ETextType::Red);
    }
}

void IncidentQuestTrackOnLoad::OnLocationLoaded() {
    const Plan::LocationId location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared);
    MapEntity* entry = ::GetEntityWithName(_map, location.ToString());
    // Without an entry or an incident here, the quests keep the tracking they had.
    if (entry == nullptr || !entry->hasIncident()) return;
    const Plan::LocationId& place = entry->hasLocation() ? entry->location().Name : location;
    IncidentEntity* incident = IncidentContextExtensions::FindActiveIncidentByLocation(_incidents, place);
    // No active incident, or one without a quest, makes this false, and the loop then untracks
    // every incident quest.
    const bool hasQuest = incident != nullptr && incident->hasQuest();
    for (QuestEntity* quest : _quests.GetGroup(QuestMatcher::AllOf({QuestComponentsLookup::QuestType})).GetEntities()) {
        if (quest->questType().Type != Quests::EQuestType::Incident) continue;
        // The order of the tests matters: hasQuest comes first, so a null incident is never
        // dereferenced.
        quest->isTracked(hasQuest && quest->hasQuestId() && quest->questId().Value == incident->quest().Id);
    }
}

} // namespace Ecs::Incidents
