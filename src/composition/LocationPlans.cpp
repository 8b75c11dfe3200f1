#include "composition/LocationPlans.h"

#include "platform/engine/SceneHost.h"

#include <memory>
#include <utility>

namespace Ecs::Scenes {

LocationPopulator PlanPopulator(std::map<std::string, Structures::PlanContent, std::less<>> plans,
                                Platform::Physics::PhysicsWorld& world, Platform::Tasks::MainThreadScheduler& scheduler,
                                Structures::PlanBehaviour::BusSource projectBus,
                                Structures::PlanObjectServices services) {
    auto shared = std::make_shared<const std::map<std::string, Structures::PlanContent, std::less<>>>(std::move(plans));
    return [shared, &world, &scheduler, projectBus = std::move(projectBus), services](const SceneDescription& scene,
                                                                                      Platform::Engine::Scene& loaded) {
        const auto found = shared->find(scene.Address);
        if (found == shared->end()) return;
        Platform::Engine::SceneObject* root = nullptr;
        for (Platform::Engine::SceneObject* object : loaded.RootObjects()) {
            if (object->Name() == scene.Address) {
                root = object;
                break;
            }
        }
        if (root == nullptr) root = &loaded.CreateObject(scene.Address);
        found->second.Build(*root, world, scheduler, projectBus, scene.Address + ".plan.json", services);
    };
}

} // namespace Ecs::Scenes
