#pragma once

// Scene loading as the project container holds it, over content/: the scene list, the splash
// screen's cover and the scenes installer.

#include "composition/SceneRegistration.h"
#include "platform/di/Installer.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup_test/ScenesInstaller.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/SceneWorld.h"
#include "support/startup/StartupEngine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Support::Startup {

inline std::shared_ptr<Plan::LocationsDatabase> LocationsFromContent() {
    return std::make_shared<Plan::LocationsDatabase>(
        Plan::LocationsDatabase::Load(ScenesContentFolder() / "locations" / "locations.json"));
}

inline Ecs::Installers::ScenesDatabaseAsset SceneListFromContent() {
    return Ecs::Installers::ScenesDatabaseAsset::Load(ScenesContentFolder() / "scenes" / "scene_list.json");
}

// Registers the shipped manager and location scenes with the engine's asset system; `make` makes
// the installers the locations name, and `populate`, when given, fills the location scenes. The
// manager scenes' interface asset and the scenes' settings assets come from content, as the game
// ships them, with the build's compiled scripts. Given the player's animation, the player's view
// gets its animated model, as the game's does.
inline void RegisterScenesFromContent(
    StartupEngine& engine, const Ecs::Scenes::LocationInstallerMaker& make = Ecs::Scenes::MakeLocationInstaller,
    const Ecs::Scenes::LocationPopulator& populate = {}, const Ecs::Views::PlayerAnimation* playerAnimation = nullptr) {
    const auto project = ProjectFromContent();
    RegisterGameAssets(engine, project);
    Ecs::Scenes::SceneRegistration::Register(
        engine.assets, Ecs::Scenes::SceneRegistration::Load(ScenesContentFolder() / "scenes" / "scenes.json"),
        SceneListFromContent(), make, populate, playerAnimation, {project.UiPrefabs},
        SceneSettingsFromContent(engine, project).Maker());
}

class ScenesFromContentInstaller final : public Platform::Di::IInstaller {
public:
    explicit ScenesFromContentInstaller(StartupEngine& engine)
        : _engine(engine), _list(std::make_shared<Ecs::Installers::ScenesDatabaseAsset>(SceneListFromContent())) {}

    // The fixtures' start scenes hold no cover, so it is put in place here, as the start scene would
    // have, before the scenes installer takes it from the loaded scene objects.
    void InstallBindings(Platform::Di::Container& container) override {
        AddSplashCover(_engine);
        container.Install(_list);
        StartupTest::ScenesInstaller().InstallBindings(container);
    }

private:
    StartupEngine& _engine;
    std::shared_ptr<Ecs::Installers::ScenesDatabaseAsset> _list;
};

} // namespace Support::Startup
