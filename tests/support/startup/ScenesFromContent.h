#pragma once

// Scene loading as the project container holds it, over content/: the scene list, the splash
// screen's cover and the scenes installer.

#include "combat/weapons/WeaponModelTemplates.h"
#include "composition/GameContent.h"
#include "composition/ProjectContent.h"
#include "composition/SceneRegistration.h"
#include "composition/SettingsAssets.h"
#include "platform/di/Installer.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup_test/ScenesInstaller.h"
#include "support/startup/SceneWorld.h"
#include "support/startup/StartupEngine.h"
#include "ui/stations/StationPanelTemplates.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Support::Startup {

inline std::filesystem::path ScenesContentFolder() { return std::filesystem::path(VARNHOLT_CONTENT_DIR); }

inline std::shared_ptr<Plan::LocationsDatabase> LocationsFromContent() {
    return std::make_shared<Plan::LocationsDatabase>(
        Plan::LocationsDatabase::Load(ScenesContentFolder() / "locations" / "locations.json"));
}

inline Ecs::Installers::ScenesDatabaseAsset SceneListFromContent() {
    return Ecs::Installers::ScenesDatabaseAsset::Load(ScenesContentFolder() / "scenes" / "scene_list.json");
}

// The shipped settings assets over the shipped project tables, as the game makes them.
inline std::shared_ptr<Ecs::Scenes::SettingsAssets>
SettingsAssetsFromContent(const Ecs::Bootstrap::ProjectContent& project) {
    const std::filesystem::path file = ScenesContentFolder() / "scenes" / "settings_assets.json";
    return std::make_shared<Ecs::Scenes::SettingsAssets>(Ecs::Scenes::SettingsAssets::Load(file),
                                                         Ecs::Bootstrap::GameContent::SettingsAssetsOf(project),
                                                         Ecs::Scenes::GameInterfaceTemplates(), file.generic_string());
}

// Registers the shipped manager and location scenes with the engine's asset system; `make` makes
// the installers the locations name, and `populate`, when given, fills the location scenes. The
// manager scenes' interface asset and the scenes' settings assets come from content, as the game ships them.
// Given the player's animation, the player's view gets its animated model, as the game's does.
inline void RegisterScenesFromContent(
    StartupEngine& engine, const Ecs::Scenes::LocationInstallerMaker& make = Ecs::Scenes::MakeLocationInstaller,
    const Ecs::Scenes::LocationPopulator& populate = {}, const Ecs::Views::PlayerAnimation* playerAnimation = nullptr) {
    const auto project = Ecs::Bootstrap::ProjectContent::Load(ScenesContentFolder());
    Ecs::Games::Weapons::RegisterWeaponModelTemplates(engine.assets, *project.AssetReferences);
    ::Dialogs::RegisterDialoguePanel(engine.assets, engine.tweens, engine.scheduler, engine.loop, project.Styles);
    Stations::Ui::RegisterStationPanels(engine.assets, engine.tweens, engine.scheduler);
    Ecs::Scenes::SceneRegistration::Register(
        engine.assets, Ecs::Scenes::SceneRegistration::Load(ScenesContentFolder() / "scenes" / "scenes.json"),
        SceneListFromContent(), make, populate, playerAnimation, {project.UiPrefabs},
        [settings = SettingsAssetsFromContent(project), style = project.Styles,
         interface = Ecs::Scenes::InterfaceServices{&engine.animations, project.Styles.get()}](std::string_view id) {
            return settings->Make(id, interface);
        });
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
