#pragma once

// The game's classes that the generated installers bind. A class is bound by every manifest row
// that names it once it has a line here (and its header is included here, and its area's library
// is linked by src/composition/CMakeLists.txt); until then its rows report as not bound.
//
//     #include "world/stations/StationFactorySystem.h"
//     VARNHOLT_INSTALLABLE("StationFactorySystem", Ecs::Stations::StationFactorySystem);
//
// The class must be bindable (Platform::Di::Bindable): the build says so when it is not.

#include "composition/Installable.h"

namespace Composition {
struct GameCatalog {};
} // namespace Composition

#include "composition/ImraUiSceneInstaller.h"

VARNHOLT_INSTALLABLE("ImraUiSceneInstaller", Ecs::ImraUiSceneInstaller);

#include "composition/SaveProjectInstaller.h"

VARNHOLT_INSTALLABLE("SaveProjectInstaller", Ecs::SaveProjectInstaller);

// The save pipeline, where its library is built (it links itself into the composition).
#ifdef VARNHOLT_INSTALLS_SAVES
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"

VARNHOLT_INSTALLABLE("SaveManager", Saves::SaveManager);
VARNHOLT_INSTALLABLE("SaveFacade", Saves::SaveFacade);
VARNHOLT_INSTALLABLE("SaveDataServiceProcessor", Saves::SaveDataServiceProcessor);
VARNHOLT_INSTALLABLE("SaveSharedPlayerSystem", Saves::SaveSharedPlayerSystem);
VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
VARNHOLT_INSTALLABLE("PlayerLoaderProcessor", Saves::PlayerLoaderProcessor);
#endif

// Character creation and the sheet reset, where the character library is built (it links itself
// into the composition).
#ifdef VARNHOLT_INSTALLS_CHARACTER
#include "character/CharacterCreateSystem.h"
#include "character/CharacterDatabase.h"
#include "character/CharacterZeroingSystem.h"

VARNHOLT_INSTALLABLE("CharacterCreateSystem", Ecs::Umpire::CharacterCreateSystem);
VARNHOLT_INSTALLABLE("CharacterDatabase", Ecs::Umpire::CharacterDatabase);
VARNHOLT_INSTALLABLE("CharacterZeroingSystem", Ecs::Umpire::CharacterZeroingSystem);
#endif

// The project's start-up: its entity world, version tracking and start-up tables, where the start-up
// library is built (it links itself into the composition).
#ifdef VARNHOLT_INSTALLS_STARTUP
#include "ecs/Shared/SharedCleanSystem.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "services/settings/ContextProviders.h"
#include "core/camera/CameraFollowSystem.h"
#include "core/camera/CameraModel.h"
#include "startup/Clock.h"
#include "startup/PauseProvider.h"
#include "startup/TickerSystem.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "startup/pools/InstancePoolProvider.h"
#include "startup/pools/PrewarmObjectInitializer.h"
#include "startup/project/CultureFix.h"
#include "startup/project/EngineCallbackReceiverBehaviour.h"
#include "startup/project/ProjectContextProviders.h"
#include "startup/project/ProjectEcsParts.h"
#include "startup/upgrade/UpdateVersionProvider.h"
#include "startup/upgrade/UpgradeDataService.h"
#include "startup/upgrade/UpgradeProjectController.h"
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
#include "startup/scene/GameInitializeSystem.h"
#include "startup/scene/PlayerStartedPositionProvider.h"
#include "startup/views/GameDestroyedSystem.h"
#include "startup/views/InstantiateGameSystem.h"
#include "startup/views/InventoryCameraSystem.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"

