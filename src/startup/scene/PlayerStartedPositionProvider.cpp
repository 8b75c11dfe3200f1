/*
 * Reads the player's start point from the Shared player, taking position and rotation
 * independently: a player with a position but no rotation starts there at angle 0.
 */
#include "startup/scene/PlayerStartedPositionProvider.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ecs::Games {

StartPoint PlayerStartedPositionProvider::StartPositionAndRotation() const {
    StartPoint start;
    const SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr) return start;
    if (player->hasPosition()) start.Position = player->position().Vector;
    if (player->hasRotation()) start.Rotation = player->rotation().Angle;
    return start;
}

} // namespace Ecs::Games
