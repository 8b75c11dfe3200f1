#pragma once

// The HUD's way out of a location, as the gameplay and map scenes bind it. The composition includes
// this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/exit/GotoLocationListener.h"
#include "ui/hud/exit/PlayerGotoModel.h"

VARNHOLT_INSTALLABLE("GotoLocationListener", Ui::Hud::GotoLocationListener);
VARNHOLT_INSTALLABLE("PlayerGotoModel", Ui::Hud::PlayerGotoModel);
VARNHOLT_INSTALLABLE("PlayerGotoModelDieListener", Ui::Hud::PlayerGotoModelDieListener);
VARNHOLT_INSTALLABLE("FindExitPathAnalytics", Ui::Hud::FindExitPathAnalytics);
