#pragma once

// The world map's screens, as the map scene binds them. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapWindow.h"

VARNHOLT_INSTALLABLE("MapIconsPanel", Map::Ui::MapIconsPanel);
VARNHOLT_INSTALLABLE("MapWindow", Map::Ui::MapWindow);
