#pragma once

// The station screens' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelSystems.h"
#include "ui/stations/StationUiStandIns.h"

VARNHOLT_INSTALLABLE("ClearStationPanelSystem", Ecs::Duderos::ClearStationPanelSystem);
VARNHOLT_INSTALLABLE("IngredientPanel", Stations::Ui::IngredientPanel);
VARNHOLT_INSTALLABLE("IngredientPool", Stations::Ui::IngredientPool);
VARNHOLT_INSTALLABLE("InventoryFlipper", Stations::Ui::InventoryFlipper);
VARNHOLT_INSTALLABLE("StationForceUpdateSystem", Ecs::Duderos::Npc::StationForceUpdateSystem);
VARNHOLT_INSTALLABLE("StationPanelPresenter", Stations::Ui::StationPanelPresenter);
VARNHOLT_INSTALLABLE("UpdateStationPanelSystem", Ecs::Duderos::UpdateStationPanelSystem);
VARNHOLT_INSTALLABLE("WhereToFindPanelPresenter", Stations::Ui::WhereToFindPanelPresenter);
