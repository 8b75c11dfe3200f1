#pragma once

#include "core/databases/AContainerDatabase.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "startup/scenes/keys/SceneId.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Installers {

// One row of the scene list: a location scene and the manager scene that holds its container.
struct SceneEntry {
    static constexpr std::string_view DefaultManager = "Main";

    Zelk::Scenes::SceneId Scene;
    std::string Manager{DefaultManager};
};

// The scene list as authored; installing it binds the asset itself.
class ScenesDatabaseAsset final : public Platform::Di::ASettingsInstaller<ScenesDatabaseAsset> {
public:
    std::vector<SceneEntry> List;

    // "scene_list.json": [{"Scene": address, "Manager": address (optional, "Main")}], in list order;
    // each "Scene" once. "Scene" names a "Location" scene of scenes.json and "Manager" a "Gameplay"
    // or "Map" one: the game's content checks those with the other tables.
    static ScenesDatabaseAsset Load(const std::filesystem::path& file);
    static ScenesDatabaseAsset Parse(std::string_view text, std::string fileName);
};

// What ScenesDatabase keeps.
struct ScenesDatabaseNeeds {
    const ScenesDatabaseAsset& _asset;
};

// From a scene id's text to its row. Two rows of one id fail the build of the project container.
class ScenesDatabase final : public ::Databases::AContainerDatabase<std::string, SceneEntry>,
                             private Platform::Di::Keeps<ScenesDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit ScenesDatabase(const ScenesDatabaseNeeds& needs);
};

} // namespace Ecs::Installers
