#pragma once

// The scene reporters' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/analytics/reporters/GameplaySceneAnalytics.h"
#include "services/analytics/reporters/MapSceneAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"

// The scene the player is in, kept from the start for every report named after it.
VARNHOLT_INSTALLABLE("SceneAnalytics", Ecs::Analytics::SceneAnalytics);
// A gameplay location's visits.
VARNHOLT_INSTALLABLE("GameplaySceneAnalytics", Ecs::Analytics::GameplaySceneAnalytics);
// The world map's visits, picks and trips.
VARNHOLT_INSTALLABLE("MapSceneAnalytics", Ecs::Analytics::MapSceneAnalytics);
VARNHOLT_INSTALLABLE("MapUpdateLocationSystem", Ecs::Analytics::MapUpdateLocationSystem);
