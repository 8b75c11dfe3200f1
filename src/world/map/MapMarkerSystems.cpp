/*
 * Keeps the scene's markers in step with the project-wide locations, which are separate entities
 * joined by name. Three systems watch for changes, in the scene's current flag and in the
 * project-wide current and available flags, and only mark markers with NeedRefresh.
 * MapLocationRefreshSystem collects those marks and does the drawing, and it also decides which
 * location is current. That decision changes the project-wide flag, which ActualizeLocationSystem
 * watches in turn.
 */
#include "world/map/MapMarkerSystems.h"

#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapKeys.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <optional>
#include <string>

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

// The collector is made from the needs parameter because the reactive base is constructed before
// the Keeps base that holds _scene.
MapLocationRefreshSystem::MapLocationRefreshSystem(const MapLocationRefreshSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(needs._scene.CreateCollector(MapMatcher::NeedRefresh(), GroupEvent::Added)), Keeps(needs),
      _shared(shared.Context()) {}

void MapLocationRefreshSystem::React(std::vector<MapEntity*>& markers) {
    MapContext& map = _map.Context();
    // The death location, the player's location and the trip are read once, so the whole batch is
    // judged against the same state.
    const std::optional<std::string> death =
        _scene.hasDeathLocation() ? std::optional<std::string>(_scene.deathLocation().Location) : std::nullopt;
    const SharedEntity* player = _shared.playerEntity();
    const std::optional<Plan::LocationId> playerLocation =
        player != nullptr && player->hasLocation() ? std::optional<Plan::LocationId>(player->location().Name)
                                                   : std::nullopt;
    const MapEntity* trip = ::GetEntityWithName(_scene, MapKeys::PlayerPoint);

    // The marker of the previously current location may not be in this batch, so its flag is
    // cleared before the loop.
    if (MapEntity* current = map.currentLocationEntity()) current->isCurrentLocation(false);
    for (MapEntity* marker : markers) {
        MapEntity* location = marker->hasName() ? ::GetEntityWithName(map, marker->name().Value) : nullptr;
        if (location == nullptr) continue;
        const bool here = marker->hasLocation() && playerLocation && *playerLocation == marker->location().Name;
        // When the player stands at A and the trip departs from A, both here and leaving are true,
        // so A is not current. With no trip, or a departure from elsewhere, A stays current.
        const bool leaving = trip != nullptr && trip->hasDeparture() && marker->hasLocation() &&
                             trip->departure().Location == marker->location().Name;
        location->isCurrentLocation(here && !leaving);
        // The collector listens for the flag being added, so it has to be cleared before a later
        // request can count as new.
        marker->isNeedRefresh(false);
        // The panel can be gone while the marker remains; the selection and colour below are still
        // updated then.
        if (BuildingMapElement* panel = marker->locationPanel().Reference.Get()) {
            panel->OnRefresh(*location, *marker);
            panel->SetDeathPoint(death && marker->hasScene() && *death == marker->scene().Name.Value() &&
                                 !marker->isCurrentLocation());
            panel->SetQuestPoint(marker->isQuestLocation());
        }
        // Uses the flag set above, so this has to follow the decision about the current location.
        marker->isSelected(location->isCurrentLocation());
        marker->ReplaceColor(marker->isQuestLocation() ? QuestColor : White);
    }
}

// Watches the scene's own entities, so what React receives are the markers themselves and no
// lookup by name is needed.
MapCurrentLocationChangeSystem::MapCurrentLocationChangeSystem(MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::CurrentLocation(), GroupEvent::AddedOrRemoved)) {}

void MapCurrentLocationChangeSystem::React(std::vector<MapEntity*>& markers) {
    for (MapEntity* marker : markers) marker->isNeedRefresh(true);
}

// The collector watches the project-wide context, while React looks for the matching markers in
// the scene.
ActualizeLocationSystem::ActualizeLocationSystem(const ActualizeLocationSystemNeeds& needs,
                                                 ::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::CurrentLocation(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void ActualizeLocationSystem::React(std::vector<MapEntity*>& locations) {
    // An entity with the Player path type stands for a trip under way; while one exists the whole
    // batch is passed over.
    if (!::GetEntitiesWithMapPathType(_scene, EMapPointPathType::Player).Empty()) return;
    for (MapEntity* location : locations) {
        if (!location->hasName()) continue;
        MapEntity* marker = ::GetEntityWithName(_scene, location->name().Value);
        if (marker == nullptr) continue;
        marker->isNeedRefresh(true);
        location->isNeedRefresh(true);
    }
}

ChangeAvailableSystem::ChangeAvailableSystem(const ChangeAvailableSystemNeeds& needs, ::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::Available(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void ChangeAvailableSystem::React(std::vector<MapEntity*>& locations) {
    for (MapEntity* location : locations) {
        MapEntity* marker = location->hasName() ? ::GetEntityWithName(_scene, location->name().Value) : nullptr;
        if (marker == nullptr) return;
        marker->isNeedRefresh(true);
        // Writes only if the location already has a map record.
        _saves.Save(*location);
    }
}

} // namespace Ecs::Maps
