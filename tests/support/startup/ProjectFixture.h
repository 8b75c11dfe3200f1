#pragma once

// The project template as the game's start uses it, over the start-up test catalog: the engine's
// services, the project's entity world, the project services, and the configuration assets read
// from content/.

#include "character/CharacterDatabase.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/ecs/Systems.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup_test/ProjectEcsInstaller.h"
#include "startup_test/ProjectInstaller.h"
#include "startup_test/ProjectPrefabsInstaller.h"
#include "startup_test/ProjectSettingsInstaller.h"
#include "support/startup/StartupEngine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Support::Startup {

// Records the frames in which its runner executed it.
class FrameProbe final : public Platform::Ecs::IExecuteSystem {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>,
                                const Platform::Engine::ITime&>;
    explicit FrameProbe(const Platform::Engine::ITime& time) : _time(time) {}
    void Execute() override { Frames.push_back(_time.FrameCount()); }
    std::vector<std::int64_t> Frames;

private:
    const Platform::Engine::ITime& _time;
};

class ProbeInstaller final : public Platform::Di::IInstaller {
public:
    explicit ProbeInstaller(FrameProbe& probe) : _probe(probe) {}
    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(_probe); }

private:
    FrameProbe& _probe;
};

inline std::filesystem::path ContentFolder() { return std::filesystem::path(VARNHOLT_CONTENT_DIR); }

inline std::shared_ptr<StartupTest::ProjectPrefabsInstaller> ProjectPrefabsFromContent() {
    auto prefabs = std::make_shared<StartupTest::ProjectPrefabsInstaller>();
    prefabs->Set("_startingInventory", std::make_shared<Ecs::Umpire::Systems::StartingInventoryAsset>(
                                           Ecs::Umpire::Systems::StartingInventoryAsset::Load(
                                               ContentFolder() / "startup" / "starting_inventory.json")));
    prefabs->Set("_character", std::shared_ptr<Ecs::Umpire::CharacterDatabase>(Ecs::Umpire::CharacterDatabase::Load(
                                   ContentFolder() / "characters" / Ecs::Umpire::CharacterDatabase::FileName)));
    return prefabs;
}

inline std::shared_ptr<StartupTest::ProjectSettingsInstaller> ProjectSettingsFromContent() {
    auto database = std::make_shared<Ecs::Databases::ContainerSettingsDatabase>();
    Ecs::Databases::ContainerSettingsDatabase::Load(*database, ContentFolder() / "startup" / "container_settings.json",
                                                    ContentFolder() / "startup" / "cell_products.json");
    auto settings = std::make_shared<StartupTest::ProjectSettingsInstaller>();
    settings->Set("_containerSettingsDatabase", database);
    return settings;
}

// In the template's order: the project's entity world before the project services.
inline std::shared_ptr<Platform::Di::ProjectTemplate>
ProjectTemplate(StartupEngine& engine, std::shared_ptr<Platform::Di::IInstaller> extra = {}) {
    auto projectTemplate = std::make_shared<Platform::Di::ProjectTemplate>("ProjectContext");
    projectTemplate->Add(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
    projectTemplate->Add(std::make_shared<StartupTest::ProjectEcsInstaller>());
    projectTemplate->Add(std::make_shared<StartupTest::ProjectInstaller>());
    projectTemplate->Add(ProjectPrefabsFromContent());
    projectTemplate->Add(ProjectSettingsFromContent());
    if (extra) projectTemplate->Add(std::move(extra));
    return projectTemplate;
}

} // namespace Support::Startup
