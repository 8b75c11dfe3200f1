#pragma once

// Least stand-ins of the windows a structure's action opens whose screens are still to come: empty
// classes under their names, so the opener names the window it means. No scene registers them yet,
// so the window opener refuses them with a log; their own screens replace them.

#include "ui/hud/turret/TurretHud.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/StationWindow.h"
#include "ui/stations/UniqueStationWindow.h"
#include "world/building/ui/BuildingWindow.h"

// A working station's window, opened with its Structure entity, is ui/stations' StationWindow, a
// unique station's its UniqueStationWindow, the storage chest's its ChestStationWindow; a crate's
// and a corpse's are its CrateWindow and CorpseLootWindow, the motorcycle's its
// MotorcycleStationWindow. The building-mode window, opened without argument, is world/building's
// BuildingWindow; a turret's, opened with the turret's id, is ui/hud's TurretHudWindow.

namespace Ui::Inventory {

// The lootbox (burglar) station, opened without argument.
class BurglarWindow {};

} // namespace Ui::Inventory

namespace Ui::Offers {

// The stash slots, opened with the stash-slots Structure entity.
class StashSlotsWindow {};

} // namespace Ui::Offers
