/*
 * Passes a change of OutScreen on to the entity's icon view, provided that the view implements
 * IOutOfScreenIcon.
 */
#include "world/map/markers/OutOfScreenIconsSystem.h"

#include "ecs/Map/MapMatcher.h"

namespace Ecs::Maps {

OutOfScreenIconsSystem::OutOfScreenIconsSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::OutScreen(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

void OutOfScreenIconsSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        if (!entity->hasIconBehaviour()) continue;
        auto* icon = dynamic_cast<IOutOfScreenIcon*>(entity->iconBehaviour().Component.Get());
        if (icon == nullptr) continue;
        // The collector reports both setting and clearing, so the flag's present value picks the
        // call, not the event.
        if (entity->isOutScreen()) {
            icon->OnOutScreen();
        } else {
            icon->OnInScreen();
        }
    }
}

} // namespace Ecs::Maps
