#pragma once

// The world map's screens, as the map scene binds them. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "world/map/ui/DownloadWindow.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationDrawers.h"
#include "world/map/ui/LocationHeaders.h"
#include "world/map/ui/LocationPanel.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"
#include "world/map/ui/MapWindow.h"
#include "world/map/ui/OpenMapLocationWindowController.h"

VARNHOLT_INSTALLABLE("MapIconsPanel", Map::Ui::MapIconsPanel);
VARNHOLT_INSTALLABLE("MapWindow", Map::Ui::MapWindow);
// The touch surface that moves the map camera, and whether it shows.
VARNHOLT_INSTALLABLE("MapTouchPanel", Map::Ui::MapTouchPanel);
VARNHOLT_INSTALLABLE("MapTouchPanelPresenter", Map::Ui::MapTouchPanelPresenter);
// The location window: its header listeners, its presenter, its panel and the drawers that fill it,
// and the taps on the markers that open it.
VARNHOLT_INSTALLABLE("LocationPanelDrawerProvider", Map::Ui::LocationPanelDrawerProvider);
VARNHOLT_INSTALLABLE("LocationDrawerListener", Map::Ui::LocationDrawerListener);
VARNHOLT_INSTALLABLE("NestLocationDrawerListener", Map::Ui::NestLocationDrawerListener);
VARNHOLT_INSTALLABLE("LocationPanelPresenter", Map::Ui::LocationPanelPresenter);
VARNHOLT_INSTALLABLE("LocationPanel", Map::Ui::LocationPanel);
VARNHOLT_INSTALLABLE("MapLocationWindow", Map::Ui::MapLocationWindow);
VARNHOLT_INSTALLABLE("OpenMapLocationWindowController", Map::Ui::OpenMapLocationWindowController);
VARNHOLT_INSTALLABLE("OpenLocationWindowSystem", Map::Ui::OpenLocationWindowSystem);
// Entering a location: the splash, the camera flight and the signal that loads it.
VARNHOLT_INSTALLABLE("EnterNodeController", Map::Ui::EnterNodeController);
VARNHOLT_INSTALLABLE("MapBattleDrawer", Map::Ui::MapBattleDrawer);
VARNHOLT_INSTALLABLE("MapIncidentDrawer", Map::Ui::MapIncidentDrawer);
VARNHOLT_INSTALLABLE("MapNoEnergyDrawer", Map::Ui::MapNoEnergyDrawer);
VARNHOLT_INSTALLABLE("MapUpdateDrawer", Map::Ui::MapUpdateDrawer);
// What a location's popups say of its state and what their buttons buy, on the map and in play.
VARNHOLT_INSTALLABLE("PopupFiller", Ui::Windows::PopupFiller);
VARNHOLT_INSTALLABLE("PopupFillerProcessor", Ui::Windows::PopupFillerProcessor);
// The download screen, which the taps open while content downloads.
VARNHOLT_INSTALLABLE("DownloadWindow", Map::Ui::DownloadWindow);
