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

VARNHOLT_INSTALLABLE("SaveManager", Saves::SaveManager);
VARNHOLT_INSTALLABLE("SaveFacade", Saves::SaveFacade);
VARNHOLT_INSTALLABLE("SaveDataServiceProcessor", Saves::SaveDataServiceProcessor);
VARNHOLT_INSTALLABLE("SaveSharedPlayerSystem", Saves::SaveSharedPlayerSystem);
VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
VARNHOLT_INSTALLABLE("PlayerLoaderProcessor", Saves::PlayerLoaderProcessor);
