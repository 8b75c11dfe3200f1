// The stations' bindable classes: the stations table, the station factory and slots, the craft
// queue's timing and the upgrade flow.

#include "platform/di/catalog/Registration.h"
#include "world/stations/boosts/BoostStationBlueprintProcessor.h"
#include "world/stations/boosts/FreeCraftSaveProcessor.h"
#include "world/stations/boosts/StationBoosterSystems.h"
#include "world/stations/buying/BlueprintBuyingFacade.h"
#include "world/stations/buying/BuyStationBlueprintProcessor.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/FreeBoostDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/drawings/DrawingsDatabase.h"
#include "world/stations/drawings/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"
#include "world/stations/drawings/EraseDrawingPopupDrawer.h"
#include "world/stations/factory/StationFactorySystems.h"
#include "world/stations/motorcycle/MotorcycleSystems.h"
#include "world/stations/queue/ClockCraftSystem.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/scout/ScoutStation.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/StationAnalyticsSystems.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"
#include "world/stations/upgrade/VipChestUnlockCellsProcessor.h"

namespace Registries {

void RegisterStations(Composition::Registry& registry) {
    registry.Add<Stations::StationsDatabaseAsset>("StationsDatabaseAsset");
    registry.Add<Stations::StationsDatabase>("StationsDatabase");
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
    registry.Add<Ecs::Analytics::StationUpgradeAnalyticsSystem>("StationUpgradeAnalyticsSystem");
    registry.Add<Ecs::Analytics::ScoutWorkingAnalyticsSystem>("ScoutWorkingAnalyticsSystem");
    registry.Add<Stations::UpgradeRepairClockRemovedSystem>("UpgradeRepairClockRemovedSystem");
    registry.Add<Stations::StationUpgradeStatisticsSystem>("StationUpgradeStatisticsSystem");
    registry.Add<Stations::OnStationLevelChangedStructureSystem>("OnStationLevelChangedStructureSystem");
    registry.Add<Stations::UpgradeEventSystem>("UpgradeEventSystem");
    registry.Add<Stations::QuestBuildStationBlocker>("QuestBuildStationBlocker");
    registry.Add<Blueprints::BlueprintDatabase>("BlueprintDatabase");
    registry.Add<Blueprints::BlueprintCraft>("BlueprintCraft");
    registry.Add<Stations::StationCraft>("StationCraft");
    registry.Add<Stations::UpgradeStationProcessor>("UpgradeStationProcessor");
    registry.Add<Stations::LevelBuildStationBlocker>("LevelBuildStationBlocker");
    registry.Add<Stations::BoostStationBlueprintProcessor>("BoostStationBlueprintProcessor");
    registry.Add<Stations::FreeCraftSaveProcessor>("FreeCraftSaveProcessor");
    registry.Add<Stations::BuyStationBlueprintProcessor>("BuyStationBlueprintProcessor");
    registry.Add<Stations::BlueprintBuyingFacade>("BlueprintBuyingFacade");
    registry.Add<Stations::StationBoosterFactorySystem>("StationBoosterFactorySystem");
    registry.Add<Stations::StationBoosterChangedSystem>("StationBoosterChangedSystem");
    registry.Add<Ui::Drawings::DrawingsLearnProcessor>("DrawingsLearnProcessor");
    registry.Add<Ui::Drawings::DrawingsDatabase>("DrawingsDatabase");
    registry.Add<Ui::Drawings::DrawingsOpenProcessor>("DrawingsOpenProcessor");
    registry.Add<Ui::Drawings::EraseDrawingPopupDrawer>("EraseDrawingPopupDrawer");
    registry.Add<Stations::FreeBoostDatabase>("FreeBoostDatabase");
    registry.Add<Stations::StationLastCraftKeeper>("StationLastCraftKeeper");
    registry.Add<Stations::StationCraftNotificationSystem>("StationCraftNotificationSystem");
    registry.Add<Stations::StationUpdateNotificationSystem>("StationUpdateNotificationSystem");
    registry.Add<Stations::SetMotorcycleBuiltSystem>("SetMotorcycleBuiltSystem");
    registry.Add<Stations::MotorcycleCreatedSetLevelSystem>("MotorcycleCreatedSetLevelSystem");
    registry.Add<Stations::SpawnMotorcycleSystem>("SpawnMotorcycleSystem");
    registry.Add<Stations::ScoutCraft>("ScoutCraft");
    registry.Add<Stations::ScoutActionUpdateSystem>("ScoutActionUpdateSystem");
    registry.Add<Stations::ScoutNotificationSystem>("ScoutNotificationSystem");
}

} // namespace Registries
