// The stations' bindable classes: the stations table, the station factory and slots, the craft
// queue's timing and the upgrade flow (the craft itself and the rest are StationsRegistry2's, so no
// one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/factory/StationFactorySystems.h"
#include "world/stations/queue/ClockCraftSystem.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/StationAnalyticsSystems.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"
#include "world/stations/upgrade/VipChestUnlockCellsProcessor.h"

namespace Registries {

// Adds one half of the stations' classes to the registry; RegisterStations2 adds the other.
// Calling this one alone gives a registry without StationCraft, BlueprintCraft or
// BlueprintDatabase. The two functions share no key, so a class moved from one to the other has to
// be taken out of the first.
void RegisterStations(Composition::Registry& registry) {
    registry.Add<Stations::StationsDatabaseAsset>("StationsDatabaseAsset");
    registry.Add<Stations::StationsDatabase>("StationsDatabase");
    // This class lives in Ecs::Structures and not in Stations; the key carries no namespace, so
    // keys must differ even between classes of different namespaces.
    registry.Add<Ecs::Structures::VipChestUnlockCellsProcessor>("VipChestUnlockCellsProcessor");
    registry.Add<Stations::StationQueueChangedSystem>("StationQueueChangedSystem");
    registry.Add<Stations::ReplaceBlueprintQueueSystem>("ReplaceBlueprintQueueSystem");
    registry.Add<Stations::ClockCraftSystem>("ClockCraftSystem");
    registry.Add<Stations::StationFactorySystem>("StationFactorySystem");
    registry.Add<Stations::StationQueueCapacitySystem>("StationQueueCapacitySystem");
    registry.Add<Stations::UpdateStationLockedSlotsSystem>("UpdateStationLockedSlotsSystem");
    registry.Add<Stations::StationUpdateAfterChangeSlotsSystem>("StationUpdateAfterChangeSlotsSystem");
    registry.Add<Stations::StationEffectCraftSystem>("StationEffectCraftSystem");
    registry.Add<Stations::StationUpgradeBlueprintQueueChangedSystem>("StationUpgradeBlueprintQueueChangedSystem");
    registry.Add<Stations::StationUpgradeCompleteSystem>("StationUpgradeCompleteSystem");
    // The two analytics systems have no line in StationsInstallables.h, and neither has
    // VipChestUnlockCellsProcessor above; the other keys of this function appear in both places.
    registry.Add<Ecs::Analytics::StationUpgradeAnalyticsSystem>("StationUpgradeAnalyticsSystem");
    registry.Add<Ecs::Analytics::ScoutWorkingAnalyticsSystem>("ScoutWorkingAnalyticsSystem");
    registry.Add<Stations::UpgradeRepairClockRemovedSystem>("UpgradeRepairClockRemovedSystem");
    registry.Add<Stations::StationUpgradeStatisticsSystem>("StationUpgradeStatisticsSystem");
    registry.Add<Stations::OnStationLevelChangedStructureSystem>("OnStationLevelChangedStructureSystem");
    registry.Add<Stations::UpgradeEventSystem>("UpgradeEventSystem");
    // LevelBuildStationBlocker comes from the same header but is added by RegisterStations2, so a
    // change to the blockers touches both functions.
    registry.Add<Stations::QuestBuildStationBlocker>("QuestBuildStationBlocker");
}

} // namespace Registries
