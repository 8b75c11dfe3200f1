#pragma once

// The scenes' assets as the game makes them from content/, for fixtures that build scenes or their
// installers themselves: the project's tables with the build's compiled dialogue scripts, what the
// game registers with the asset system before its scenes, and the scenes' settings assets.
//
// They are made in the start-up fixture library; a test that reads the project's tables includes
// composition/ProjectContent.h itself.

#include "composition/SceneRegistration.h"
#include "platform/di/Installer.h"
#include "support/startup/StartupEngine.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap {
struct ProjectContent;
}

namespace Ecs::Scenes {
class SettingsAssets;
}

namespace Support::Startup {

inline std::filesystem::path ScenesContentFolder() { return std::filesystem::path(VARNHOLT_CONTENT_DIR); }

// The project's tables as the game reads them: with the dialogue scripts this build compiled into
// the resources folder beside the game, as the game finds them there.
Ecs::Bootstrap::ProjectContent ProjectFromContent();

// What the game registers with the engine's asset system before its scenes: the weapons' models,
// the loot piles' templates and the interface panels the interface assets name by address.
void RegisterGameAssets(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project);

// The shipped settings assets over the shipped project tables, as the game makes them.
std::shared_ptr<Ecs::Scenes::SettingsAssets> SettingsAssetsFromContent(const Ecs::Bootstrap::ProjectContent& project);

// The settings assets of the shipped scenes as the game makes them for their containers: one object
// per id, shared by every container that installs it, its interface templates animating on the
// engine's clock. For a test that builds a scene's installers itself, the ones the shipped scene names.
class SceneSettingsFromContent {
public:
    // Over the shipped project tables.
    explicit SceneSettingsFromContent(StartupEngine& engine);
    explicit SceneSettingsFromContent(StartupEngine& engine, const Ecs::Bootstrap::ProjectContent& project);

    // The maker the scene registration asks by id; it keeps the assets alive.
    Ecs::Scenes::SettingsAssetMaker Maker() const;

    // The settings assets the shipped scene at `address` names, in its order; throws for a scene
    // scenes.json does not describe or an asset that can't be made.
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> Of(std::string_view address) const;

private:
    struct Assets;
    // Shared with the makers handed out, which keep it alive.
    std::shared_ptr<const Assets> _assets;
};

} // namespace Support::Startup
