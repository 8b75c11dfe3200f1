/*
 * Adds the patrol-route setter to the composition registry under the name "WaypointsSetter".
 */
#include "ai/npc/waypoints/WaypointsSetter.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterWaypoints(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::Behaviours::WaypointsSetter>("WaypointsSetter");
}

} // namespace Registries
