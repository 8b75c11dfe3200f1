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
#include "startup/pools/PoolFactoryProcessor.h"
#include "startup/pools/PrewarmObjectInitializer.h"
#include "startup/project/CultureFix.h"
#include "startup/project/EngineCallbackReceiverBehaviour.h"
#include "startup/scene/GameInitializeSystem.h"
#include "startup/scene/ItemApplicatorProvider.h"
#include "startup/scene/PlayerBodySystems.h"
#include "startup/scene/PlayerStartedPositionProvider.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
#include "startup/scenes/CurrentSceneMonitorSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "startup/scenes/SceneLoaderSystem.h"
#include "startup/scenes/SceneMarkAsInitializedSystem.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/scenes/ScenesInitializeSystem.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/upgrade/UpdateVersionProvider.h"
#include "startup/upgrade/UpgradeDataService.h"
#include "startup/upgrade/UpgradeProjectController.h"
#include "startup/views/GameDestroyedSystem.h"
#include "startup/views/InstantiateGameSystem.h"
#include "startup/views/InventoryCameraSystem.h"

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
    registry.Add<Ecs::Scenes::ScenesInitializeSystem>("ScenesInitializeSystem");
    registry.Add<Zelk::Scenes::GlobalSceneStateChangedSystem>("GlobalSceneStateChangedSystem");
    registry.Add<Ecs::Scenes::SceneLoaderSystem>("SceneLoaderSystem");
    registry.Add<Ecs::Scenes::ScenePreloadSystem>("ScenePreloadSystem");
    registry.Add<Ecs::Scenes::AsyncSceneWithProgressLoader>("AsyncSceneWithProgressLoader");
    registry.Add<Zelk::Scenes::SceneProgressProvider>("SceneProgressProvider");
    registry.Add<Zelk::Scenes::LocalSceneStateChangedContainer>("LocalSceneStateChangedContainer");
    registry.Add<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>("PlayerAndCameraLoadedHideSplashScreenSystem");
    registry.Add<Zelk::Scenes::SceneMarkAsInitializedSystem>("SceneMarkAsInitializedSystem");
    registry.Add<Ecs::Obsolete::GameInitializeSystem>("GameInitializeSystem");
    registry.Add<Ecs::Games::PlayerStartedPositionProvider>("PlayerStartedPositionProvider");
    registry.Add<Ecs::Installers::ItemApplicatorProvider>("ItemApplicatorProvider");
    registry.Add<Ecs::Views::InstantiateGameSystem>("InstantiateGameSystem");
    registry.Add<Ecs::Views::InventoryCameraSystem>("InventoryCameraSystem");
    registry.Add<Ecs::Games::GameDestroyedSystem>("GameDestroyedSystem");
    registry.Add<Zelk::SplashScreenController>("SplashScreenController");
    registry.Add<Ui::Windows::GdprPanel>("GdprPanel");
    registry.Add<Zelk::LoadedSplashScreen>("SplashScreenBehaviour");
    registry.Add<Zelk::SplashScreenProvider>("SplashScreenProvider");
    registry.Add<Zelk::PoolFactoryProcessor>("PoolFactoryProcessor");
    registry.Add<Ecs::Games::CreateInventoryPlayerSystem>("CreateInventoryPlayerSystem");
    registry.Add<Ecs::Games::OnCreatePlayerSystem>("OnCreatePlayerSystem");
    registry.Add<Ecs::Games::InventoryPlayerChangeLayerSystem>("InventoryPlayerChangeLayerSystem");
    registry.Add<Ecs::Games::SetPlayerLastWeaponTypeSystem>("SetPlayerLastWeaponTypeSystem");
    registry.Add<Ecs::Games::UpdatePlayerInCombatSystem>("UpdatePlayerInCombatSystem");
    registry.Add<Ecs::Games::PlayerInGameRadiusSystem>("PlayerInGameRadiusSystem");
    registry.Add<Ecs::Games::PlayerInStructureRadiusSystem>("PlayerInStructureRadiusSystem");
    registry.Add<Ecs::Games::StructureAliasEnableSystem>("StructureAliasEnableSystem");
    registry.Add<Ecs::Games::PlayerCharacterState>("PlayerCharacterState");
}

} // namespace Registries
