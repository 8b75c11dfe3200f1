/*
 * Pairs text keys with start-up classes, one macro line per class, and holds no logic of its own.
 * The key is what names a class as text, and the second argument is the C++ type behind it, so the
 * two can differ and a class can be renamed while its key stays. RegisterStartup and
 * RegisterStartup2 list many of the same classes under the same keys, so a key changed here has to
 * be changed there too. The lines run from context providers and tables through pools and scenes
 * to the splash and the player.
 */
#pragma once

// Start-up's bindable classes: version tracking, start-up tables, pools, scenes, views and the splash.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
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

// The context providers share the namespace Shared, which their keys leave out.
VARNHOLT_INSTALLABLE("SoundContextProvider", Shared::SoundContextProvider);
VARNHOLT_INSTALLABLE("OffersContextProvider", Shared::OffersContextProvider);
VARNHOLT_INSTALLABLE("TutorialContextProvider", Shared::TutorialContextProvider);
VARNHOLT_INSTALLABLE("LootboxContextProvider", Shared::LootboxContextProvider);
VARNHOLT_INSTALLABLE("RaidContextProvider", Shared::RaidContextProvider);
VARNHOLT_INSTALLABLE("SceneContextProvider", Shared::SceneContextProvider);
// The version-tracking classes sit in Ecs::Upgrade; Clock stands between them but belongs directly
// to Ecs.
VARNHOLT_INSTALLABLE("UpdateVersionProvider", Ecs::Upgrade::UpdateVersionProvider);
VARNHOLT_INSTALLABLE("Clock", Ecs::Clock);
VARNHOLT_INSTALLABLE("UpgradeProjectController", Ecs::Upgrade::UpgradeProjectController);
VARNHOLT_INSTALLABLE("UpgradeDataService", Ecs::Upgrade::UpgradeDataService);
VARNHOLT_INSTALLABLE("EngineCallbackReceiverBehaviour", Ecs::Installers::EngineCallbackReceiverBehaviour);
// This class is in Zelk, unlike its neighbours in Ecs, and the bare key does not show it.
VARNHOLT_INSTALLABLE("CultureFix", Zelk::CultureFix);
VARNHOLT_INSTALLABLE("ContainerSettings", Ecs::Databases::ContainerSettings);
VARNHOLT_INSTALLABLE("CellProductSettings", Ecs::Databases::CellProductSettings);
VARNHOLT_INSTALLABLE("StartingInventory", Ecs::Databases::StartingInventory);
VARNHOLT_INSTALLABLE("StartingInventoryProcessor", Ecs::Umpire::Systems::StartingInventoryProcessor);
// MainBootstrap asks its IPauseProvider before each frame phase. The paused flag is a member of
// the provider, so a second instance would have a flag of its own, and a runner holding that one
// would keep going while the first is paused.
VARNHOLT_INSTALLABLE("PauseProvider", Ecs::Bootstrap::PauseProvider);
VARNHOLT_INSTALLABLE("TickerSystem", Ecs::TickerSystem);
// The key is the full class name with dots in place of the double colons. The short form,
// StartingInventoryAsset, would be a different key.
VARNHOLT_INSTALLABLE("Ecs.Umpire.Systems.StartingInventoryAsset", Ecs::Umpire::Systems::StartingInventoryAsset);
// Also a full dotted key; ContainerSettings above is a separate class with a short key.
VARNHOLT_INSTALLABLE("Ecs.Databases.ContainerSettingsDatabase", Ecs::Databases::ContainerSettingsDatabase);
VARNHOLT_INSTALLABLE("InstancePoolProvider", Ecs::InstancePoolProvider);
VARNHOLT_INSTALLABLE("PrewarmObjectInitializer", Ecs::PrewarmObjectInitializer);
// The scene's asset references by name, over its asset.
VARNHOLT_INSTALLABLE("AssetReferencesDatabaseAsset", Ecs::RemoteContent::AssetReferencesDatabaseAsset);
// This key differs from the one above by the missing Asset ending alone, and each names its own
// class, so mixing them up selects the other type.
VARNHOLT_INSTALLABLE("AssetReferencesDatabase", Ecs::RemoteContent::AssetReferencesDatabase);
VARNHOLT_INSTALLABLE("CompoundPrefabProvider", Ecs::CompoundPrefabProvider);
// The scene and location tables have their headers side by side in startup/scenes, yet one class
// is in Ecs::Installers and the other in Plan.
VARNHOLT_INSTALLABLE("ScenesDatabase", Ecs::Installers::ScenesDatabase);
VARNHOLT_INSTALLABLE("LocationsDatabase", Plan::LocationsDatabase);
// Scene classes are split between Zelk::Scenes and Ecs::Scenes, so the namespace has to be checked
// line by line when one is added or moved.
VARNHOLT_INSTALLABLE("SavedSceneProvider", Zelk::Scenes::SavedSceneProvider);
VARNHOLT_INSTALLABLE("CurrentSceneMonitorSystem", Zelk::Scenes::CurrentSceneMonitorSystem);
// Not to be confused with LocalSceneStateChangedContainer further down: both are bindable, under
// separate keys.
VARNHOLT_INSTALLABLE("LocalSceneStateListeners", Zelk::Scenes::LocalSceneStateListeners);
VARNHOLT_INSTALLABLE("ScenesInitializeSystem", Ecs::Scenes::ScenesInitializeSystem);
// The global counterpart by name of the local scene-state classes, with a key of its own.
VARNHOLT_INSTALLABLE("GlobalSceneStateChangedSystem", Zelk::Scenes::GlobalSceneStateChangedSystem);
VARNHOLT_INSTALLABLE("SceneLoaderSystem", Ecs::Scenes::SceneLoaderSystem);
VARNHOLT_INSTALLABLE("ScenePreloadSystem", Ecs::Scenes::ScenePreloadSystem);
VARNHOLT_INSTALLABLE("AsyncSceneWithProgressLoader", Ecs::Scenes::AsyncSceneWithProgressLoader);
VARNHOLT_INSTALLABLE("SceneProgressProvider", Zelk::Scenes::SceneProgressProvider);
VARNHOLT_INSTALLABLE("LocalSceneStateChangedContainer", Zelk::Scenes::LocalSceneStateChangedContainer);
VARNHOLT_INSTALLABLE("PlayerAndCameraLoadedHideSplashScreenSystem",
                     Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem);
