#pragma once

// The stations' bindable classes: the stations table and the craft queue's timing.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationQueueSystems.h"

VARNHOLT_INSTALLABLE("StationsDatabaseAsset", Stations::StationsDatabaseAsset);
VARNHOLT_INSTALLABLE("StationsDatabase", Stations::StationsDatabase);
VARNHOLT_INSTALLABLE("StationQueueChangedSystem", Stations::StationQueueChangedSystem);
VARNHOLT_INSTALLABLE("ReplaceBlueprintQueueSystem", Stations::ReplaceBlueprintQueueSystem);
