/*
 * Both systems collect the scene's Map entities as their Complete flag is raised. One writes the
 * arrival into the player's entity, the other marks the path Destroyed and leaves the destroying
 * to a cleaner. Because marking keeps the components in place, the destination stays readable
 * whichever of the two runs first.
 */
#include "world/map/PathSystems.h"

#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

// The base class is built before Keeps, so the collector has to come from the needs argument; the
// kept _scene does not exist yet.
PathCompleteSystem::PathCompleteSystem(const PathCompleteSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(needs._scene.CreateCollector(MapMatcher::Complete(), GroupEvent::Added)), Keeps(needs),
      _shared(shared.Context()) {}

void PathCompleteSystem::React(std::vector<MapEntity*>& paths) {
    for (MapEntity* path : paths) {
        SharedEntity* player = _shared.playerEntity();
        if (player == nullptr || !path->hasDestination()) continue;
        // The destination names a marker, and the player receives the location that marker
        // carries.
        const MapEntity* marker = ::GetEntityWithName(_scene, path->destination().Location.Value());
        if (marker == nullptr || !marker->hasLocation())
            throw Platform::Exception("No map marker of [" + path->destination().Location.Value() + "] to arrive at!");
        player->ReplaceLocation(marker->location().Name);
        player->isSaveRequested(true);
    }
}

PathClearOnCompleteSystem::PathClearOnCompleteSystem(MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Complete(), GroupEvent::Added)) {}

void PathClearOnCompleteSystem::React(std::vector<MapEntity*>& paths) {
    for (MapEntity* path : paths) path->isDestroyed(true);
}

} // namespace Ecs::Maps
