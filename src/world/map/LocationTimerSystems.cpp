/*
 * Runs the countdown through two contexts: the timer sits on the location in the project-wide map
 * context, while its marker is a separate entity in the scene context, found by the same name.
 * Three systems try to lock locations, and the availability service decides whether a timer
 * starts. The timeout system removes a due timer, and that removal is the event the clear system
 * reacts to, so the two are linked only through the component.
 */
#include "world/map/LocationTimerSystems.h"

#include "core/time/Clock.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedMatcher.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/LocationAvailability.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/MapTime.h"

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

void LocationLockCheckAllLocationsSystem::Initialize() {
    // A copy: a lock changes the components the context's lists are kept by.
    _map.Context().GetEntities(_buffer);
    for (MapEntity* location : _buffer) _availability.TryLockLocation(*location);
    _buffer.clear();
}

LocationLockSystem::LocationLockSystem(const LocationLockSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Location(), GroupEvent::Added)), Keeps(needs) {}

void LocationLockSystem::React(std::vector<SharedEntity*>& entities) {
    MapContext& map = _map.Context();
    // The old location loses its mark and is locked before the new one is looked up, so the lookup
    // result does not affect the lock. If the new name has no entity in the map context, no
    // location is marked current.
    if (MapEntity* current = map.currentLocationEntity()) {
        current->isCurrentLocation(false);
        _availability.TryLockLocation(*current);
    }
    const SharedEntity& player = *entities.front();
    if (MapEntity* location = ::GetEntityWithName(map, player.location().Name.Value()))
        location->isCurrentLocation(true);
}

// Collects from two groups, so one trip can reach React twice, when its path is added and when it
// is destroyed. The second lock changes nothing if the first already cleared the location's
// start-reset flag.
LocationDepartureSystem::LocationDepartureSystem(const LocationDepartureSystemNeeds& needs)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<MapEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&needs._scene.GetGroup(MapMatcher::MapPath()),
                                                 &needs._scene.GetGroup(MapMatcher::Destroyed())},
          std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::Added})),
      Keeps(needs) {}

void LocationDepartureSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* path : entities) {
        if (!path->hasDeparture()) continue;
        const std::string& departure = path->departure().Location.Value();
        _availability.TryLockLocation(departure);
        // The marker is flagged after the lock, and also when the lock started no timer.
        if (MapEntity* marker = ::GetEntityWithName(_scene, departure)) marker->isNeedRefresh(true);
    }
}

CheckLocationTimeoutSystem::CheckLocationTimeoutSystem(const CheckLocationTimeoutSystemNeeds& needs)
    : Keeps(needs), _timers(needs._map.Context().GetGroup(MapMatcher::TimerTimestamp())) {}

void CheckLocationTimeoutSystem::Execute() {
    const double now = static_cast<double>(_clock.Timestamp());
    for (MapEntity* location : _timers.GetEntities(_buffer)) {
        // An end time equal to now is already due: a timer of 13600 stays at 13599 and ends at
        // 13600.
        if (location->timerTimestamp().Timestamp > now) continue;
        // Removal takes the entity out of the group, which is why the loop walks the buffer. It
        // comes before the name check, so a nameless entity loses its timer too, just without a
        // marker to refresh.
        location->RemoveTimerTimestamp();
        if (!location->hasName()) continue;
        if (MapEntity* marker = ::GetEntityWithName(_scene, location->name().Value)) marker->isNeedRefresh(true);
    }
    _buffer.clear();
}

LocationClearSystem::LocationClearSystem(const LocationClearSystemNeeds& needs, ::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::TimerTimestamp(), GroupEvent::Removed)), Keeps(needs) {}

void LocationClearSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* location : entities) {
        // The target outlives the timestamp and tells what the countdown was for; only a reset
        // deletes the save. Filter has already made sure the target exists.
        if (location->timerTarget().Target != ELocationTimerTarget::Reset) continue;
        _saves.Delete(*location);
    }
}

UpdateLocationTimerSystem::UpdateLocationTimerSystem(const UpdateLocationTimerSystemNeeds& needs)
    : Keeps(needs), _timers(needs._map.Context().GetGroup(MapMatcher::TimerTimestamp())) {}

void UpdateLocationTimerSystem::Execute() {
    const double now = static_cast<double>(_clock.Timestamp());
    for (MapEntity* location : _timers.GetEntities(_buffer)) {
        if (!location->hasName()) continue;
        MapEntity* marker = ::GetEntityWithName(_scene, location->name().Value);
        if (marker == nullptr || !marker->hasIconBehaviour()) continue;
        // The cast gives null for an icon of another kind, which then shows no timer.
        auto* icon = dynamic_cast<BuildingMapElementBehaviour*>(marker->iconBehaviour().Component.Get());
        if (icon != nullptr) icon->SetTimer(WholeSeconds(location->timerTimestamp().Timestamp - now));
    }
    _buffer.clear();
}

} // namespace Ecs::Maps
