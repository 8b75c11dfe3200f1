/*
 * Reads the current scene from the shared context and falls back to a default when there is none.
 */
#include "startup/scenes/SceneProviders.h"

#include "ecs/Shared/SharedContext.h"
#include "startup/scenes/SceneNames.h"

#include <string>

namespace Zelk::Scenes {

namespace {

SceneId CurrentScene(SharedContext& shared) {
    return shared.sceneEntity() != nullptr ? shared.scene().Current : SceneId::None();
}

} // namespace

SceneId SavedSceneProvider::Scene() const {
    SceneId current = CurrentScene(_shared);
    // An id with empty text counts as no scene here too, a test that FirstSceneProvider does not
    // make.
    if (current == SceneId::None() || current.ToString().empty()) {
        return SceneId(std::string(Ecs::Databases::SceneName::City));
    }
    return current;
}

SceneId FirstSceneProvider::Scene() const {
    SceneId current = CurrentScene(_shared);
    if (current == SceneId::None()) {
        return SceneId(_preferences.GetString(FirstSceneKey, Ecs::Databases::SceneName::City));
    }
    return current;
}

} // namespace Zelk::Scenes
