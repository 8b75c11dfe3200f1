#pragma once

// Hunger and thirst timers and the health lost per action, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "character/needs/NeedsSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("HungerSystem", Ecs::Umpire::HungerSystem);
VARNHOLT_INSTALLABLE("ThirstSystem", Ecs::Umpire::ThirstSystem);
VARNHOLT_INSTALLABLE("HealthLossPerActionSystem", Ecs::Umpire::HealthLossPerActionSystem);
