/*
 * Copies the player's position and the camera's angle into the Shared player when the collector
 * reports a change of position or rotation. Filter narrows the batch to the player entity, and
 * React writes once the location and camera checks pass. The scene state callback zeroes both
 * values and sets the flag that closes Filter; nothing here clears that flag again.
 */
#include "persistence/saves/player/PlayerPositionSaveSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/math/Vector3.h"

namespace Saves {

PlayerPositionSaveSystem::PlayerPositionSaveSystem(const PlayerPositionSaveSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared,
                                                   ::Shared::MapContextProvider& map)
    : AReactiveSystem(needs._game.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({GameComponentsLookup::Position, GameComponentsLookup::Rotation}))),
      Keeps(needs), _shared(shared.Context()), _map(map.Context()) {}

bool PlayerPositionSaveSystem::Filter(GameEntity* entity) {
    return !_locationChanged && _shared.playerEntity() != nullptr && entity->hasPosition() && entity->hasRotation() &&
           entity->isPlayer();
}

void PlayerPositionSaveSystem::React(std::vector<GameEntity*>& entities) {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return;
    MapEntity* location = GetEntityWithName(_map, player->currentLocation().Name.Value());
    if (location == nullptr || !location->isAvaibleSavePosition()) return;
    GameEntity* camera = _game.cameraEntity();
    // Checked before the loop so that position and angle are stored together or not at all.
    if (camera == nullptr || !camera->hasRotation()) return;
    for (GameEntity* entity : entities) {
        player->ReplacePosition(entity->position().Vector);
        player->ReplaceRotation(camera->rotation().Angle);
    }
}

void PlayerPositionSaveSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr) return;
    player->ReplacePosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    player->ReplaceRotation(0.0f);
    // Without the flag, a movement collected after this point could overwrite the zeros with a
    // position from the location being left.
    _locationChanged = true;
}

} // namespace Saves
