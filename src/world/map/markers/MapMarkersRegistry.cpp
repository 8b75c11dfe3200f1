// The location markers' scene classes, as the map scene (and, for the visibility and position
// listeners, the gameplay scenes) bind them, and the preview settings of the project. The

#include "platform/di/catalog/Registration.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/map/markers/MapIconRefreshPositionSystem.h"
#include "world/map/markers/MapListenerSystems.h"
#include "world/map/markers/MarkLocationSelectedSystem.h"
#include "world/map/markers/OutOfScreenIconsSystem.h"

namespace Registries {

void RegisterMapMarkers(Composition::Registry& registry) {
    registry.Add<Ecs::Maps::MapIconRefreshPositionSystem>("MapIconRefreshPositionSystem");
    registry.Add<Ecs::Maps::OutOfScreenIconsSystem>("OutOfScreenIconsSystem");
    registry.Add<Ecs::Maps::MarkLocationSelectedSystem>("MarkLocationSelectedSystem");
    registry.Add<Ecs::Maps::OnColorMapChangedSystem>("OnColorMapChangedSystem");
    registry.Add<Ecs::Maps::OnQuestLocationMapChangedSystem>("OnQuestLocationMapChangedSystem");
    registry.Add<Ecs::Maps::OnSelectedMapChangedSystem>("OnSelectedMapChangedSystem");
    registry.Add<Ecs::Maps::OnVisibleChangedMapSystem>("OnVisibleChangedMapSystem");
    registry.Add<Ecs::Maps::OnPositionChangedMapSystem>("OnPositionChangedMapSystem");
    registry.Add<Map::Configs::LocationPreviewSettings>("Map.Configs.LocationPreviewSettings");
}

} // namespace Registries
