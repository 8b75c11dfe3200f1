#pragma once

// The scenes' assets as the game makes them from content/, for fixtures that build scenes or their
// installers themselves: the project's tables with the build's compiled dialogue scripts, what the
// game registers with the asset system before its scenes, and the scenes' settings assets.

#include "combat/weapons/WeaponModelTemplates.h"
#include "commands/loot/LootTemplates.h"
#include "composition/GameContent.h"
#include "composition/ProjectContent.h"
#include "composition/SceneRegistration.h"
#include "composition/SettingsAssets.h"
#include "platform/core/Exception.h"
#include "platform/di/Installer.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "support/startup/StartupEngine.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/screens/ScreenPanelTemplates.h"
#include "ui/stations/StationPanelTemplates.h"
#include "world/map/ui/MapIconsPanel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Support::Startup {

inline std::filesystem::path ScenesContentFolder() { return std::filesystem::path(VARNHOLT_CONTENT_DIR); }

// The project's tables as the game reads them: with the dialogue scripts this build compiled into
// the resources folder beside the game, as the game finds them there.
inline Ecs::Bootstrap::ProjectContent ProjectFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ScenesContentFolder(), VARNHOLT_RESOURCES_DIR);
}

// What the game registers with the engine's asset system before its scenes: the weapons' models,
// the loot piles' templates and the interface panels the interface assets name by address.
inline void RegisterGameAssets(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project) {
    Ecs::Games::Weapons::RegisterWeaponModelTemplates(engine.assets, *project.AssetReferences);
    Ecs::Loot::RegisterLootTemplates(engine.assets);
    ::Dialogs::RegisterDialoguePanel(engine.assets, engine.tweens, engine.scheduler, engine.loop, project.Styles);
    ::Ui::Hud::RegisterHudPanels(engine.assets, engine.tweens, engine.scheduler, engine.loop);
    ::Ui::Hud::RegisterScreenPanels(engine.assets, engine.tweens, engine.scheduler);
    Stations::Ui::RegisterStationPanels(engine.assets, engine.tweens, engine.scheduler);
    ::Map::Ui::RegisterMapPanels(engine.assets, engine.tweens, engine.scheduler);
}

// The shipped settings assets over the shipped project tables, as the game makes them.
inline std::shared_ptr<Ecs::Scenes::SettingsAssets>
SettingsAssetsFromContent(const Ecs::Bootstrap::ProjectContent& project) {
    const std::filesystem::path file = ScenesContentFolder() / "scenes" / "settings_assets.json";
    return std::make_shared<Ecs::Scenes::SettingsAssets>(Ecs::Scenes::SettingsAssets::Load(file),
                                                         Ecs::Bootstrap::GameContent::SettingsAssetsOf(project),
                                                         Ecs::Scenes::GameInterfaceTemplates(), file.generic_string());
}

// The settings assets of the shipped scenes as the game makes them for their containers: one object
// per id, shared by every container that installs it, its interface templates animating on the
// engine's clock. For a test that builds a scene's installers itself, the ones the shipped scene names.
class SceneSettingsFromContent {
public:
    explicit SceneSettingsFromContent(StartupEngine& engine,
                                      const Ecs::Bootstrap::ProjectContent& project = ProjectFromContent())
        : _settings(SettingsAssetsFromContent(project)),
          _style(project.Styles), _interface{&engine.animations, _style.get()},
          _scenes(Ecs::Scenes::SceneRegistration::Load(ScenesContentFolder() / "scenes" / "scenes.json")) {}

    // The maker the scene registration asks by id; it keeps the assets alive.
    Ecs::Scenes::SettingsAssetMaker Maker() const {
        return [settings = _settings, style = _style, interface = _interface](std::string_view id) {
            return settings->Make(id, interface);
        };
    }

    // The settings assets the shipped scene at `address` names, in its order; throws for a scene
    // scenes.json does not describe or an asset that can't be made.
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> Of(std::string_view address) const {
        for (const Ecs::Scenes::SceneDescription& scene : _scenes) {
            if (scene.Address != address) continue;
            std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers;
            for (const std::string& id : scene.Settings) {
                installers.push_back(_settings->Make(id, _interface));
                if (!installers.back()) throw Platform::Exception("no settings asset \"" + id + "\"");
            }
            return installers;
        }
        throw Platform::Exception("no shipped scene \"" + std::string(address) + "\"");
    }

private:
    std::shared_ptr<Ecs::Scenes::SettingsAssets> _settings;
    // The text colours the interface templates read; kept alive for the maker.
    std::shared_ptr<const Ui::Styles::StyleConfig> _style;
    Ecs::Scenes::InterfaceServices _interface;
    std::vector<Ecs::Scenes::SceneDescription> _scenes;
};

} // namespace Support::Startup
