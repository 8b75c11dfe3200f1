#pragma once

// A new game started as the game starts it and walked into the City: the project over content/,
// the City's plan built into its scene as it loads, the player's model playing the content's clips,
// and the gameplay scene's container once the City is current.

#include "platform/physics/PhysicsWorld.h"
#include "support/startup/BootedProject.h"
#include "world/structures/plan/PlanContent.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Support::Startup {

// Made before the project, which registers the scenes and so their populator.
struct CityPlan {
    CityPlan();

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, Ecs::Structures::PlanContent, std::less<>> plans;
};

struct CityScene : CityPlan, BootedProject {
    // `dataFolder`: as BootedProject's, for a game started again over what an earlier run saved;
    // `animatedPlayer` as BootedProject's.
    explicit CityScene(const std::filesystem::path& dataFolder = {}, bool animatedPlayer = true);

    // Frames until the City is current and the start-up backpack offer, when the queue shows it,
    // closed (CloseStartupOffer); then the gameplay scene's container. A failed expectation and nullptr when it did not
    // load.
    Platform::Di::Container* EnterCity();
};

} // namespace Support::Startup
