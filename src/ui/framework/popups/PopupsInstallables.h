#pragma once

// The popups' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupPanel.h"

VARNHOLT_INSTALLABLE("PopupBuilder", Ui::Popup::PopupBuilder);
VARNHOLT_INSTALLABLE("PopupPanelPresenter", Ui::Popup::PopupPanelPresenter);
