// Start-up's bindable classes: the instance pools, the asset references and the scenes.

#include "platform/di/catalog/Registration.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "startup/pools/InstancePoolProvider.h"
#include "startup/pools/PrewarmObjectInitializer.h"
#include "startup/pools/PrewarmObjectsDatabase.h"
#include "startup/scenes/CurrentSceneMonitorSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/scenes/ScenesDatabase.h"

namespace Registries {

// Puts each class into the registry under a string key that repeats its class name without the
// namespace. The types come from several namespaces, among them Ecs, Plan and Zelk::Scenes, but
// the key doesn't show which, so two classes of the same name in different namespaces would share
// one key here. The string is written by hand: renaming a class leaves its key as it was.
void RegisterStartup3(Composition::Registry& registry) {
    registry.Add<Ecs::InstancePoolProvider>("InstancePoolProvider");
    registry.Add<Ecs::PrewarmObjectInitializer>("PrewarmObjectInitializer");
    // The asset type and the database type below are separate entries whose keys differ only in
    // the ending.
    registry.Add<Ecs::RemoteContent::AssetReferencesDatabaseAsset>("AssetReferencesDatabaseAsset");
    registry.Add<Ecs::RemoteContent::AssetReferencesDatabase>("AssetReferencesDatabase");
    registry.Add<Ecs::RemoteContent::PrewarmObjectsDatabase>("PrewarmObjectsDatabase");
    registry.Add<Ecs::CompoundPrefabProvider>("CompoundPrefabProvider");
    registry.Add<Ecs::Installers::ScenesDatabase>("ScenesDatabase");
    registry.Add<Plan::LocationsDatabase>("LocationsDatabase");
    registry.Add<Zelk::Scenes::SavedSceneProvider>("SavedSceneProvider");
    registry.Add<Zelk::Scenes::CurrentSceneMonitorSystem>("CurrentSceneMonitorSystem");
    registry.Add<Zelk::Scenes::LocalSceneStateListeners>("LocalSceneStateListeners");
}

} // namespace Registries
