#pragma once

// The map scene's start and points, as the map scene binds them; the camera-update pass also
// serves the gameplay scenes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/scene/CameraRigUpdateSystem.h"
#include "world/map/scene/MapMarkerStart.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapPoints.h"
#include "world/map/scene/MapStart.h"

VARNHOLT_INSTALLABLE("OnMapPlanLoadedSignalHandler", Ecs::Maps::OnMapPlanLoadedSignalHandler);
VARNHOLT_INSTALLABLE("MapBuilder", Ecs::Maps::MapBuilder);
VARNHOLT_INSTALLABLE("MapInitializer", Ecs::Maps::MapInitializer);
VARNHOLT_INSTALLABLE("CreateLocationsSystem", Ecs::Maps::CreateLocationsSystem);
VARNHOLT_INSTALLABLE("DeathPointLoader", Ecs::Maps::DeathPointLoader);
VARNHOLT_INSTALLABLE("CreatePlayerHomePointSystem", Ecs::Maps::CreatePlayerHomePointSystem);
VARNHOLT_INSTALLABLE("CreatePlayerPointSystem", Ecs::Maps::CreatePlayerPointSystem);
VARNHOLT_INSTALLABLE("QuestLocationSystem", Ecs::Maps::QuestLocationSystem);
VARNHOLT_INSTALLABLE("CreateHomePointSystem", Ecs::Maps::CreateHomePointSystem);
VARNHOLT_INSTALLABLE("CreateConvoyPointSystem", Ecs::Maps::CreateConvoyPointSystem);
VARNHOLT_INSTALLABLE("UpdatePlayerHomePointSystem", Ecs::Maps::UpdatePlayerHomePointSystem);
VARNHOLT_INSTALLABLE("CreateLocationButtonSystem", Ecs::Maps::CreateLocationButtonSystem);
VARNHOLT_INSTALLABLE("CreateUiLocationSystem", Ecs::Maps::CreateUiLocationSystem);
// The manifests name the world canvas's camera-update pass by its older name.
VARNHOLT_INSTALLABLE("VirtualCameraUpdateSystem", Ecs::WorldCanvas::CameraRigUpdateSystem);
