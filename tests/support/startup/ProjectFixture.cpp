// The project template over the start-up test catalog, wired once for every test program that
// starts the project.

#include "support/startup/ProjectFixture.h"

#include "ai/fsm/FsmDependencies.h"
#include "composition/ContentLocalization.h"
#include "composition/ProjectContent.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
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
#include "world/structures/actions/ActionsDatabase.h"

#include <utility>

namespace Support::Startup {

namespace {

// The assets as the game fills them.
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

} // namespace

void ProbeInstaller::InstallBindings(Platform::Di::Container& container) { container.BindInstance(_probe); }

std::shared_ptr<Platform::Di::IInstaller> ProjectPrefabsFromContent() {
    return std::make_shared<ContentPrefabsInstaller>();
}

std::shared_ptr<Platform::Di::IInstaller> ProjectSettingsFromContent() {
    auto settings = std::make_shared<StartupTest::ProjectSettingsInstaller>();
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillSettings(*settings);
    return settings;
}

std::shared_ptr<Platform::Di::IInstaller> TradeFromContent() {
    auto trade = std::make_shared<StartupTest::TradeInstaller>();
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillTrade(*trade);
    return trade;
}

std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStoreFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).LegacyStore;
}

Platform::Physics::LayerTable LayersFromContent() {
    return Platform::Physics::LoadLayerTableFile((ContentFolder() / "physics" / "layers.json").generic_string());
}

std::shared_ptr<Platform::Di::ProjectTemplate> ProjectTemplate(StartupEngine& engine,
                                                               std::shared_ptr<Platform::Di::IInstaller> extra,
                                                               Platform::Physics::PhysicsWorld* physics) {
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
