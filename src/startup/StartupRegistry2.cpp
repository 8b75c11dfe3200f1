// Start-up's bindable classes: version tracking, start-up tables, pools, scenes, views and the splash (part 2 of 3).

#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/catalog/Registration.h"
#include "startup/pools/InitializeSoundButtonInPoolObjectSystem.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
#include "startup/scenes/GameInitializeSystem.h"
#include "startup/scenes/ItemApplicatorProvider.h"
#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "startup/scenes/PlayerBodySystems.h"
#include "startup/scenes/PlayerStartedPositionProvider.h"
#include "startup/scenes/SceneLoaderSystem.h"
#include "startup/scenes/SceneMarkAsInitializedSystem.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/scenes/ScenesInitializeSystem.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/views/GameDestroyedSystem.h"
#include "startup/views/InstantiateGameSystem.h"
#include "startup/views/InventoryCameraSystem.h"

namespace Registries {

// Adds the scene, view, splash, pool and player classes to the registry it is given. It reads
// nothing that RegisterStartup puts there, and the two share no key, so neither depends on the
// other having run first.
void RegisterStartup2(Composition::Registry& registry) {
    registry.Add<Ecs::Scenes::ScenesInitializeSystem>("ScenesInitializeSystem");
    // Scene classes come from both Zelk::Scenes and Ecs::Scenes; the keys leave the namespace out,
    // so the type argument is the one place that tells them apart.
    registry.Add<Zelk::Scenes::GlobalSceneStateChangedSystem>("GlobalSceneStateChangedSystem");
    registry.Add<Ecs::Scenes::SceneLoaderSystem>("SceneLoaderSystem");
    registry.Add<Ecs::Scenes::ScenePreloadSystem>("ScenePreloadSystem");
    registry.Add<Ecs::Scenes::AsyncSceneWithProgressLoader>("AsyncSceneWithProgressLoader");
    registry.Add<Zelk::Scenes::SceneProgressProvider>("SceneProgressProvider");
    // This key stands for the container class alone; LocalSceneStateListeners is a different class
    // with a different key.
    registry.Add<Zelk::Scenes::LocalSceneStateChangedContainer>("LocalSceneStateChangedContainer");
    registry.Add<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>(
        "PlayerAndCameraLoadedHideSplashScreenSystem");
    registry.Add<Zelk::Scenes::SceneMarkAsInitializedSystem>("SceneMarkAsInitializedSystem");
    // The Obsolete namespace does not take the class out of use here: it is registered in the same
    // way as its neighbours.
    registry.Add<Ecs::Obsolete::GameInitializeSystem>("GameInitializeSystem");
    registry.Add<Ecs::Games::PlayerStartedPositionProvider>("PlayerStartedPositionProvider");
    registry.Add<Ecs::Installers::ItemApplicatorProvider>("ItemApplicatorProvider");
    registry.Add<Ecs::Views::InstantiateGameSystem>("InstantiateGameSystem");
    registry.Add<Ecs::Views::InventoryCameraSystem>("InventoryCameraSystem");
    registry.Add<Ecs::Games::GameDestroyedSystem>("GameDestroyedSystem");
    registry.Add<Zelk::SplashScreenController>("SplashScreenController");
    // Here key and class name differ: the text says SplashScreenBehaviour and the type is
    // LoadedSplashScreen. StartupInstallables.h has the same pair, so changing the key to follow
    // the class in one place would leave the two lists apart.
    registry.Add<Zelk::LoadedSplashScreen>("SplashScreenBehaviour");
    registry.Add<Zelk::SplashScreenProvider>("SplashScreenProvider");
    registry.Add<Zelk::PoolFactoryProcessor>("PoolFactoryProcessor");
    registry.Add<Zelk::InitializeSoundButtonInPoolObjectSystem>("InitializeSoundButtonInPoolObjectSystem");
    // The player classes from here to the end are all in Ecs::Games.
    registry.Add<Ecs::Games::CreateInventoryPlayerSystem>("CreateInventoryPlayerSystem");
    registry.Add<Ecs::Games::OnCreatePlayerSystem>("OnCreatePlayerSystem");
    // Its name is close to CreateInventoryPlayerSystem above, but it is a separate class and is
    // registered separately.
    registry.Add<Ecs::Games::InventoryPlayerChangeLayerSystem>("InventoryPlayerChangeLayerSystem");
    registry.Add<Ecs::Games::SetPlayerLastWeaponTypeSystem>("SetPlayerLastWeaponTypeSystem");
    registry.Add<Ecs::Games::UpdatePlayerInCombatSystem>("UpdatePlayerInCombatSystem");
    registry.Add<Ecs::Games::PlayerInGameRadiusSystem>("PlayerInGameRadiusSystem");
    registry.Add<Ecs::Games::PlayerInStructureRadiusSystem>("PlayerInStructureRadiusSystem");
    registry.Add<Ecs::Games::StructureAliasEnableSystem>("StructureAliasEnableSystem");
    // Registered in the same way as the systems above, though its name marks it as state.
    registry.Add<Ecs::Games::PlayerCharacterState>("PlayerCharacterState");
}

} // namespace Registries
