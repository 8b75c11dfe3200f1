// Scene loading over content/, made once for every test program that starts the project.

#include "support/startup/ScenesFromContent.h"

#include "composition/ProjectContent.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/UiPrefabs.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/SceneWorld.h"

namespace Support::Startup {

std::shared_ptr<Plan::LocationsDatabase> LocationsFromContent() {
    return std::make_shared<Plan::LocationsDatabase>(
        Plan::LocationsDatabase::Load(ScenesContentFolder() / "locations" / "locations.json"));
}

Ecs::Installers::ScenesDatabaseAsset SceneListFromContent() {
    return Ecs::Installers::ScenesDatabaseAsset::Load(ScenesContentFolder() / "scenes" / "scene_list.json");
}

// The game's assets are registered ahead of the scenes. One reading of the project tables serves
// the assets, the scene registration and the settings, so all three agree. The settings object
// itself is a temporary: the maker taken from it keeps the assets alive after this function
// returns.
void RegisterScenesFromContent(StartupEngine& engine, const Ecs::Scenes::LocationInstallerMaker& make,
                               const Ecs::Scenes::LocationPopulator& populate,
                               const Ecs::Views::PlayerAnimation* playerAnimation) {
    const auto project = ProjectFromContent();
    RegisterGameAssets(engine, project);
    Ecs::Scenes::SceneRegistration::Register(
        engine.assets, Ecs::Scenes::SceneRegistration::Load(ScenesContentFolder() / "scenes" / "scenes.json"),
        SceneListFromContent(), make, populate, playerAnimation, {project.UiPrefabs, project.Stashes},
        SceneSettingsFromContent(engine, project).Maker());
}

// The scene list is read once, here, and the same shared object is installed by every
// InstallBindings call.
SceneListFromContentInstaller::SceneListFromContentInstaller(StartupEngine& engine)
    : _engine(engine), _list(std::make_shared<Ecs::Installers::ScenesDatabaseAsset>(SceneListFromContent())) {}

void SceneListFromContentInstaller::InstallBindings(Platform::Di::Container& container) {
    // Each call builds another cover in the engine, so install this once per engine, and not on
    // the engine of a SceneWorld of the game kind, which adds its own.
    AddSplashCover(_engine);
    container.Install(_list);
}

} // namespace Support::Startup
