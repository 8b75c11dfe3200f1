#pragma once

#include "composition/SceneRegistration.h"
#include "world/structures/creatures/NavGraphUpdateNavmeshBehaviour.h"
#include "world/structures/plan/PlanContent.h"

#include <map>
#include <string>

namespace Ecs::Scenes {

// Fills each location scene that has a plan with the plan's objects, under the scene's root object
// of the location's own name (made when the scene has none), with its triggers in world and its
// structures given the services.
LocationPopulator PlanPopulator(std::map<std::string, Structures::PlanContent, std::less<>> plans,
                                Platform::Physics::PhysicsWorld& world, Platform::Tasks::MainThreadScheduler& scheduler,
                                Structures::PlanBehaviour::BusSource projectBus,
                                Structures::PlanObjectServices services = {});

using NavGraphEntries =
    std::map<std::string, std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>, std::less<>>;

// The same, and, with a navigation, each plan's keeper of the scene's cached graphs over it (with
// no entries for a scene that has none, so each of its presets scans).
LocationPopulator PlanPopulator(std::map<std::string, Structures::PlanContent, std::less<>> plans,
                                Platform::Physics::PhysicsWorld& world, Platform::Tasks::MainThreadScheduler& scheduler,
                                Structures::PlanBehaviour::BusSource projectBus,
                                Structures::PlanObjectServices services, NavGraphEntries graphs,
                                Platform::Nav::NavigationService* navigation);

} // namespace Ecs::Scenes
