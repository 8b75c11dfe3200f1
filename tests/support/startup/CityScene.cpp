// The City's scene, compiled once for every test program that walks into it.

#include "support/startup/CityScene.h"

#include "composition/GameContent.h"
#include "composition/LocationPlans.h"
#include "platform/physics/LayerTable.h"
#include "services/analytics/statistics/IStatistics.h"

#include <gtest/gtest.h>

namespace Support::Startup {

CityPlan::CityPlan()
    : world(Platform::Physics::LoadLayerTableFile(std::string(VARNHOLT_CONTENT_DIR) + "/physics/layers.json")) {
    plans.emplace("City", Ecs::Structures::PlanContent::Load(Ecs::Structures::PlanPath(VARNHOLT_CONTENT_DIR, "City"),
                                                             world.Layers(), Ecs::Bootstrap::GameContent::PlanKinds()));
}

CityScene::CityScene(const std::filesystem::path& dataFolder, bool animatedPlayer)
    : BootedProject([](StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                    [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                        Ecs::Scenes::PlanPopulator(
                            plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                            })(scene, loaded);
                    },
                    animatedPlayer, dataFolder, &world) {}

Platform::Di::Container* CityScene::EnterCity() {
    // The tests walk in as a player who has chosen the look already: the character creation
    // screen opens over a new game's City only while no character was created, and would hold
    // the play screen's controls under it.
    auto& statistics = Project().Resolve<Zelk::Statistics::IStatistics>();
    if (statistics.GetGlobalEntry("CharacterCreated").Count == 0) {
        statistics.IncrementValue("CharacterCreated", 1.0);
        statistics.SessionComplete();
    }
    if (!RunUntilCurrent(SceneOf("Location.City"))) {
        ADD_FAILURE() << "the City did not load";
        return nullptr;
    }
    Platform::Di::Container* gameplay = ManagerContainer();
    if (gameplay == nullptr) {
        ADD_FAILURE() << "the gameplay scene did not load";
        return nullptr;
    }
    CloseStartupOffer(*gameplay);
    return gameplay;
}

} // namespace Support::Startup
