#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Saves {

// What PlayerPositionSaveSystem keeps.
struct PlayerPositionSaveSystemNeeds {
    GameContext& _game;
};

// Keeps the Shared player's position current while the player walks in a location that keeps
// positions; the rotation is the camera's angle, which is what the player looked along. Once the
// location starts to unload the stored position is cleared (the next location places the player)
// and nothing more is copied: the location's forced save, told first, still stores the last one.
// Whether a location keeps positions is the project map's to say (one entity per location for the
// whole run); the scene's own Map context holds none of those entities.
class PlayerPositionSaveSystem final
    : public ::Ecs::AReactiveSystem<GameEntity, Zelk::Scenes::IOnSceneStateChangedListener>,
      private Platform::Di::Keeps<PlayerPositionSaveSystemNeeds> {
public:
    PlayerPositionSaveSystem(const PlayerPositionSaveSystemNeeds& needs, ::Shared::SharedContextProvider& shared,
                             ::Shared::MapContextProvider& map);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    SharedContext& _shared;
    MapContext& _map;
    bool _locationChanged = false;
};

} // namespace Saves
