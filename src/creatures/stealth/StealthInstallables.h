#pragma once

// The crouch and stealth systems the gameplay scene binds. The composition includes this file into
// its registry (composition/InstallableClasses.h). The automatic crouch is bound by no scene.

#include "composition/catalog/Installable.h"
#include "creatures/stealth/CrouchSystems.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"

VARNHOLT_INSTALLABLE("CrouchStateChangeIconSystem", Ecs::Games::CrouchStateChangeIconSystem);
VARNHOLT_INSTALLABLE("AgentCrouchSystem", Ecs::Games::AgentCrouchSystem);
VARNHOLT_INSTALLABLE("StealthCheckSystem", Ecs::Games::StealthCheckSystem);
VARNHOLT_INSTALLABLE("PlayerSuspectedSystem", Ecs::Games::PlayerSuspectedSystem);
VARNHOLT_INSTALLABLE("PlayerNearestEnemiesSystem", Ecs::Games::PlayerNearestEnemiesSystem);
VARNHOLT_INSTALLABLE("StanceChangedUpdateSleepingSystem", Ecs::Games::StanceChangedUpdateSleepingSystem);
