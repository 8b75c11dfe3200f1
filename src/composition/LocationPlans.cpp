/*
 * Makes the function that builds a location's plan into its loaded scene. The plans and graph
 * entries are moved into shared constant maps that the returned function keeps alive. The world,
 * scheduler and navigation are held by address, so they must outlive that function. On each call
 * the scene's address selects the plan, the root object and the graph entries.
 */
#include "composition/LocationPlans.h"

#include "platform/engine/SceneHost.h"

#include <memory>
#include <utility>

namespace Ecs::Scenes {

LocationPopulator PlanPopulator(std::map<std::string, Structures::PlanContent, std::less<>> plans,
                                Platform::Physics::PhysicsWorld& world, Platform::Tasks::MainThreadScheduler& scheduler,
                                Structures::PlanBehaviour::BusSource projectBus,
                                Structures::PlanObjectServices services) {
    // With a null navigation the callback below returns at once, so no keeper is added and the
    // empty graph entries are never looked up.
    return PlanPopulator(std::move(plans), world, scheduler, std::move(projectBus), services, {}, nullptr);
}

LocationPopulator PlanPopulator(std::map<std::string, Structures::PlanContent, std::less<>> plans,
                                Platform::Physics::PhysicsWorld& world, Platform::Tasks::MainThreadScheduler& scheduler,
                                Structures::PlanBehaviour::BusSource projectBus,
                                Structures::PlanObjectServices services, NavGraphEntries graphs,
                                Platform::Nav::NavigationService* navigation) {
    auto sharedGraphs = std::make_shared<const NavGraphEntries>(std::move(graphs));
    auto shared = std::make_shared<const std::map<std::string, Structures::PlanContent, std::less<>>>(std::move(plans));
    return [shared, sharedGraphs, navigation, &world, &scheduler, projectBus = std::move(projectBus),
            services](const SceneDescription& scene, Platform::Engine::Scene& loaded) {
        const auto found = shared->find(scene.Address);
        if (found == shared->end()) return;
        Platform::Engine::SceneObject* root = nullptr;
        // Only root objects are compared, not their children, and the first one with the name is
        // taken.
        for (Platform::Engine::SceneObject* object : loaded.RootObjects()) {
            if (object->Name() == scene.Address) {
                root = object;
                break;
            }
        }
        if (root == nullptr) root = &loaded.CreateObject(scene.Address);
        // Captures this call's locals by reference, so it may be used only until the call returns.
        const auto keepGraphs = [&](Structures::PlanBehaviour& plan) {
            if (navigation == nullptr) return;
            auto& keeper = plan.Owner().AddBehaviour<Behaviours::NavGraphUpdateNavmeshBehaviour>(navigation);
            // The entries are copied out of the constant map, so a later load of the same scene
            // finds them unchanged.
            if (const auto entries = sharedGraphs->find(scene.Address); entries != sharedGraphs->end())
                keeper._cachedGraphs = entries->second;
            plan.NavmeshUpdater = plan.Owner().GetBehaviourRefTo<Platform::Engine::ABehaviour>(keeper);
        };
        found->second.Build(*root, world, scheduler, projectBus, scene.Address + ".plan.json", services, keepGraphs);
    };
}

} // namespace Ecs::Scenes
