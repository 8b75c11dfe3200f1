#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/SceneInterfaces.h"

#include <vector>

namespace Zelk::Scenes {

// What PlayerAndCameraLoadedHideSplashScreenSystem keeps.
struct PlayerAndCameraLoadedHideSplashScreenSystemNeeds {
    ISplashScreenProvider& _provider;
};

// Tells the splash screen that the location is shown once both the camera's and the player's views
// are linked in this scene's Game context, in either order; then stops for the scene's life.
class PlayerAndCameraLoadedHideSplashScreenSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<PlayerAndCameraLoadedHideSplashScreenSystemNeeds> {
public:
    PlayerAndCameraLoadedHideSplashScreenSystem(const PlayerAndCameraLoadedHideSplashScreenSystemNeeds& needs,
                                                GameContext& game);

protected:
    bool Filter(GameEntity* entity) override {
        return (entity->isCamera() || entity->isPlayer()) && entity->hasBehaviour();
    }
    void React(std::vector<GameEntity*>& entities) override;

private:
    bool _isCameraInitialized = false;
    bool _isPlayerInitialized = false;
};

} // namespace Zelk::Scenes
