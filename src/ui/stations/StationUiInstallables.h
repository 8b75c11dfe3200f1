/*
 * Pairs string names with the station classes they stand for, one row to a class. The name is
 * plain text and does not follow a rename of the class, so the two have to be changed together.
 * Many of the same names are also added by RegisterStationUi2, and a few by RegisterStationUi,
 * RegisterStationUi4 and RegisterStationUi5; a name changed here has to be compared with those
 * rows too. A name need not match its class: BlueprintTrackingProcessor stands for
 * NoBlueprintTrackingProcessor here, while RegisterStationUi adds the class of that very name.
 */
#pragma once

// The station screens' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelSystems.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/StationWindow.h"

// The rows mix three namespaces: this system is in Ecs::Duderos, StationForceUpdateSystem is in
// Ecs::Duderos::Npc, and the panels and windows are in Stations::Ui. The name leaves the namespace
// out.
VARNHOLT_INSTALLABLE("ClearStationPanelSystem", Ecs::Duderos::ClearStationPanelSystem);
VARNHOLT_INSTALLABLE("IngredientPanel", Stations::Ui::IngredientPanel);
VARNHOLT_INSTALLABLE("IngredientPool", Stations::Ui::IngredientPool);
VARNHOLT_INSTALLABLE("InventoryFlipper", Stations::Ui::InventoryFlipper);
VARNHOLT_INSTALLABLE("StationForceUpdateSystem", Ecs::Duderos::Npc::StationForceUpdateSystem);
VARNHOLT_INSTALLABLE("StationPanelPresenter", Stations::Ui::StationPanelPresenter);
VARNHOLT_INSTALLABLE("UpdateStationPanelSystem", Ecs::Duderos::UpdateStationPanelSystem);
VARNHOLT_INSTALLABLE("WhereToFindPanelPresenter", Stations::Ui::WhereToFindPanelPresenter);
VARNHOLT_INSTALLABLE("StationWindow", Stations::Ui::StationWindow);
VARNHOLT_INSTALLABLE("StationPanel", Stations::Ui::StationPanel);
VARNHOLT_INSTALLABLE("StationPanelListener", Stations::Ui::StationPanelListener);
VARNHOLT_INSTALLABLE("StationPanelProcessor", Stations::Ui::StationPanelProcessor);
VARNHOLT_INSTALLABLE("StationUpgradeController", Stations::Ui::StationUpgradeController);
VARNHOLT_INSTALLABLE("UpgradeStationPanel", Stations::Ui::UpgradeStationPanel);
VARNHOLT_INSTALLABLE("StationBlueprintListPanel", Stations::Ui::StationBlueprintListPanel);
VARNHOLT_INSTALLABLE("StationBlueprintPanel", Stations::Ui::StationBlueprintPanel);
// A nested class is named by its outer class, a dot and its own name, which keeps this row apart
// from the StationBlueprintTilePanel row further down.
VARNHOLT_INSTALLABLE("StationBlueprintTilePanel.Factory", Stations::Ui::StationBlueprintTilePanel::Factory);
VARNHOLT_INSTALLABLE("StationBlueprintLevelPanel.Factory", Stations::Ui::StationBlueprintLevelPanel::Factory);
VARNHOLT_INSTALLABLE("StationBlueprintTilePanelView", Stations::Ui::StationBlueprintTilePanelView);
VARNHOLT_INSTALLABLE("StationBlueprintLevelPanelView", Stations::Ui::StationBlueprintLevelPanelView);
VARNHOLT_INSTALLABLE("StationBlueprintQueuePanel", Stations::Ui::StationBlueprintQueuePanel);
// Until tracking exists nothing is tracked.
VARNHOLT_INSTALLABLE("BlueprintTrackingProcessor", Stations::Ui::NoBlueprintTrackingProcessor);
VARNHOLT_INSTALLABLE("StationBlueprintTilePanel", Stations::Ui::StationBlueprintTilePanel);
VARNHOLT_INSTALLABLE("StationBlueprintLevelPanel", Stations::Ui::StationBlueprintLevelPanel);
VARNHOLT_INSTALLABLE("CrateWindow", Stations::Ui::CrateWindow);
