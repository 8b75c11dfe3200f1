// The scenes' assets from content/, made once for every test program that builds scenes itself.

#include "support/startup/SceneAssets.h"

#include "composition/GameAssets.h"
#include "composition/GameContent.h"
#include "composition/ProjectContent.h"
#include "composition/SettingsAssets.h"
#include "core/time/Clock.h"
#include "platform/core/Exception.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"

#include <string>

namespace Support::Startup {

Ecs::Bootstrap::ProjectContent ProjectFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ScenesContentFolder(), VARNHOLT_RESOURCES_DIR);
}

void RegisterGameAssets(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project) {
    Ecs::Scenes::RegisterGameAssets(engine.assets, engine.tweens, engine.scheduler, engine.loop, engine.random,
                                    project);
}

std::shared_ptr<Ecs::Scenes::SettingsAssets> SettingsAssetsFromContent(const Ecs::Bootstrap::ProjectContent& project) {
    const std::filesystem::path file = ScenesContentFolder() / "scenes" / "settings_assets.json";
    return std::make_shared<Ecs::Scenes::SettingsAssets>(Ecs::Scenes::SettingsAssets::Load(file),
                                                         Ecs::Bootstrap::GameContent::SettingsAssetsOf(project),
                                                         Ecs::Scenes::GameInterfaceTemplates(), file.generic_string());
}

struct SceneSettingsFromContent::Assets {
    Assets(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project)
        : settings(SettingsAssetsFromContent(project)), style(project.Styles), tweenAnimations(project.TweenAnimations),
          clock(engine.time), interface {
        &engine.animations, style.get(), nullptr, nullptr, &clock, &engine.scheduler, &engine.tweens,
            &engine.loop, tweenAnimations.get()
    }, scenes(Ecs::Scenes::SceneRegistration::Load(ScenesContentFolder() / "scenes" / "scenes.json")) {
    }

    std::shared_ptr<Ecs::Scenes::SettingsAssets> settings;
    // The text colours the interface templates read; kept alive for the maker.
    std::shared_ptr<const Ui::Styles::StyleConfig> style;
    // The animation assets the interface templates play, kept alive the same way.
    std::shared_ptr<const Zelk::TweenEditor::TweenAnimationAssets> tweenAnimations;
    // What the popup timer's template counts from, as the project's clock does.
    Ecs::Clock clock;
    Ecs::Scenes::InterfaceServices interface;
    std::vector<Ecs::Scenes::SceneDescription> scenes;
};

SceneSettingsFromContent::SceneSettingsFromContent(StartupEngine& engine)
    : SceneSettingsFromContent(engine, ProjectFromContent()) {}

SceneSettingsFromContent::SceneSettingsFromContent(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project)
    : _assets(std::make_shared<const Assets>(engine, project)) {}

Ecs::Scenes::SettingsAssetMaker SceneSettingsFromContent::Maker() const {
    return [assets = _assets](std::string_view id) -> std::shared_ptr<Platform::Di::IInstaller> {
        std::shared_ptr<Platform::Di::IInstaller> made = assets->settings->Make(id, assets->interface);
        if (made == nullptr) return made;
        // The made asset's widget templates point into the assets (the popup timer's clock): the
        // installer keeps them alive, however long the scene registration holds it.
        struct Kept {
            std::shared_ptr<Platform::Di::IInstaller> installer;
            std::shared_ptr<const Assets> assets;
        };
        auto kept = std::make_shared<Kept>(Kept{made, assets});
        return std::shared_ptr<Platform::Di::IInstaller>(kept, made.get());
    };
}

std::vector<std::shared_ptr<Platform::Di::IInstaller>> SceneSettingsFromContent::Of(std::string_view address) const {
    for (const Ecs::Scenes::SceneDescription& scene : _assets->scenes) {
        if (scene.Address != address) continue;
        std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers;
        for (const std::string& id : scene.Settings) {
            installers.push_back(_assets->settings->Make(id, _assets->interface));
            if (!installers.back()) throw Platform::Exception("no settings asset \"" + id + "\"");
        }
        return installers;
    }
    throw Platform::Exception("no shipped scene \"" + std::string(address) + "\"");
}

} // namespace Support::Startup
