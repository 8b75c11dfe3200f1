// The raids' bindable classes, as the installers bind them.

#include "commands/listeners/CommandListeners.h"
#include "platform/di/catalog/Registration.h"
#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "progression/raids/RaidCurrentCleaner.h"
#include "progression/raids/RaidInventory.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/RaidPanelPresenter.h"
#include "progression/raids/RaidPanelSystems.h"
#include "progression/raids/RaidPlanners.h"
#include "progression/raids/RaidPresets.h"
#include "progression/raids/RaidSaveProcessors.h"
#include "progression/raids/RaidUpdateSystem.h"
#include "progression/raids/data/RaidDatabase.h"

namespace Registries {

void RegisterRaids(Composition::Registry& registry) {
    registry.Add<Ecs::Raids::FillRaidEnemyPointSystem>("FillRaidEnemyPointSystem");
    registry.Add<Ecs::Raids::RaidAddAlarmStructuresSystem>("RaidAddAlarmStructuresSystem");
    registry.Add<Ecs::Raids::RaidAlarmSpawnProcessor>("RaidAlarmSpawnProcessor");
    registry.Add<Ecs::Raids::RaidAlarmState>("RaidAlarmState");
    registry.Add<Ecs::Raids::RaidChestUnblockAndOpenPlanner>("RaidChestUnblockAndOpenPlanner");
    registry.Add<Ecs::Raids::RaidCurrentCleaner>("RaidCurrentCleaner");
    registry.Add<Ecs::Raids::RaidDatabase>("RaidDatabase");
    registry.Add<Ecs::Raids::RaidDeathKillerNameProvider>("RaidDeathKillerNameProvider");
    registry.Add<Ecs::Raids::RaidFuelUpdateSystem>("RaidFuelUpdateSystem");
    registry.Add<Ecs::Raids::RaidHostKilledSystem>("RaidHostKilledSystem");
    registry.Add<Ecs::Raids::RaidInventoryChangeSystem>("RaidInventoryChangeSystem");
    registry.Add<Ecs::Raids::RaidInventoryController>("RaidInventoryController");
    registry.Add<Ecs::Raids::RaidLoadProcessor>("RaidLoadProcessor");
    registry.Add<Ecs::Raids::RaidMakeEnemyAngrySystem>("RaidMakeEnemyAngrySystem");
    registry.Add<Ecs::Raids::RaidOpenChestPlanner>("RaidOpenChestPlanner");
    registry.Add<Ecs::Raids::RaidOpenDoorPlanner>("RaidOpenDoorPlanner");
    registry.Add<Ecs::Raids::RaidPanelPresenter>("RaidPanelPresenter");
    registry.Add<Ecs::Raids::RaidPanelRedrawSystem>("RaidPanelRedrawSystem");
    registry.Add<Ecs::Raids::RaidPresetSubProvider>("RaidPresetSubProvider");
    registry.Add<Ecs::Raids::RaidSaveProcessor>("RaidSaveProcessor");
    registry.Add<Ecs::Raids::RaidSayOpenDoorSystem>("RaidSayOpenDoorSystem");
    registry.Add<Ecs::Raids::RaidSetNpcLevelSystem>("RaidSetNpcLevelSystem");
    registry.Add<Ecs::Raids::RaidSetSignalState>("RaidSetSignalState");
    registry.Add<Ecs::Raids::RaidSpawnHostEnemySystem>("RaidSpawnHostEnemySystem");
    registry.Add<Ecs::Raids::RaidStationActionDisableSystem>("RaidStationActionDisableSystem");
    registry.Add<Ecs::Raids::RaidStationLevelCyclePlanner>("RaidStationLevelCyclePlanner");
    registry.Add<Ecs::Raids::RaidUpdateEnemySystem>("RaidUpdateEnemySystem");
    registry.Add<Ecs::Raids::RaidUpdateSystem>("RaidUpdateSystem");
}

} // namespace Registries
