#pragma once

// A new game started as the game starts it and walked into the City: the project over content/,
// the City's plan built into its scene as it loads, the player's model playing the content's clips,
// and the gameplay scene's container once the City is current.

#include "composition/LocationPlans.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/startup/BootedProject.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace Support::Startup {

// Made before the project, which registers the scenes and so their populator.
struct CityPlan {
    CityPlan()
        : world(Platform::Physics::LoadLayerTableFile(std::string(VARNHOLT_CONTENT_DIR) + "/physics/layers.json")) {
        plans.emplace(
            "City", Ecs::Structures::PlanContent::Load(Ecs::Structures::PlanPath(VARNHOLT_CONTENT_DIR, "City"),
                                                       world.Layers(), {&Ecs::Structures::SpawnPlanKinds::Instance()}));
    }

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, Ecs::Structures::PlanContent, std::less<>> plans;
};

struct CityScene : CityPlan, BootedProject {
    // `dataFolder`: as BootedProject's, for a game started again over what an earlier run saved;
    // `animatedPlayer` as BootedProject's.
    explicit CityScene(const std::filesystem::path& dataFolder = {}, bool animatedPlayer = true)
        : BootedProject([](StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::PlanPopulator(
                                plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        },
                        animatedPlayer, dataFolder, &world) {}

    // Frames until the City is current, then the gameplay scene's container; a failed expectation
    // and nullptr when it did not load.
    Platform::Di::Container* EnterCity() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) {
            ADD_FAILURE() << "the City did not load";
            return nullptr;
        }
        Platform::Di::Container* gameplay = ManagerContainer();
        if (gameplay == nullptr) ADD_FAILURE() << "the gameplay scene did not load";
        return gameplay;
    }
};

} // namespace Support::Startup
