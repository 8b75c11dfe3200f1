#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"

#include <vector>

namespace Ecs::Scenes {

// What ScenesInitializeSystem keeps.
struct ScenesInitializeSystemNeeds {
    const Installers::ScenesDatabase& _scenes;
    const Plan::LocationsDatabase& _locations;
};

// Fills the Scene context with one entity per location that the scene list knows, then requests the
// first location of the run from the player's CurrentLocation and stops for good.
class ScenesInitializeSystem final : public ::Ecs::AReactiveSystem<SharedEntity, Platform::Ecs::IInitializeSystem>,
                                     private Platform::Di::Keeps<ScenesInitializeSystemNeeds> {
public:
    ScenesInitializeSystem(const ScenesInitializeSystemNeeds& needs, ::Shared::SharedContextProvider& shared,
                           ::Shared::SceneContextProvider& scene);

    void Initialize() override;

protected:
    bool Filter(SharedEntity*) override { return true; }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SceneContext& _scene;
};

} // namespace Ecs::Scenes
