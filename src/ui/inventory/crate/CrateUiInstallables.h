#pragma once

// The crate panels' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/crate/InventoryPanel.h"

VARNHOLT_INSTALLABLE("ContainerDrawerPanelProvider", Ui::InventoryUi::ContainerDrawerPanelProvider);
VARNHOLT_INSTALLABLE("CrateAnalytics", Zelk::Analytics::CrateAnalytics);
VARNHOLT_INSTALLABLE("CratePanel", Ui::Organizers::CratePanel);
VARNHOLT_INSTALLABLE("CratePanelPresenter", Ui::Organizers::CratePanelPresenter);
VARNHOLT_INSTALLABLE("InventoryPanel", Ui::Organizers::InventoryPanel);