VARNHOLT_INSTALLABLE("ProjectEcsWorldInstaller", Ecs::Installers::ProjectEcsWorldInstaller);
VARNHOLT_INSTALLABLE("ProjectParentInstaller", Ecs::Installers::ProjectParentInstaller);
VARNHOLT_INSTALLABLE("SharedContextProvider", Shared::SharedContextProvider);
VARNHOLT_INSTALLABLE("SoundContextProvider", Shared::SoundContextProvider);
VARNHOLT_INSTALLABLE("OffersContextProvider", Shared::OffersContextProvider);
VARNHOLT_INSTALLABLE("TutorialContextProvider", Shared::TutorialContextProvider);
VARNHOLT_INSTALLABLE("LootboxContextProvider", Shared::LootboxContextProvider);
VARNHOLT_INSTALLABLE("RaidContextProvider", Shared::RaidContextProvider);
VARNHOLT_INSTALLABLE("StorageContextProvider", Shared::StorageContextProvider);
VARNHOLT_INSTALLABLE("SceneContextProvider", Shared::SceneContextProvider);
VARNHOLT_INSTALLABLE("SharedCleanSystem", Ecs::Shared::SharedCleanSystem);
VARNHOLT_INSTALLABLE("UpdateVersionProvider", Ecs::Upgrade::UpdateVersionProvider);
VARNHOLT_INSTALLABLE("Clock", Ecs::Clock);
VARNHOLT_INSTALLABLE("BuiltinJsonProvider", Zelk::DataService::BuiltinJsonProvider);
VARNHOLT_INSTALLABLE("UpgradeProjectController", Ecs::Upgrade::UpgradeProjectController);
VARNHOLT_INSTALLABLE("UpgradeDataService", Ecs::Upgrade::UpgradeDataService);
VARNHOLT_INSTALLABLE("FileDataService", Zelk::DataService::FileDataService);
VARNHOLT_INSTALLABLE("EngineCallbackReceiverBehaviour", Ecs::Installers::EngineCallbackReceiverBehaviour);
VARNHOLT_INSTALLABLE("CultureFix", Zelk::CultureFix);
VARNHOLT_INSTALLABLE("ContainerSettings", Ecs::Databases::ContainerSettings);
VARNHOLT_INSTALLABLE("StartingInventory", Ecs::Databases::StartingInventory);
VARNHOLT_INSTALLABLE("PauseProvider", Ecs::Bootstrap::PauseProvider);
VARNHOLT_INSTALLABLE("TickerSystem", Ecs::TickerSystem);
VARNHOLT_INSTALLABLE("Ecs.Umpire.Systems.StartingInventoryAsset", Ecs::Umpire::Systems::StartingInventoryAsset);
VARNHOLT_INSTALLABLE("Ecs.Databases.ContainerSettingsDatabase", Ecs::Databases::ContainerSettingsDatabase);
VARNHOLT_INSTALLABLE("InstancePoolProvider", Ecs::InstancePoolProvider);
VARNHOLT_INSTALLABLE("PrewarmObjectInitializer", Ecs::PrewarmObjectInitializer);
VARNHOLT_INSTALLABLE("CompoundPrefabProvider", Ecs::CompoundPrefabProvider);
VARNHOLT_INSTALLABLE("CameraFollowSystem", Ecs::Views::CameraFollowSystem);
VARNHOLT_INSTALLABLE("CameraModel", Behaviours::CameraModel);
VARNHOLT_INSTALLABLE("ScenesDatabase", Ecs::Installers::ScenesDatabase);
VARNHOLT_INSTALLABLE("LocationsDatabase", Plan::LocationsDatabase);
VARNHOLT_INSTALLABLE("SavedSceneProvider", Zelk::Scenes::SavedSceneProvider);
VARNHOLT_INSTALLABLE("CurrentSceneMonitorSystem", Zelk::Scenes::CurrentSceneMonitorSystem);
VARNHOLT_INSTALLABLE("LocalSceneStateListeners", Zelk::Scenes::LocalSceneStateListeners);
VARNHOLT_INSTALLABLE("ScenesInitializeSystem", Ecs::Scenes::ScenesInitializeSystem);
VARNHOLT_INSTALLABLE("GlobalSceneStateChangedSystem", Zelk::Scenes::GlobalSceneStateChangedSystem);
VARNHOLT_INSTALLABLE("SceneLoaderSystem", Ecs::Scenes::SceneLoaderSystem);
VARNHOLT_INSTALLABLE("ScenePreloadSystem", Ecs::Scenes::ScenePreloadSystem);
VARNHOLT_INSTALLABLE("AsyncSceneWithProgressLoader", Ecs::Scenes::AsyncSceneWithProgressLoader);
VARNHOLT_INSTALLABLE("SceneProgressProvider", Zelk::Scenes::SceneProgressProvider);
VARNHOLT_INSTALLABLE("LocalSceneStateChangedContainer", Zelk::Scenes::LocalSceneStateChangedContainer);
VARNHOLT_INSTALLABLE("PlayerAndCameraLoadedHideSplashScreenSystem",
                     Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem);
VARNHOLT_INSTALLABLE("SceneMarkAsInitializedSystem", Zelk::Scenes::SceneMarkAsInitializedSystem);
VARNHOLT_INSTALLABLE("GameInitializeSystem", Ecs::Obsolete::GameInitializeSystem);
VARNHOLT_INSTALLABLE("PlayerStartedPositionProvider", Ecs::Games::PlayerStartedPositionProvider);
VARNHOLT_INSTALLABLE("InstantiateGameSystem", Ecs::Views::InstantiateGameSystem);
VARNHOLT_INSTALLABLE("InventoryCameraSystem", Ecs::Views::InventoryCameraSystem);
VARNHOLT_INSTALLABLE("GameDestroyedSystem", Ecs::Games::GameDestroyedSystem);
VARNHOLT_INSTALLABLE("SplashScreenController", Zelk::SplashScreenController);
VARNHOLT_INSTALLABLE("GdprPanel", Ui::Windows::GdprPanel);
// The cover is scene data: the binding finds the one view among the loaded scene objects.
VARNHOLT_INSTALLABLE("SplashScreenBehaviour", Zelk::LoadedSplashScreen);
VARNHOLT_INSTALLABLE("SplashScreenProvider", Zelk::SplashScreenProvider);
#endif
