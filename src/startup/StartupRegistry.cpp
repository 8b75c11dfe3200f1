// Start-up's bindable classes: version tracking, start-up tables, pools, scenes, views and the splash.

#include "composition/catalog/Registration.h"
#include "core/time/Clock.h"
#include "ecs/ProjectContextProviders.h"
#include "startup/PauseProvider.h"
#include "startup/TickerSystem.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/inventory/StartingInventoryProcessor.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "startup/pools/InstancePoolProvider.h"
#include "startup/pools/PrewarmObjectInitializer.h"
#include "startup/project/CultureFix.h"
#include "startup/project/EngineCallbackReceiverBehaviour.h"
#include "startup/scenes/CurrentSceneMonitorSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/upgrade/UpdateVersionProvider.h"
#include "startup/upgrade/UpgradeDataService.h"
#include "startup/upgrade/UpgradeProjectController.h"

namespace Registries {

void RegisterStartup(Composition::Registry& registry) {
    registry.Add<Shared::SoundContextProvider>("SoundContextProvider");
    registry.Add<Shared::OffersContextProvider>("OffersContextProvider");
    registry.Add<Shared::TutorialContextProvider>("TutorialContextProvider");
    registry.Add<Shared::LootboxContextProvider>("LootboxContextProvider");
    registry.Add<Shared::RaidContextProvider>("RaidContextProvider");
    registry.Add<Shared::SceneContextProvider>("SceneContextProvider");
    registry.Add<Ecs::Upgrade::UpdateVersionProvider>("UpdateVersionProvider");
    registry.Add<Ecs::Clock>("Clock");
    registry.Add<Ecs::Upgrade::UpgradeProjectController>("UpgradeProjectController");
    registry.Add<Ecs::Upgrade::UpgradeDataService>("UpgradeDataService");
    registry.Add<Ecs::Installers::EngineCallbackReceiverBehaviour>("EngineCallbackReceiverBehaviour");
    registry.Add<Zelk::CultureFix>("CultureFix");
    registry.Add<Ecs::Databases::ContainerSettings>("ContainerSettings");
    registry.Add<Ecs::Databases::CellProductSettings>("CellProductSettings");
    registry.Add<Ecs::Databases::StartingInventory>("StartingInventory");
    registry.Add<Ecs::Umpire::Systems::StartingInventoryProcessor>("StartingInventoryProcessor");
    registry.Add<Ecs::Bootstrap::PauseProvider>("PauseProvider");
    registry.Add<Ecs::TickerSystem>("TickerSystem");
    registry.Add<Ecs::Umpire::Systems::StartingInventoryAsset>("Ecs.Umpire.Systems.StartingInventoryAsset");
    registry.Add<Ecs::Databases::ContainerSettingsDatabase>("Ecs.Databases.ContainerSettingsDatabase");
    registry.Add<Ecs::InstancePoolProvider>("InstancePoolProvider");
    registry.Add<Ecs::PrewarmObjectInitializer>("PrewarmObjectInitializer");
    registry.Add<Ecs::RemoteContent::AssetReferencesDatabaseAsset>("AssetReferencesDatabaseAsset");
    registry.Add<Ecs::RemoteContent::AssetReferencesDatabase>("AssetReferencesDatabase");
    registry.Add<Ecs::CompoundPrefabProvider>("CompoundPrefabProvider");
    registry.Add<Ecs::Installers::ScenesDatabase>("ScenesDatabase");
    registry.Add<Plan::LocationsDatabase>("LocationsDatabase");
    registry.Add<Zelk::Scenes::SavedSceneProvider>("SavedSceneProvider");
    registry.Add<Zelk::Scenes::CurrentSceneMonitorSystem>("CurrentSceneMonitorSystem");
    registry.Add<Zelk::Scenes::LocalSceneStateListeners>("LocalSceneStateListeners");
}

} // namespace Registries
