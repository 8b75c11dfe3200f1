/*
 * Takes a mutant attack's march from a stored path to its arrival, and answers taps on its marker.
 * Two map contexts are in play: the one from the provider holds the path list and the entries that
 * carry incident and timer, while the scene one holds the markers and the path entities. Laying a
 * march appends a record to the list; when a scene path entity of this type becomes complete, the
 * arrival moves the attack from its old entry to the destination's. Entries and markers are
 * matched across the two contexts by location name. The popup is opened through the same drawer
 * strategy on arrival and on a tap.
 */
#include "progression/incidents/MutantAttackMarch.h"

#include "core/time/Clock.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/map/SimpleMapPathCalculator.h"

#include <utility>

namespace Ecs::Incidents {

using Maps::EMapPointPathType;
using Platform::Ecs::GroupEvent;

namespace {

std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

// An empty string stands for no location, and the arrival code tests for it before looking up an
// entry.
std::string LocationOf(const IncidentEntity& incident) {
    return incident.hasLocation() ? incident.location().Name.ToString() : std::string();
}

// Shared by laying and arrival: an attack that has moved on to another state gets no new path and
// is not moved by an old one.
bool IsStartedAttack(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::MutantAttack &&
           incident.hasIncidentState() && incident.incidentState().Current == EIncidentState::Started;
}

} // namespace

bool MutantAttackPathCreator::HasStartedIncidentWithNoPoint() const {
    bool started = false;
    for (IncidentEntity* incident : ::GetEntitiesWithIncidentState(_incidents.Context(), EIncidentState::Started))
        if (IsStartedAttack(*incident)) started = true;
    if (!started) return false;
    // Looks in two places, because a march can be in the list before it has a scene entity. Right
    // after SetPath the new record has IsCreated false, and the list check below is what keeps a
    // second march from being laid.
    if (::GetEntitiesWithMapPathType(_scene, EMapPointPathType::MutantAttack).Count() > 0) return false;
    MapContext& map = _map.Context();
    if (map.hasMapPathPoints())
        for (const Maps::MapPointPath& point : map.mapPathPoints().Points)
            if (point.Type == EMapPointPathType::MutantAttack) return false;
    return true;
}

bool MutantAttackPathCreator::Accepts(EMapPointPathType type) const {
    // The type is compared first, so paths of other kinds skip the searches.
    return type == EMapPointPathType::MutantAttack && HasStartedIncidentWithNoPoint();
}

void MutantAttackPathCreator::SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination,
                                      std::int32_t duration, bool, const Maps::PathRef& path, double departureTimestamp,
                                      const std::string& postfix) {
    MapEntity* from = ::GetEntityWithName(_scene, departure.ToString());
    MapEntity* to = ::GetEntityWithName(_scene, destination.ToString());
    Maps::PathRef route = path;
    // A route handed in is used as it is and the markers are not needed. Only a missing route is
    // computed, and that takes both markers with their positions.
    if (route == nullptr) {
        if (from == nullptr || to == nullptr || !from->hasPosition() || !to->hasPosition()) {
            D::Error("[MutantAttackPathCreator]", "No map markers from [" + departure.ToString() + "] to [" +
                                                      destination.ToString() + "]: the march is not laid");
            return;
        }
        route = _calculator.GetPath(from->position().Vector, to->position().Vector);
    }
    // The boost is not kept: a march is never sped up.
    Maps::MapPointPath point;
    // With the postfix "7" the name becomes "MutantAttack_7".
    point.Name = std::string(NamePrefix) + "_" + postfix;
    point.Type = EMapPointPathType::MutantAttack;
    point.Reference = std::move(route);
    point.Duration = duration;
    // A negative departure means now: -1 takes the clock's realtime stamp, while 0 or 1500 is
    // kept, so a saved march goes on from its own start.
    point.DepartureTimestamp = departureTimestamp < 0 ? _clock.RealtimeTimestamp() : departureTimestamp;
    point.Departure = departure;
    point.Destination = destination;
    point.IsCreated = false;
    point.IsBoosted = false;

    MapContext& map = _map.Context();
    // The component is replaced as a whole, so the paths already there are copied first; otherwise
    // the new march would push them out. A missing component counts as an empty list.
    std::vector<Maps::MapPointPath> points =
        map.hasMapPathPoints() ? map.mapPathPoints().Points : std::vector<Maps::MapPointPath>{};
    points.push_back(std::move(point));
    map.ReplaceMapPathPoints(points);
}

SetMutantAttackReadyToStartSystem::SetMutantAttackReadyToStartSystem(
    const SetMutantAttackReadyToStartSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Complete(), GroupEvent::Added)), Keeps(needs), _scene(scene) {}

// React reads the path's incident without a check, so it is required here. The destination is not
// required, and React handles its absence.
bool SetMutantAttackReadyToStartSystem::Filter(MapEntity* entity) {
    return entity->hasMapPathType() && entity->mapPathType().Type == EMapPointPathType::MutantAttack &&
           entity->isComplete() && entity->hasIncident() && entity->hasLocation();
}

