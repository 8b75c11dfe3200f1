// The raids' bindable classes, as the installers bind them (their systems are RaidsRegistry2's, so
// no one unit instantiates them all).

// The planners take the unlock listener as an animation state listener.
#include "commands/listeners/CommandListeners.h"
#include "platform/di/catalog/Registration.h"
#include "progression/raids/RaidCurrentCleaner.h"
#include "progression/raids/RaidInventory.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/RaidPanelPresenter.h"
#include "progression/raids/RaidPlanners.h"
#include "progression/raids/RaidPresets.h"
#include "progression/raids/RaidSaveProcessors.h"
#include "progression/raids/data/RaidDatabase.h"

namespace Registries {

// Each class is added under a string equal to its own name without the namespace; a renamed class
// needs both changed to keep them equal.
void RegisterRaids(Composition::Registry& registry) {
    registry.Add<Ecs::Raids::RaidAlarmSpawnProcessor>("RaidAlarmSpawnProcessor");
    registry.Add<Ecs::Raids::RaidAlarmState>("RaidAlarmState");
    registry.Add<Ecs::Raids::RaidChestUnblockAndOpenPlanner>("RaidChestUnblockAndOpenPlanner");
    registry.Add<Ecs::Raids::RaidCurrentCleaner>("RaidCurrentCleaner");
    // The class starts empty: RaidDatabase::Read fills the table and LoadPresets the preset data,
    // and both must be done before RaidLoadProcessor and RaidPresetSubProvider look anything up.
    registry.Add<Ecs::Raids::RaidDatabase>("RaidDatabase");
    registry.Add<Ecs::Raids::RaidDeathKillerNameProvider>("RaidDeathKillerNameProvider");
    registry.Add<Ecs::Raids::RaidInventoryController>("RaidInventoryController");
    registry.Add<Ecs::Raids::RaidLoadProcessor>("RaidLoadProcessor");
    registry.Add<Ecs::Raids::RaidOpenChestPlanner>("RaidOpenChestPlanner");
    registry.Add<Ecs::Raids::RaidOpenDoorPlanner>("RaidOpenDoorPlanner");
    registry.Add<Ecs::Raids::RaidPanelPresenter>("RaidPanelPresenter");
    // RaidAddAlarmStructuresSystem needs the instance whose CachePresets ran, since another one
    // would answer null and no alarm would be set.
    registry.Add<Ecs::Raids::RaidPresetSubProvider>("RaidPresetSubProvider");
    // Must work on the Raid context that RaidLoadProcessor filled: without its queue entity, Save
    // throws.
    registry.Add<Ecs::Raids::RaidSaveProcessor>("RaidSaveProcessor");
    registry.Add<Ecs::Raids::RaidSetSignalState>("RaidSetSignalState");
    registry.Add<Ecs::Raids::RaidStationLevelCyclePlanner>("RaidStationLevelCyclePlanner");
}

} // namespace Registries
