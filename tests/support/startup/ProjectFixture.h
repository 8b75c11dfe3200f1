#pragma once

// The project template as the game's start uses it, over the start-up test catalog: the engine's
// services, the texts of the shipped tables, the project's entity world, the project services, the configuration
// assets read from content/ and the store's catalogue and inventory.

#include "composition/ContentLocalization.h"
#include "composition/ProjectContent.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/ecs/Systems.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/aliases/AliasInstaller.h"
#include "services/localization/LocalizationDataFile.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup/project/LocationPhysicsInstaller.h"
#include "startup_test/ProjectEcsInstaller.h"
#include "startup_test/ProjectInstaller.h"
#include "startup_test/ProjectPrefabsInstaller.h"
#include "startup_test/ProjectSettingsInstaller.h"
#include "startup_test/TradeInstaller.h"
#include "support/startup/NewPlayerInTheCity.h"
#include "support/startup/ScenesFromContent.h"
#include "support/startup/StartupEngine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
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

// The assets as the game fills them.
// The project's template assets read from content, with the state machines' dependencies their
// blueprints were read against: the blueprints' conditions keep a reference to that object, so the
// project binds that one, as the game does.
class ContentPrefabsInstaller final : public Platform::Di::IInstaller {
public:
    ContentPrefabsInstaller() {
        const Ecs::Bootstrap::ProjectContent content = Ecs::Bootstrap::ProjectContent::Load(ContentFolder());
        content.FillPrefabs(*_prefabs);
        _dependencies = content.FsmDependencies;
    }

    void InstallBindings(Platform::Di::Container& container) override {
        _prefabs->InstallBindings(container);
        _dependencies->InstallBindings(container);
    }

private:
    std::shared_ptr<StartupTest::ProjectPrefabsInstaller> _prefabs =
        std::make_shared<StartupTest::ProjectPrefabsInstaller>();
    std::shared_ptr<Ecs::Fsm::FsmDependencies> _dependencies;
};

inline std::shared_ptr<ContentPrefabsInstaller> ProjectPrefabsFromContent() {
    return std::make_shared<ContentPrefabsInstaller>();
}

inline std::shared_ptr<StartupTest::ProjectSettingsInstaller> ProjectSettingsFromContent() {
    auto settings = std::make_shared<StartupTest::ProjectSettingsInstaller>();
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillSettings(*settings);
    return settings;
}

inline std::shared_ptr<StartupTest::TradeInstaller> TradeFromContent() {
    auto trade = std::make_shared<StartupTest::TradeInstaller>();
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillTrade(*trade);
    return trade;
}

inline std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStoreFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).LegacyStore;
}

inline Platform::Physics::LayerTable LayersFromContent() {
    return Platform::Physics::LoadLayerTableFile((ContentFolder() / "physics" / "layers.json").generic_string());
}

// The location's physics for a project whose test builds no world of its own: an empty world over
// the shipped layers, which the installer keeps for as long as the template holds it.
class OwnPhysicsInstaller final : public Platform::Di::IInstaller {
public:
    OwnPhysicsInstaller()
        : _world(std::make_unique<Platform::Physics::PhysicsWorld>(LayersFromContent())), _bindings(*_world) {}
    void InstallBindings(Platform::Di::Container& container) override { _bindings.InstallBindings(container); }

private:
    std::unique_ptr<Platform::Physics::PhysicsWorld> _world;
    Ecs::Bootstrap::LocationPhysicsInstaller _bindings;
};

// In the template's order: the project's entity world before the project services. `physics`: the
// world the test builds its location in (its plan's colliders), else an empty one of the template's own.
inline std::shared_ptr<Platform::Di::ProjectTemplate>
ProjectTemplate(StartupEngine& engine, std::shared_ptr<Platform::Di::IInstaller> extra = {},
                Platform::Physics::PhysicsWorld* physics = nullptr) {
    auto projectTemplate = std::make_shared<Platform::Di::ProjectTemplate>("ProjectContext");
    projectTemplate->Add(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
    if (physics != nullptr) {
        projectTemplate->Add(std::make_shared<Ecs::Bootstrap::LocationPhysicsInstaller>(*physics));
    } else {
        projectTemplate->Add(std::make_shared<OwnPhysicsInstaller>());
    }
    projectTemplate->Add(Ecs::Bootstrap::ContentLocalizationInstaller(
        std::make_shared<Zelk::Localization::LocalizationData>(
            Zelk::Localization::LoadLocalizationData(ContentFolder() / "localization" / "localization.json")),
        engine.assets, VARNHOLT_RESOURCES_DIR));
    projectTemplate->Add(std::make_shared<StartupTest::ProjectEcsInstaller>());
    projectTemplate->Add(std::make_shared<StartupTest::ProjectInstaller>());
    projectTemplate->Add(ProjectPrefabsFromContent());
    projectTemplate->Add(ProjectSettingsFromContent());
    projectTemplate->Add(TradeFromContent());
    projectTemplate->Add(std::make_shared<Aliases::AliasInstaller>());
    projectTemplate->Add(LegacyStoreFromContent());
    projectTemplate->Add(Ecs::Structures::ActionsDatabase::Load(ContentFolder() / "structures" /
                                                                Ecs::Structures::ActionsDatabase::FileName));
    projectTemplate->Add(Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).Animations);
    // Scene loading outlives every location, so the project holds it.
    projectTemplate->Add(std::make_shared<ScenesFromContentInstaller>(engine));
    // The tests' projects start their new player in the City (see NewPlayerInTheCity.h).
    projectTemplate->Add(std::make_shared<NewPlayerInTheCityInstaller>());
    if (extra) projectTemplate->Add(std::move(extra));
    return projectTemplate;
}

} // namespace Support::Startup
