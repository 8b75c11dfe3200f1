// The base's scene, compiled once for every test program that travels there.

#include "support/startup/BaseScene.h"

#include "composition/GameContent.h"
#include "composition/LocationPlans.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/physics/LayerTable.h"
#include "startup/scenes/LocationsDatabase.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace Support::Startup {

BasePlans::BasePlans()
    : world(Platform::Physics::LoadLayerTableFile(std::string(VARNHOLT_CONTENT_DIR) + "/physics/layers.json")) {
    const std::filesystem::path content(VARNHOLT_CONTENT_DIR);
    const auto locations = Plan::LocationsDatabase::Load(content / "locations" / "locations.json");
    for (const char* name : {"City", "Base"}) {
        // The base's stations are read with the game's kinds of plan rows, its spawn list from its presets.
        Ecs::Structures::PlanContent plan = Ecs::Structures::PlanContent::Load(
            Ecs::Structures::PlanPath(content, name), world.Layers(), Ecs::Bootstrap::GameContent::PlanKinds());
        plan.LoadPresets(content, name, locations);
        plans.emplace(name, std::move(plan));
    }
}

BaseScene::BaseScene(bool animatedPlayer, const std::filesystem::path& dataFolder)
    : BootedProject([](StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                    [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                        Ecs::Scenes::PlanPopulator(
                            plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                            })(scene, loaded);
                    },
                    animatedPlayer, dataFolder, &world) {}

Platform::Di::Container* BaseScene::EnterBase() {
    if (!RunUntilCurrent(SceneOf("Location.City"))) return nullptr;
    SharedEntity* traveller = Project().Resolve<SharedContext>().playerEntity();
    if (traveller == nullptr) return nullptr;
    Saves::PlayerLoaderProcessor::SetLocation(*traveller, Plan::LocationId(std::string("Location.Base")));
    // Home as a player who has finished the base's chapter finds it: the chapter bound to the base's
    // scene is over, so none of its steps holds the base's screens or characters.
    namespace Extensions = Ecs::Shared::SharedContextExtensions;
    SharedEntity* chapter = Extensions::GetTutorialByLocation(Project().Resolve<SharedContext>(),
                                                              Extensions::TutorialName("Location.Base"));
    if (chapter == nullptr) return nullptr;
    constexpr std::int32_t complete = std::numeric_limits<std::int32_t>::max();
    chapter->ReplaceTutorial(complete, complete, std::string("CompleteTutorial"), false);
    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    if (!RunUntilCurrent(base)) return nullptr;
    return ManagerContainer();
}

} // namespace Support::Startup
