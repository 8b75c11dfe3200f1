#include "camera/CameraFollowSystem.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Views {

void CameraFollowSystem::Execute() {
    GameEntity* camera = _game.cameraEntity();
    GameEntity* target = _game.cameraTargetEntity();
    if (camera == nullptr || target == nullptr) return;
    if (target->hasName() && target->name().Value == BuildingTarget) return;
    // Either may be a moment away from its first position while the scene starts.
    if (!camera->hasPosition() || !target->hasPosition()) return;
    const Platform::Vector3 from = camera->position().Vector;
    const Platform::Vector3 to = target->position().Vector;
    camera->ReplacePosition(from + (to - from) * 0.5f + Platform::Vector3::Up());
}

} // namespace Ecs::Views
