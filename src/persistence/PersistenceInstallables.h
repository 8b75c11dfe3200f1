#pragma once

// The stored forms' bindable classes: the save file service and the built-in JSON provider.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"

VARNHOLT_INSTALLABLE("BuiltinJsonProvider", Zelk::DataService::BuiltinJsonProvider);
VARNHOLT_INSTALLABLE("FileDataService", Zelk::DataService::FileDataService);
