#pragma once

// The windows a structure's action opens, gathered for the opener that names them.

#include "economy/offers/stash/StashSlotsWindow.h"
#include "ui/hud/turret/TurretHud.h"
#include "ui/inventory/burglar/BurglarWindow.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/ScoutStationWindow.h"
#include "ui/stations/StationWindow.h"
#include "ui/stations/UniqueStationWindow.h"
#include "world/building/ui/BuildingWindow.h"

// A working station's window, opened with its Structure entity, is ui/stations' StationWindow, a
// unique station's its UniqueStationWindow, the storage chest's its ChestStationWindow; a crate's
// and a corpse's are its CrateWindow and CorpseLootWindow, the motorcycle's its
// MotorcycleStationWindow, the scout's (the dog house's) its ScoutStationWindow, a stash's economy/offers'
// StashSlotsWindow. The building-mode window, opened without argument, is world/building's BuildingWindow. The lootbox
// (burglar) station's window, opened without argument, is ui/inventory/burglar's BurglarWindow; a turret's, opened with
// the turret's id, is ui/hud's TurretHudWindow.
