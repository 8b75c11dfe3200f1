#pragma once

// The save pipeline's bindable classes.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

VARNHOLT_INSTALLABLE("SaveManager", Saves::SaveManager);
VARNHOLT_INSTALLABLE("SaveFacade", Saves::SaveFacade);
VARNHOLT_INSTALLABLE("SaveDataServiceProcessor", Saves::SaveDataServiceProcessor);
VARNHOLT_INSTALLABLE("SaveSharedPlayerSystem", Saves::SaveSharedPlayerSystem);
VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
VARNHOLT_INSTALLABLE("PlayerLoaderProcessor", Saves::PlayerLoaderProcessor);
VARNHOLT_INSTALLABLE("OpenedBlueprintsLoadProcessor", Saves::OpenedBlueprintsLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedBlueprintsSaveProcessor", Saves::OpenedBlueprintsSaveProcessor);
VARNHOLT_INSTALLABLE("OpenedBuildingsLoadProcessor", Saves::OpenedBuildingsLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedBuildingsSaveProcessor", Saves::OpenedBuildingsSaveProcessor);
VARNHOLT_INSTALLABLE("OpenedFiltersLoadProcessor", Saves::OpenedFiltersLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedFiltersSaveProcessor", Saves::OpenedFiltersSaveProcessor);
VARNHOLT_INSTALLABLE("PlayTimeLoadProcessor", Saves::PlayTimeLoadProcessor);
VARNHOLT_INSTALLABLE("PlayTimeSaveProcessor", Saves::PlayTimeSaveProcessor);
