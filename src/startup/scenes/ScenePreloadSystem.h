#pragma once

#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneMatcher.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
#include "startup/scenes/keys/LocationId.h"

#include <vector>

namespace Zelk::Scenes {

// Asks for a location's scenes to be loaded in the background; the travel listener turns it into
// Preload on that location's Scene entity.
struct OnPreloadSceneSignal {
    Plan::LocationId LocationId;
};

} // namespace Zelk::Scenes

namespace Ecs::Scenes {

// What ScenePreloadSystem keeps.
struct ScenePreloadSystemNeeds {
    AsyncSceneWithProgressLoader& _loader;
};

// Starts the background loads of a Preload-marked location's manager and location scenes.
class ScenePreloadSystem final : public Ecs::AReactiveSystem<SceneEntity>,
                                 private Platform::Di::Keeps<ScenePreloadSystemNeeds> {
public:
    ScenePreloadSystem(const ScenePreloadSystemNeeds& needs, ::Shared::SceneContextProvider& scene)
        : AReactiveSystem(scene.Context().CreateCollector(SceneMatcher::Preload())), Keeps(needs) {}

protected:
    bool Filter(SceneEntity* entity) override { return entity->isPreload(); }
    void React(std::vector<SceneEntity*>& entities) override {
        for (SceneEntity* entity : entities) {
            _loader.OnPreloadScene(entity->sceneEntry().Manager);
            _loader.OnPreloadScene(entity->sceneEntry().Scene.ToString());
            entity->isPreload(false);
        }
    }
};

} // namespace Ecs::Scenes
