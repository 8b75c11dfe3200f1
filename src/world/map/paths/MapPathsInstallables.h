/*
 * Names the ten classes of the path display for the composition, with the same names and in the
 * same order as RegisterMapPaths.
 */
#pragma once

// The map scene's path display, as the map scene binds it. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/paths/MapPathSystems.h"
#include "world/map/paths/MapPointPositionUpdateHandlers.h"

VARNHOLT_INSTALLABLE("CreateMapPathSystem", Ecs::Maps::CreateMapPathSystem);
VARNHOLT_INSTALLABLE("ButtonPathAddedSystem", Ecs::Maps::ButtonPathAddedSystem);
VARNHOLT_INSTALLABLE("MapPathPointsInitializer", Ecs::Maps::MapPathPointsInitializer);
// Without an interface list of its own, this class is reached by its concrete type:
// VisiblePathSystem and SetInvisiblePathSystem both hold a reference to it.
VARNHOLT_INSTALLABLE("MapPathSystemVisibilitySetter", Ecs::Maps::MapPathSystemVisibilitySetter);
// The two handlers share one interface, and UpdateMapPathSystem takes them together as a vector.
VARNHOLT_INSTALLABLE("MutantAttackPositionUpdateHandler", Ecs::Maps::MutantAttackPositionUpdateHandler);
VARNHOLT_INSTALLABLE("PlayerPointPositionUpdateHandler", Ecs::Maps::PlayerPointPositionUpdateHandler);
VARNHOLT_INSTALLABLE("UpdateMapPathSystem", Ecs::Maps::UpdateMapPathSystem);
VARNHOLT_INSTALLABLE("SetInvisiblePathSystem", Ecs::Maps::SetInvisiblePathSystem);
VARNHOLT_INSTALLABLE("VisiblePathSystem", Ecs::Maps::VisiblePathSystem);
VARNHOLT_INSTALLABLE("HidePathSystem", Ecs::Maps::HidePathSystem);
