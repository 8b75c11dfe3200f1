/*
 * Starts a countdown by writing its end time to the location, and clears the start-reset flag in
 * the same step, so a repeated call does nothing until the flag is set again.
 */
#include "world/map/LocationAvailability.h"

#include "core/time/Clock.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <algorithm>

namespace Ecs::Maps {

void LocationAvailability::TryLockLocation(MapEntity& location) {
    if (!IsUpdatable(location) || !location.isStartReset()) return;
    const double duration = location.hasTimestampToUpdate() ? location.timestampToUpdate().Timestamp : 0.0;
    // The stored duration becomes an end time: 3600 at clock 10000 gives 13600. Without a duration
    // the countdown is due at once.
    location.ReplaceTimerTimestamp(duration + static_cast<double>(_clock.Timestamp()));
    location.ReplaceTimerTarget(ELocationTimerTarget::Reset);
    location.isStartReset(false);
    _saves.Save(location);
}

void LocationAvailability::TryLockLocation(const std::string& name) {
    if (MapEntity* location = ::GetEntityWithName(_map.Context(), name)) TryLockLocation(*location);
}

bool LocationAvailability::IsUpdatable(const MapEntity& location) const {
    if (!location.isUpdatableLocation()) return false;
    MapContext& map = _map.Context();
    // Blocking goes by location name; without a blocked list or a location component there is
    // nothing to compare.
    if (!map.hasBlockedUpdateLocations() || !location.hasLocation()) return true;
    const auto& blocked = map.blockedUpdateLocations().List;
    return std::find(blocked.begin(), blocked.end(), location.location().Name.Value()) == blocked.end();
}

} // namespace Ecs::Maps
