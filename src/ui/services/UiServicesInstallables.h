#pragma once

// The small interface services' bindable classes. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/services/SmallServices.h"
#include "ui/services/SplashStateRelay.h"
#include "ui/services/UserIdProvider.h"

VARNHOLT_INSTALLABLE("OnSplashStateChangedSignalHandler", Ui::OnSplashStateChangedSignalHandler);
VARNHOLT_INSTALLABLE("OnLocationLoadedHandler", Ui::OnLocationLoadedHandler);
VARNHOLT_INSTALLABLE("PanelUpdater", Ui::PanelUpdater);
VARNHOLT_INSTALLABLE("UserIdProvider", Ui::UserIdProvider);
