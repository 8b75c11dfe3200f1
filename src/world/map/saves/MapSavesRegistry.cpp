/*
 * Enters the map's save, load and reset classes into the composition registry, each under its
 * class name without the namespace. The pairs of string and type are the same as in
 * MapSavesInstallables.h, so a change here concerns that list too.
 */
#include "platform/di/catalog/Registration.h"
#include "world/map/saves/LocationMapSaveDataProcessor.h"
#include "world/map/saves/LocationResets.h"
#include "world/map/saves/MapMovementSaveProcessor.h"
#include "world/map/saves/MapPresetSave.h"

namespace Registries {

void RegisterMapSaves(Composition::Registry& registry) {
    registry.Add<Saves::LocationMapSaveDataProcessor>("LocationMapSaveDataProcessor");
    registry.Add<Saves::Processors::MapMovementSaveProcessor>("MapMovementSaveProcessor");
    registry.Add<Saves::MapPresetSaveProcessor>("MapPresetSaveProcessor");
    registry.Add<Saves::MapPresetLoadProcessor>("MapPresetLoadProcessor");
    registry.Add<Saves::LocationResetProcessor>("LocationResetProcessor");
    registry.Add<Saves::ResetLocationOnChangePreset>("ResetLocationOnChangePreset");
}

} // namespace Registries
