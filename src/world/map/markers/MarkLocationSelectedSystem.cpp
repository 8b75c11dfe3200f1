/*
 * Moves the current-place flag on the map when the player's shared entity gains a Location. The
 * candidates are Map entities with both a location and a point type, narrowed to the types
 * Location and Point. The flag is cleared and set in two passes over one buffer.
 */
#include "world/map/markers/MarkLocationSelectedSystem.h"

#include "ecs/Map/MapComponentsLookup.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"
#include "world/map/MapKeys.h"

namespace Ecs::Maps {

MarkLocationSelectedSystem::MarkLocationSelectedSystem(const MarkLocationSelectedSystemNeeds& needs,
                                                       ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Location(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _locations(needs._map.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {MapComponentsLookup::Location, MapComponentsLookup::MapPointType}))) {}

void MarkLocationSelectedSystem::React(std::vector<SharedEntity*>& entities) {
    // Only the first collected player is read, so the list must not be empty.
    const SharedEntity& player = *entities.front();
    // The Location may be gone again by the time this runs; the flags then stay as they are.
    if (!player.hasLocation()) return;
    const Plan::LocationId location = player.location().Name;
    const bool travelling = ::GetEntityWithName(_map, MapKeys::PlayerPoint) != nullptr;
    _locations.GetEntities(_buffer);
    const auto isPlace = [](const MapEntity& entity) {
        const EMapPointType type = entity.mapPointType().Type;
        return type == EMapPointType::Location || type == EMapPointType::Point;
    };
    // The flag is the scene's one current place: the old one lets go before the new one takes it.
    for (MapEntity* entity : _buffer) {
        // Going from A to B clears A here and sets B below; while travelling, both are cleared and
        // none is set.
        if (isPlace(*entity) && (travelling || entity->location().Name != location)) entity->isCurrentLocation(false);
    }
    if (!travelling) {
        for (MapEntity* entity : _buffer) {
            if (isPlace(*entity) && entity->location().Name == location) entity->isCurrentLocation(true);
        }
    }
    _buffer.clear();
}

} // namespace Ecs::Maps
