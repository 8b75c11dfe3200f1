// The world map's camera, as the map scene binds it; the drag camera and its clamps also serve the

#include "platform/di/catalog/Registration.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/HousePointClickSystem.h"
#include "world/map/camera/MapCamera.h"
#include "world/map/camera/MapConfig.h"

namespace Registries {

// Adds the map camera's classes, each under its class name without the namespace. The type
// argument picks the class and the string is its key; nothing here ties the two together, so a
// renamed class keeps its old key until the string is changed too. A new entry also needs its
// class's header included above.
void RegisterMapCamera(Composition::Registry& registry) {
    registry.Add<Ecs::Maps::MapConfig>("MapConfig");
    registry.Add<Ecs::Maps::MapCameraInitialize>("MapCameraInitialize");
    registry.Add<Ecs::Maps::MapCreateZoomPointSystem>("MapCreateZoomPointSystem");
    registry.Add<Ecs::Maps::MapOnZoomSystem>("MapOnZoomSystem");
    registry.Add<Ecs::Maps::CameraLimitActualizerProcessor>("CameraLimitActualizerProcessor");
    registry.Add<Ecs::Maps::MapElementsProcessor>("MapElementsProcessor");
    registry.Add<Ecs::Building::Ui::BuildingCameraModel>("BuildingCameraModel");
    registry.Add<Ecs::Building::Ui::MapCameraClampPosition>("MapCameraClampPosition");
    registry.Add<Ecs::Building::Ui::BuildingCameraClampPosition>("BuildingCameraClampPosition");
    registry.Add<Ecs::Maps::HousePointClickSystem>("HousePointClickSystem");
}

} // namespace Registries
