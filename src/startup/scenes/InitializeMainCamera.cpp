/*
 * Creates one entity carrying a prefab name and a position at the world origin.
 */
#include "startup/scenes/InitializeMainCamera.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs {

void InitializeMainCamera::Initialize() {
    GameEntity* camera = _game.CreateEntity();
    camera->AddPrefab(Prefab);
    camera->AddPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
}

} // namespace Ecs
