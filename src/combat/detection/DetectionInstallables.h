#pragma once

// The enemy finder and the player's and turrets' target systems, as the gameplay scene binds them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "combat/detection/FindEnemiesProcessor.h"
#include "combat/detection/FindEnemiesVisionSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("TurretFindEnemiesVisionSystem", Ecs::Games::TurretFindEnemiesVisionSystem);
VARNHOLT_INSTALLABLE("FindEnemiesProcessor", Ecs::Games::FindEnemiesProcessor);
VARNHOLT_INSTALLABLE("FindEnemiesVisionSystem", Ecs::Games::FindEnemiesVisionSystem);
