// The map scene's start and points, as the map scene binds them; the camera-update pass also

#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/catalog/Registration.h"
#include "world/map/scene/CameraRigUpdateSystem.h"
#include "world/map/scene/HidePlayerPointSystem.h"
#include "world/map/scene/MapMarkerStart.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapPoints.h"
#include "world/map/scene/MapStart.h"

namespace Registries {

// Registers the map scene's classes under the string names they are looked up by: the loaders and
// builders of the start first, then the systems for points, buttons and the camera. Each call ties
// one class to one key and does nothing else, so no object is shown being made here. The keys
// repeat the class names except for the camera pass.
void RegisterMapScene(Composition::Registry& registry) {
    registry.Add<Ecs::Maps::OnMapPlanLoadedSignalHandler>("OnMapPlanLoadedSignalHandler");
    registry.Add<Ecs::Maps::MapBuilder>("MapBuilder");
    registry.Add<Ecs::Maps::MapInitializer>("MapInitializer");
    registry.Add<Ecs::Maps::CreateLocationsSystem>("CreateLocationsSystem");
    registry.Add<Ecs::Maps::DeathPointLoader>("DeathPointLoader");
    registry.Add<Ecs::Maps::CreatePlayerHomePointSystem>("CreatePlayerHomePointSystem");
    registry.Add<Ecs::Maps::CreatePlayerPointSystem>("CreatePlayerPointSystem");
    registry.Add<Ecs::Maps::QuestLocationSystem>("QuestLocationSystem");
    registry.Add<Ecs::Maps::CreateHomePointSystem>("CreateHomePointSystem");
    registry.Add<Ecs::Maps::CreateConvoyPointSystem>("CreateConvoyPointSystem");
    // This class, the two nest point systems below and the last entry of the function have no line
    // in MapSceneInstallables.h; the other fourteen entries stand in both lists under the same
    // keys.
    registry.Add<Ecs::Maps::CreateConvoyPointByActiveSystem>("CreateConvoyPointByActiveSystem");
    registry.Add<Ecs::Maps::CreateNestPointByActiveSystem>("CreateNestPointByActiveSystem");
    registry.Add<Ecs::Maps::CreateNestPointByLoadSystem>("CreateNestPointByLoadSystem");
    registry.Add<Ecs::Maps::UpdatePlayerHomePointSystem>("UpdatePlayerHomePointSystem");
    registry.Add<Ecs::Maps::CreateLocationButtonSystem>("CreateLocationButtonSystem");
    registry.Add<Ecs::Maps::CreateUiLocationSystem>("CreateUiLocationSystem");
    // Key and class name differ here. MapSceneInstallables.h uses the same key, so a change to one
    // of the two has to be made in both.
    registry.Add<Ecs::WorldCanvas::CameraRigUpdateSystem>("VirtualCameraUpdateSystem");
    registry.Add<Ecs::Maps::HidePlayerPointMutantAttackAtBaseSystem>("HidePlayerPointMutantAttackAtBaseSystem");
}

} // namespace Registries
