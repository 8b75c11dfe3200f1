#pragma once

// The location markers' scene classes, as the map scene (and, for the visibility and position
// listeners, the gameplay scenes) bind them, and the preview settings of the project. The
// composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/map/markers/MapIconRefreshPositionSystem.h"
#include "world/map/markers/MapListenerSystems.h"
#include "world/map/markers/MarkLocationSelectedSystem.h"
#include "world/map/markers/OutOfScreenIconsSystem.h"

VARNHOLT_INSTALLABLE("MapIconRefreshPositionSystem", Ecs::Maps::MapIconRefreshPositionSystem);
VARNHOLT_INSTALLABLE("OutOfScreenIconsSystem", Ecs::Maps::OutOfScreenIconsSystem);
VARNHOLT_INSTALLABLE("MarkLocationSelectedSystem", Ecs::Maps::MarkLocationSelectedSystem);
VARNHOLT_INSTALLABLE("OnColorMapChangedSystem", Ecs::Maps::OnColorMapChangedSystem);
VARNHOLT_INSTALLABLE("OnQuestLocationMapChangedSystem", Ecs::Maps::OnQuestLocationMapChangedSystem);
VARNHOLT_INSTALLABLE("OnSelectedMapChangedSystem", Ecs::Maps::OnSelectedMapChangedSystem);
VARNHOLT_INSTALLABLE("OnVisibleChangedMapSystem", Ecs::Maps::OnVisibleChangedMapSystem);
VARNHOLT_INSTALLABLE("OnPositionChangedMapSystem", Ecs::Maps::OnPositionChangedMapSystem);
VARNHOLT_INSTALLABLE("Map.Configs.LocationPreviewSettings", Map::Configs::LocationPreviewSettings);
