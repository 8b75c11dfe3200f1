#pragma once

// The world map's camera, as the map scene binds it; the drag camera and its clamps also serve the
// base and the raid. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapCamera.h"
#include "world/map/camera/MapConfig.h"

VARNHOLT_INSTALLABLE("MapConfig", Ecs::Maps::MapConfig);
VARNHOLT_INSTALLABLE("MapCameraInitialize", Ecs::Maps::MapCameraInitialize);
VARNHOLT_INSTALLABLE("MapCreateZoomPointSystem", Ecs::Maps::MapCreateZoomPointSystem);
VARNHOLT_INSTALLABLE("MapOnZoomSystem", Ecs::Maps::MapOnZoomSystem);
VARNHOLT_INSTALLABLE("CameraLimitActualizerProcessor", Ecs::Maps::CameraLimitActualizerProcessor);
VARNHOLT_INSTALLABLE("MapElementsProcessor", Ecs::Maps::MapElementsProcessor);
VARNHOLT_INSTALLABLE("BuildingCameraModel", Ecs::Building::Ui::BuildingCameraModel);
VARNHOLT_INSTALLABLE("MapCameraClampPosition", Ecs::Building::Ui::MapCameraClampPosition);
VARNHOLT_INSTALLABLE("BuildingCameraClampPosition", Ecs::Building::Ui::BuildingCameraClampPosition);
