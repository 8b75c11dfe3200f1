/*
 * Logs the scene context and its current flag, then switches saving off in the shared context
 * during initialization.
 */
#include "startup/scenes/SceneMarkAsInitializedSystem.h"

#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "services/logging/D.h"

namespace Zelk::Scenes {

void SceneMarkAsInitializedSystem::Initialize() {
    D::Log("[SceneMarkAsInitializedSystem]", _scene.ToString(), _scene.isCurrent());
    _shared.isSaveEnable(false);
}

} // namespace Zelk::Scenes
