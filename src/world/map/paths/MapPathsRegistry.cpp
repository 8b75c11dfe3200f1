/*
 * Adds the path display's systems, handlers and visibility setter to a composition registry, each
 * under a text name equal to its class name.
 */
#include "platform/di/catalog/Registration.h"
#include "world/map/paths/MapPathSystems.h"
#include "world/map/paths/MapPointPositionUpdateHandlers.h"

namespace Registries {

// The names are plain strings that the compiler does not check against the types, so a renamed
// class needs its string here and its VARNHOLT_INSTALLABLE line changed together.
void RegisterMapPaths(Composition::Registry& registry) {
    registry.Add<Ecs::Maps::CreateMapPathSystem>("CreateMapPathSystem");
    registry.Add<Ecs::Maps::ButtonPathAddedSystem>("ButtonPathAddedSystem");
    registry.Add<Ecs::Maps::MapPathPointsInitializer>("MapPathPointsInitializer");
    registry.Add<Ecs::Maps::MapPathSystemVisibilitySetter>("MapPathSystemVisibilitySetter");
    registry.Add<Ecs::Maps::MutantAttackPositionUpdateHandler>("MutantAttackPositionUpdateHandler");
    registry.Add<Ecs::Maps::PlayerPointPositionUpdateHandler>("PlayerPointPositionUpdateHandler");
    registry.Add<Ecs::Maps::UpdateMapPathSystem>("UpdateMapPathSystem");
    registry.Add<Ecs::Maps::SetInvisiblePathSystem>("SetInvisiblePathSystem");
    registry.Add<Ecs::Maps::VisiblePathSystem>("VisiblePathSystem");
    registry.Add<Ecs::Maps::HidePathSystem>("HidePathSystem");
}

} // namespace Registries
