#pragma once

// The world map's records and the location resets. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/saves/LocationMapSaveDataProcessor.h"
#include "world/map/saves/LocationResets.h"
#include "world/map/saves/MapMovementSaveProcessor.h"
#include "world/map/saves/MapPresetSave.h"

VARNHOLT_INSTALLABLE("LocationMapSaveDataProcessor", Saves::LocationMapSaveDataProcessor);
VARNHOLT_INSTALLABLE("MapMovementSaveProcessor", Saves::Processors::MapMovementSaveProcessor);
VARNHOLT_INSTALLABLE("MapPresetSaveProcessor", Saves::MapPresetSaveProcessor);
VARNHOLT_INSTALLABLE("MapPresetLoadProcessor", Saves::MapPresetLoadProcessor);
VARNHOLT_INSTALLABLE("LocationResetProcessor", Saves::LocationResetProcessor);
VARNHOLT_INSTALLABLE("ResetLocationOnChangePreset", Saves::ResetLocationOnChangePreset);