VARNHOLT_INSTALLABLE("SceneMarkAsInitializedSystem", Zelk::Scenes::SceneMarkAsInitializedSystem);
// Its namespace is Obsolete, but it is bindable like the rest and RegisterStartup2 adds it under
// the same key, so removing it means changing both places.
VARNHOLT_INSTALLABLE("GameInitializeSystem", Ecs::Obsolete::GameInitializeSystem);
VARNHOLT_INSTALLABLE("PlayerStartedPositionProvider", Ecs::Games::PlayerStartedPositionProvider);
VARNHOLT_INSTALLABLE("ItemApplicatorProvider", Ecs::Installers::ItemApplicatorProvider);
VARNHOLT_INSTALLABLE("InstantiateGameSystem", Ecs::Views::InstantiateGameSystem);
VARNHOLT_INSTALLABLE("InventoryCameraSystem", Ecs::Views::InventoryCameraSystem);
VARNHOLT_INSTALLABLE("GameDestroyedSystem", Ecs::Games::GameDestroyedSystem);
VARNHOLT_INSTALLABLE("SplashScreenController", Zelk::SplashScreenController);
// The panel's header lies with the splash sources, while the class belongs to Ui::Windows.
VARNHOLT_INSTALLABLE("GdprPanel", Ui::Windows::GdprPanel);
// The cover is scene data: the binding finds the one view among the loaded scene objects.
VARNHOLT_INSTALLABLE("SplashScreenBehaviour", Zelk::LoadedSplashScreen);
VARNHOLT_INSTALLABLE("SplashScreenProvider", Zelk::SplashScreenProvider);
// Runs the pool-object processors on each new interface object; the interface installer binds it.
VARNHOLT_INSTALLABLE("PoolFactoryProcessor", Zelk::PoolFactoryProcessor);
// No include above is named after the classes from here to the end, so search for the class name
// rather than for a file.
VARNHOLT_INSTALLABLE("CreateInventoryPlayerSystem", Ecs::Games::CreateInventoryPlayerSystem);
VARNHOLT_INSTALLABLE("InventoryPlayerChangeLayerSystem", Ecs::Games::InventoryPlayerChangeLayerSystem);
VARNHOLT_INSTALLABLE("SetPlayerLastWeaponTypeSystem", Ecs::Games::SetPlayerLastWeaponTypeSystem);
VARNHOLT_INSTALLABLE("UpdatePlayerInCombatSystem", Ecs::Games::UpdatePlayerInCombatSystem);
VARNHOLT_INSTALLABLE("PlayerInGameRadiusSystem", Ecs::Games::PlayerInGameRadiusSystem);
VARNHOLT_INSTALLABLE("PlayerInStructureRadiusSystem", Ecs::Games::PlayerInStructureRadiusSystem);
VARNHOLT_INSTALLABLE("StructureAliasEnableSystem", Ecs::Games::StructureAliasEnableSystem);
// The one class in this closing run whose key does not end in System.
VARNHOLT_INSTALLABLE("PlayerCharacterState", Ecs::Games::PlayerCharacterState);
