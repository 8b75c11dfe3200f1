/*
 * Registers the classes of the location save cycle, each under a string name equal to its class
 * name without namespaces. The names are the same as in LocationCycleInstallables.h, so a class
 * added, renamed or removed there needs the same change here.
 */
#include "persistence/saves/location/cycle/FillContainersFirstRunProcessor.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterLocationCycle(Composition::Registry& registry) {
    registry.Add<Saves::LocationSaveDataProvider>("LocationSaveDataProvider");
    registry.Add<Saves::LocationMapSaveDataProvider>("LocationMapSaveDataProvider");
    registry.Add<Saves::LocationDataProcessor>("LocationDataProcessor");
    registry.Add<Saves::SaveLocationSystem>("SaveLocationSystem");
    registry.Add<Saves::PersistentStructureLocationSaveProcessor>("PersistentStructureLocationSaveProcessor");
    registry.Add<Saves::StructuresLocationLoadProcessor>("StructuresLocationLoadProcessor");
    registry.Add<Saves::StructureLoadSystem>("StructureLoadSystem");
    registry.Add<Saves::StartResetLocationSystem>("StartResetLocationSystem");
    registry.Add<Saves::FillContainersLoadProcessor>("FillContainersLoadProcessor");
    // Its Injection alias exposes it as an ILocationFirstRunProcessor, the interface
    // SaveLocationSystem calls when the provider returns no record.
    registry.Add<Saves::FillContainersFirstRunProcessor>("FillContainersFirstRunProcessor");
    // This class sits in the nested Saves::Location namespace, yet its registered name carries no
    // trace of that.
    registry.Add<Saves::Location::LocationSaveProcessor>("LocationSaveProcessor");
    registry.Add<Saves::MapBuildingLoadVersionProcessor>("MapBuildingLoadVersionProcessor");
    registry.Add<Saves::CountLootLocationSaveProcessor>("CountLootLocationSaveProcessor");
}

} // namespace Registries
