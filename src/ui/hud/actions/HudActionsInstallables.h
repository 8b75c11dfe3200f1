#pragma once

// The actions panel's bindable classes above the HUD. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/actions/WeaponHudPanelListener.h"

VARNHOLT_INSTALLABLE("WeaponHudPanelListener", Ui::Hud::WeaponHudPanelListener);
