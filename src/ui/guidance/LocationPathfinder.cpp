/*
 * Turns an address into a priced route in stages (location check, target id, route search,
 * passages), each failing stage returning its own fixed result, with the passages kept in one
 * vector that the next successful search reuses.
 */
#include "ui/guidance/LocationPathfinder.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ui::Guidance {

LocationPathfinder::LocationPathfinder(const LocationPathfinderNeeds& needs) : Keeps(needs) { _passages.reserve(8); }

LocationPath LocationPathfinder::GetPath(const Platform::Vector3& start, const InstanceId& startRoom,
                                         const LocationAddress& address) {
    ++_generation;
    SharedEntity* player = _shared.Context().playerEntity();
    // With no player location to compare, only an address holding the default LocationId counts as
    // here.
    const bool isHere = player != nullptr && player->hasLocation() ? player->location().Name == address.Location
                                                                   : address.Location == Plan::LocationId();
    if (!isHere) return {LocationPath::OtherLocation, {}};
    const InstanceId target = _dereferencer.GetTargetId(address);
    // Tested before the room comparison: a caller without a room passes None as startRoom, and an
    // unresolved target would then pass for the same room.
    if (target == InstanceId::None()) return {LocationPath::NotFound, {}};
    if (target == startRoom) return {LocationPath::SameRoom, {}};
    const OptimalPath path = _pathfinder.FindOptimalPath(start, startRoom, target);
    if (!path.Route) return {LocationPath::NotFound, {}};
    _pathfinder.ConvertRoomsToPassages(*path.Route, _passages);
    return {path.Cost, Ecs::Structures::IdListView(_passages, _generation)};
}

} // namespace Ui::Guidance
