#pragma once

// The creatures' pause rule. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/settings/pause/PauseController.h"

VARNHOLT_INSTALLABLE("PauseController", GameSettings::PauseController);
