#pragma once

// The world map's classes, as the map scene and the gameplay scenes bind them. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/LocationAvailability.h"
#include "world/map/LocationTimerSystems.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/MapMarkerSystems.h"
#include "world/map/MapStateSystems.h"
#include "world/map/PathSystems.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/RunPathController.h"
#include "world/map/SimpleMapPathCalculator.h"

VARNHOLT_INSTALLABLE("MapDataActualizeSystem", Ecs::Maps::MapDataActualizeSystem);
VARNHOLT_INSTALLABLE("MapEntityCleanerSystem", Ecs::Maps::MapEntityCleanerSystem);
VARNHOLT_INSTALLABLE("LocationAvailability", Ecs::Maps::LocationAvailability);
VARNHOLT_INSTALLABLE("LocationLockCheckAllLocationsSystem", Ecs::Maps::LocationLockCheckAllLocationsSystem);
VARNHOLT_INSTALLABLE("LocationLockSystem", Ecs::Maps::LocationLockSystem);
VARNHOLT_INSTALLABLE("LocationDepartureSystem", Ecs::Maps::LocationDepartureSystem);
VARNHOLT_INSTALLABLE("CheckLocationTimeoutSystem", Ecs::Maps::CheckLocationTimeoutSystem);
VARNHOLT_INSTALLABLE("LocationClearSystem", Ecs::Maps::LocationClearSystem);
VARNHOLT_INSTALLABLE("UpdateLocationTimerSystem", Ecs::Maps::UpdateLocationTimerSystem);
VARNHOLT_INSTALLABLE("MapLocationRefreshSystem", Ecs::Maps::MapLocationRefreshSystem);
VARNHOLT_INSTALLABLE("MapCurrentLocationChangeSystem", Ecs::Maps::MapCurrentLocationChangeSystem);
VARNHOLT_INSTALLABLE("ActualizeLocationSystem", Ecs::Maps::ActualizeLocationSystem);
VARNHOLT_INSTALLABLE("ChangeAvailableSystem", Ecs::Maps::ChangeAvailableSystem);
VARNHOLT_INSTALLABLE("CohortAnalytics", Ecs::Maps::CohortAnalytics);
VARNHOLT_INSTALLABLE("EnergyAnalytics", Ecs::Maps::EnergyAnalytics);
VARNHOLT_INSTALLABLE("MapLocationDataModel", Ecs::Maps::MapLocationDataModel);
// The trip: the player's path point and its arrival notice, and the run the location window starts.
VARNHOLT_INSTALLABLE("PlayerPathCreator", Ecs::Maps::PlayerPathCreator);
VARNHOLT_INSTALLABLE("RunController", Ecs::Maps::RunController);
VARNHOLT_INSTALLABLE("SimpleMapPathCalculator", Ecs::Maps::SimpleMapPathCalculator);
VARNHOLT_INSTALLABLE("RunPathControllerFacade", Ecs::Maps::RunPathControllerFacade);
VARNHOLT_INSTALLABLE("PathCompleteSystem", Ecs::Maps::PathCompleteSystem);
VARNHOLT_INSTALLABLE("PathClearOnCompleteSystem", Ecs::Maps::PathClearOnCompleteSystem);
VARNHOLT_INSTALLABLE("MapLocationButtonStyles", Ecs::Maps::MapLocationButtonStyles);
// The location markers: the view template the map's interface asset ships, the marker riding on
// each view, and the pool the map's start takes them from.
VARNHOLT_INSTALLABLE("BuildingMapElementBehaviour", Ecs::Maps::BuildingMapElementBehaviour);
VARNHOLT_INSTALLABLE("BuildingMapElement", Ecs::Maps::BuildingMapElement);
VARNHOLT_INSTALLABLE("BuildingMapElement.Factory", Ecs::Maps::BuildingMapElement::Factory);
VARNHOLT_INSTALLABLE("BuildingMapElement.Pool", Ecs::Maps::BuildingMapElement::Pool);