void SetMutantAttackReadyToStartSystem::React(std::vector<MapEntity*>& entities) {
    constexpr const char* Tag = "[SetMutantAttackReadyToStartSystem]";
    MapContext& map = _map.Context();
    for (MapEntity* path : entities) {
        IncidentEntity* incident = ::GetEntityWithIncidentId(_incidents.Context(), path->incident().Id);
        // A path whose incident is gone or no longer Started is passed over entirely: no popup and
        // no save.
        if (incident == nullptr || !IsStartedAttack(*incident)) continue;
        const std::string destinationName = path->hasDestination() ? path->destination().Location.ToString() : "";
        // The source is found by the attack's present location, so this has to come before the
        // location is replaced further down.
        MapEntity* source = LocationOf(*incident).empty() ? nullptr : ::GetEntityWithName(map, LocationOf(*incident));
        MapEntity* destination = destinationName.empty() ? nullptr : ::GetEntityWithName(map, destinationName);
        if (source == nullptr || destination == nullptr) {
            // The error does not end the arrival: the marker step, the new location, the popup and
            // the save still follow.
            D::Error(Tag, "The mutant attack [" + IdOf(*incident) + "] has no map entry for [" + LocationOf(*incident) +
                              "] or [" + destinationName + "]: its entries stay as they are");
        } else {
            // A source without a timer hands over 0.
            const double timer = source->hasTimerTimestamp() ? source->timerTimestamp().Timestamp : 0.0;
            destination->ReplaceIncident(incident->incidentId().Id);
            destination->ReplaceTimerTimestamp(timer);
            // When the attack already sits at its destination, both pointers are the same entry,
            // and removing from the source would wipe the incident and timer just written.
            if (source != destination) {
                if (source->hasIncident()) source->RemoveIncident();
                if (source->hasTimerTimestamp()) source->RemoveTimerTimestamp();
            }
        }
        MapEntity* marker = destinationName.empty() ? nullptr : ::GetEntityWithName(_scene, destinationName);
        if (marker != nullptr) {
            // Has to run before the location changes, because the start point is searched by the
            // attack's old location.
            DestroyPoint(*incident, *marker);
        } else if (incident->hasPointId()) {
            D::Error(Tag, "No map marker [" + destinationName + "] for the markers of [" + IdOf(*incident) + "]");
        }
        // The entry's own location id is preferred; the name from the path serves when there is no
        // entry or it has no location.
        const Plan::LocationId arrived = destination != nullptr && destination->hasLocation()
                                             ? destination->location().Name
                                             : Plan::LocationId(destinationName);
        incident->ReplaceLocation(arrived);
        // Comes after the location change, so the drawer receives the attack already at its
        // destination. The save follows within the loop, once for each attack that arrived.
        _drawers.Execute(*incident);
        _saves.Save(false);
    }
}

void SetMutantAttackReadyToStartSystem::DestroyPoint(const IncidentEntity& incident, const MapEntity& destination) {
    // An attack without a point id has no start point to clear, so the scene is not searched.
    if (!incident.hasPointId()) return;
    MapEntity* point = nullptr;
    const Plan::LocationId location = incident.hasLocation() ? incident.location().Name : Plan::LocationId::None();
    // The first marker of type Point at the attack's location is taken. Markers of other types at
    // the same place are passed over, and no match leaves the scene unchanged.
    for (MapEntity* candidate : ::GetEntitiesWithMapPointType(_scene, Maps::EMapPointType::Point)) {
        if (candidate->hasLocation() && candidate->location().Name == location) {
            point = candidate;
            break;
        }
    }
    if (point == nullptr) return;
    // Canvas markers are found by the id of their owner, so a point without an id has none to hand
    // over and is just destroyed.
    if (point->hasId()) {
        // Giving a marker its new owner changes the index's set: walk a copy.
        for (WorldCanvasEntity* marker : ::GetEntitiesWithOwner(_worldCanvas, point->id().Value))
            _buffer.push_back(marker);
        for (WorldCanvasEntity* marker : _buffer) {
            // Without a destination id the owner stays as it was, but the marker is hidden either
            // way.
            if (destination.hasId()) marker->ReplaceOwner(destination.id().Value);
            marker->isVisible(false);
        }
        // The buffer is a member reused between calls; leftovers would be given to the next
        // attack's destination.
        _buffer.clear();
    }
    // Set last, after the canvas markers have been handed to their new owner.
    point->isDestroyed(true);
}

MutantAttackPointClickedSystem::MutantAttackPointClickedSystem(const MutantAttackPointClickedSystemNeeds& needs,
                                                               WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::Clicked(), GroupEvent::Added)), Keeps(needs) {}

// React reads the owner without a check, so a marker without one is stopped here.
bool MutantAttackPointClickedSystem::Filter(WorldCanvasEntity* entity) {
    return entity->hasElementType() &&
           entity->elementType().Value == WorldCanvas::EWorldCanvasUiType::MutantAttackPoint && entity->isClicked() &&
           entity->hasOwner();
}

void MutantAttackPointClickedSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* marker : entities) {
        // Lowered before the checks that can skip the marker, so a tap that finds no attack also
        // clears the flag. The system reacts to the flag being added, and one left up would keep
        // the next tap from being noticed.
        marker->isClicked(false);
        // The way to the attack runs from the marker's owner id to the scene point, by its
        // location name to the map entry, and by the entry's incident id to the incident. A break
        // at any link shows nothing and logs nothing.
        MapEntity* point = ::GetEntityWithId(_scene, marker->owner().Id);
        if (point == nullptr || !point->hasLocation()) continue;
        MapEntity* entry = ::GetEntityWithName(_map.Context(), point->location().Name.ToString());
        if (entry == nullptr || !entry->hasIncident()) continue;
        IncidentEntity* incident = ::GetEntityWithIncidentId(_incidents.Context(), entry->incident().Id);
        if (incident != nullptr) _drawers.Execute(*incident);
    }
}

} // namespace Ecs::Incidents
