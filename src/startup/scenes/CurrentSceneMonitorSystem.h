#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/LocationsDatabase.h"

#include <vector>

namespace Zelk::Scenes {

// What CurrentSceneMonitorSystem keeps.
struct CurrentSceneMonitorSystemNeeds {
    DataService::IDataService& _dataService;
    const Plan::LocationsDatabase& _database;
};

// Keeps the Shared Scene and LocationScene on the loaded location; starts them from the location
// the player was saved in.
class CurrentSceneMonitorSystem final : public ::Ecs::AReactiveSystem<SceneEntity, Platform::Ecs::IInitializeSystem>,
                                        private Platform::Di::Keeps<CurrentSceneMonitorSystemNeeds> {
public:
    CurrentSceneMonitorSystem(const CurrentSceneMonitorSystemNeeds& needs, ::Shared::SharedContextProvider& shared,
                              ::Shared::SceneContextProvider& scene);

    void Initialize() override;
    // The scene of the saved player's location; None without a record or for an unknown location.
    SceneId GetPreviousScene();

protected:
    bool Filter(SceneEntity* entity) override {
        return entity->hasSceneState() && entity->sceneState().Value == ESceneState::Loaded;
    }
    void React(std::vector<SceneEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Zelk::Scenes
