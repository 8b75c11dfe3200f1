#pragma once

// A new game started as the game starts it and taken to the base: the project over content/, the
// City's and the base's plans (with the base's spawn presets) built into their scenes as they load,
// and the gameplay scene's container once the base is current. The base tells its location-loaded
// listeners once its plan is built.

#include "platform/physics/PhysicsWorld.h"
#include "support/startup/BootedProject.h"
#include "world/structures/plan/PlanContent.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Support::Startup {

// Made before the project, which registers the scenes and so their populator.
struct BasePlans {
    BasePlans();

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, Ecs::Structures::PlanContent, std::less<>> plans;
};

struct BaseScene : BasePlans, BootedProject {
    // `animatedPlayer` and `dataFolder` as BootedProject's.
    explicit BaseScene(bool animatedPlayer = true, const std::filesystem::path& dataFolder = {});

    // The new player's City first; then, travelled to the base (the player's location says so) with the
    // base's chapter complete, frames until the base is current. The gameplay scene's container, or
    // nullptr when a step failed.
    Platform::Di::Container* EnterBase();
};

} // namespace Support::Startup
