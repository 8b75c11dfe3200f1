/*
 * Watches Game entities that gain a behaviour and reports to the splash screen once a camera and a
 * player have both been seen.
 */
#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "ecs/Game/GameMatcher.h"

namespace Zelk::Scenes {

PlayerAndCameraLoadedHideSplashScreenSystem::PlayerAndCameraLoadedHideSplashScreenSystem(
    const PlayerAndCameraLoadedHideSplashScreenSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

void PlayerAndCameraLoadedHideSplashScreenSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // The flags outlast the call, so the two may arrive in different batches.
        if (entity->isCamera()) _isCameraInitialized = true;
        if (entity->isPlayer()) _isPlayerInitialized = true;
    }
    if (!_isCameraInitialized || !_isPlayerInitialized) return;
    _provider.GetSplash().OnLoaded();
    Deactivate();
}

} // namespace Zelk::Scenes
