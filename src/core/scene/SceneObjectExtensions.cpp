#include "core/scene/SceneObjectExtensions.h"

namespace Zelk::Extensions {

bool SceneObjectExtensions::MoveToMainScene(Platform::Engine::SceneObject& object) {
    return _host.MoveObjectToScene(object, _mainSceneName);
}

} // namespace Zelk::Extensions
