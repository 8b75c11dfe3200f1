#pragma once

// The location save cycle's bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "persistence/saves/location/cycle/FillContainersFirstRunProcessor.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"

VARNHOLT_INSTALLABLE("LocationSaveDataProvider", Saves::LocationSaveDataProvider);
VARNHOLT_INSTALLABLE("LocationMapSaveDataProvider", Saves::LocationMapSaveDataProvider);
VARNHOLT_INSTALLABLE("LocationDataProcessor", Saves::LocationDataProcessor);
VARNHOLT_INSTALLABLE("SaveLocationSystem", Saves::SaveLocationSystem);
VARNHOLT_INSTALLABLE("PersistentStructureLocationSaveProcessor", Saves::PersistentStructureLocationSaveProcessor);
VARNHOLT_INSTALLABLE("StructuresLocationLoadProcessor", Saves::StructuresLocationLoadProcessor);
VARNHOLT_INSTALLABLE("StructureLoadSystem", Saves::StructureLoadSystem);
VARNHOLT_INSTALLABLE("StartResetLocationSystem", Saves::StartResetLocationSystem);
// The containers of a location: filled from their presets on its first run, restored from its save after.
VARNHOLT_INSTALLABLE("FillContainersLoadProcessor", Saves::FillContainersLoadProcessor);
VARNHOLT_INSTALLABLE("FillContainersFirstRunProcessor", Saves::FillContainersFirstRunProcessor);
// The map record's share of the location's save pass, and the building version the map keeps.
VARNHOLT_INSTALLABLE("LocationSaveProcessor", Saves::Location::LocationSaveProcessor);
VARNHOLT_INSTALLABLE("MapBuildingLoadVersionProcessor", Saves::MapBuildingLoadVersionProcessor);
VARNHOLT_INSTALLABLE("CountLootLocationSaveProcessor", Saves::CountLootLocationSaveProcessor);
