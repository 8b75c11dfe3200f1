#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "ecs/Game/GameMatcher.h"

namespace Zelk::Scenes {

PlayerAndCameraLoadedHideSplashScreenSystem::PlayerAndCameraLoadedHideSplashScreenSystem(
    GameContext& game, ISplashScreenProvider& provider)
    : ReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), _provider(provider) {}

void PlayerAndCameraLoadedHideSplashScreenSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (entity->isCamera()) _isCameraInitialized = true;
        if (entity->isPlayer()) _isPlayerInitialized = true;
    }
    if (!_isCameraInitialized || !_isPlayerInitialized) return;
    _provider.GetSplash().OnLoaded();
    Deactivate();
}

} // namespace Zelk::Scenes
