#pragma once

// The preset update of the gameplay and world-map scenes. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/screens/presets/UpdatePresetSystem.h"

VARNHOLT_INSTALLABLE("UpdatePresetSystem", Ui::Hud::UpdatePresetSystem);
