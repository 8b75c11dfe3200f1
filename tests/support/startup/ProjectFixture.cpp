// The project template over the start-up test catalog, wired once for every test program that
// starts the project.

#include "support/startup/ProjectFixture.h"

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "composition/ProjectComposition.h"
#include "composition/ProjectContent.h"
#include "composition/ProjectPrefabsInstaller.h"
#include "composition/ProjectSettingsInstaller.h"
#include "composition/TradeInstaller.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/localization/LocalizationDataFile.h"
#include "startup/project/LocationPhysicsInstaller.h"
#include "support/startup/ScenesFromContent.h"

#include <utility>
#include <vector>

namespace Support::Startup {

namespace {

// The assets as the game fills them.
class ContentPrefabsInstaller final : public Platform::Di::IInstaller {
public:
    // Everything comes from a single load because the blueprints put into the prefabs refer to
    // that load's dependencies object; a second load would bind a different one. `content` ends
    // with the constructor, while the shared pointers taken here keep their objects alive.
    ContentPrefabsInstaller() {
        const Ecs::Bootstrap::ProjectContent content = Ecs::Bootstrap::ProjectContent::Load(ContentFolder());
        content.FillPrefabs(*_prefabs);
        _dependencies = content.FsmDependencies;
        _treeDependencies = content.TreeDependencies;
        _trees = content.Trees;
    }

    void InstallBindings(Platform::Di::Container& container) override {
        _prefabs->InstallBindings(container);
        _dependencies->InstallBindings(container);
        _treeDependencies->InstallBindings(container);
        _trees->InstallBindings(container);
    }

private:
    // Created by its initializer, so the constructor's body can fill it at once. The three
    // pointers below stay null until that body takes them from the content.
    std::shared_ptr<Ecs::ProjectPrefabsInstaller> _prefabs = std::make_shared<Ecs::ProjectPrefabsInstaller>();
    std::shared_ptr<Ecs::Fsm::FsmDependencies> _dependencies;
    std::shared_ptr<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies> _treeDependencies;
    std::shared_ptr<Ecs::Npc::Ai::BehaviourTrees::TreeTableInstaller> _trees;
};

// The location's physics for a project whose test builds no world of its own: an empty world over
// the shipped layers, which the installer keeps for as long as the template holds it.
class OwnPhysicsInstaller final : public Platform::Di::IInstaller {
public:
    // The bindings are built over `*_world`, so the world has to exist first. Members are
    // initialized in the order they are declared, whatever order this list has.
    OwnPhysicsInstaller()
        : _world(std::make_unique<Platform::Physics::PhysicsWorld>(LayersFromContent())), _bindings(*_world) {}
    void InstallBindings(Platform::Di::Container& container) override { _bindings.InstallBindings(container); }

private:
    // Keep this above `_bindings`: it is then built first and destroyed last, and the bindings do
    // not outlive the world they were given.
    std::unique_ptr<Platform::Physics::PhysicsWorld> _world;
    Ecs::Bootstrap::LocationPhysicsInstaller _bindings;
};

} // namespace

// Binds the existing probe and not a new one, so the frames it records can be read from the same
// object.
void ProbeInstaller::InstallBindings(Platform::Di::Container& container) { container.BindInstance(_probe); }

// The concrete class is local to this file, so callers see only the interface. Each call reads the
// content again and returns a set of objects separate from that of an earlier call.
std::shared_ptr<Platform::Di::IInstaller> ProjectPrefabsFromContent() {
    return std::make_shared<ContentPrefabsInstaller>();
}

std::shared_ptr<Platform::Di::IInstaller> ProjectSettingsFromContent() {
    auto settings = std::make_shared<Ecs::ProjectSettingsInstaller>();
    // The loaded content is a temporary that ends with this statement; what remains is what
    // FillSettings has put into `settings`.
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillSettings(*settings);
    return settings;
}

std::shared_ptr<Platform::Di::IInstaller> TradeFromContent() {
    auto trade = std::make_shared<Ecs::TradeInstaller>();
    Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).FillTrade(*trade);
    return trade;
}

// The shared pointer is taken out of a temporary content, so the settings live on when the rest of
// that load is gone.
std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStoreFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).LegacyStore;
}

std::shared_ptr<Ecs::Analytics::AttributionSettings> AttributionFromContent() {
    return Ecs::Bootstrap::ProjectContent::Load(ContentFolder()).Attribution;
}

// Reads the file anew on each call and returns the table by value, so the caller owns its own
// table.
Platform::Physics::LayerTable LayersFromContent() {
    return Platform::Physics::LoadLayerTableFile((ContentFolder() / "physics" / "layers.json").generic_string());
}

namespace {

// The fixture's inputs of the composition's template, handed to `build` while the content they are
// filled from is loaded.
template <typename TBuild>
auto WithProjectInputs(StartupEngine& engine, std::shared_ptr<Platform::Di::IInstaller> extra,
                       Platform::Physics::PhysicsWorld* physics, TBuild build) {
    // This local content lasts only until the function returns, so `build` has to finish with the
    // inputs inside its call and return a result that stands without them.
    const Ecs::Bootstrap::ProjectContent content = Ecs::Bootstrap::ProjectContent::Load(ContentFolder());
    std::shared_ptr<Platform::Di::IInstaller> physicsInstaller;
    // A world passed in stays the caller's and must outlive the template. CityScene manages this
    // by holding its world in a base listed before BootedProject, built earlier and destroyed
    // later.
    if (physics != nullptr) {
        physicsInstaller = std::make_shared<Ecs::Bootstrap::LocationPhysicsInstaller>(*physics);
    } else {
        physicsInstaller = std::make_shared<OwnPhysicsInstaller>();
    }
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> extras;
    // `extra` is null by default; the test keeps a null installer out of the list, which is then
    // simply empty.
    if (extra) extras.push_back(std::move(extra));
    return build(Ecs::Bootstrap::ProjectInputs{
        engine.Services(), content,
        std::make_shared<Zelk::Localization::LocalizationData>(
            Zelk::Localization::LoadLocalizationData(ContentFolder() / "localization" / "localization.json")),
        VARNHOLT_RESOURCES_DIR, std::move(physicsInstaller), std::make_shared<SceneListFromContentInstaller>(engine),
        std::move(extras)});
}

} // namespace

// Uses the same inputs as ProjectTemplate, so its list describes that template. The content is
// read again, though, so these parts are not the objects inside a template built by another call.
std::vector<Ecs::Bootstrap::ProjectPart> ProjectParts(StartupEngine& engine,
                                                      std::shared_ptr<Platform::Di::IInstaller> extra,
                                                      Platform::Physics::PhysicsWorld* physics) {
    return WithProjectInputs(engine, std::move(extra), physics, [](const Ecs::Bootstrap::ProjectInputs& inputs) {
        return Ecs::Bootstrap::ProjectParts(inputs);
    });
}

// The default arguments give a template with no extra installer and an empty world owned by its
// own physics installer.
std::shared_ptr<Platform::Di::ProjectTemplate> ProjectTemplate(StartupEngine& engine,
                                                               std::shared_ptr<Platform::Di::IInstaller> extra,
                                                               Platform::Physics::PhysicsWorld* physics) {
    return WithProjectInputs(engine, std::move(extra), physics, [](const Ecs::Bootstrap::ProjectInputs& inputs) {
        return Ecs::Bootstrap::BuildProjectTemplate(inputs);
    });
}

} // namespace Support::Startup
