#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"

#include <vector>

namespace Ecs::Scenes {

// Fills the Scene context with one entity per location that the scene list knows, then requests the
// first location of the run from the player's CurrentLocation and stops for good.
class ScenesInitializeSystem final : public Platform::Ecs::ReactiveSystem<SharedEntity>,
                                     public Platform::Ecs::IInitializeSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem,
                                               Platform::Ecs::IInitializeSystem>;

    ScenesInitializeSystem(::Shared::SharedContextProvider& shared, ::Shared::SceneContextProvider& scene,
                           const Installers::ScenesDatabase& scenes, const Plan::LocationsDatabase& locations);

    void Initialize() override;

protected:
    bool Filter(SharedEntity*) override { return true; }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SceneContext& _scene;
    const Installers::ScenesDatabase& _scenes;
    const Plan::LocationsDatabase& _locations;
};

} // namespace Ecs::Scenes
