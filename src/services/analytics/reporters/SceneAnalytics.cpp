#include "services/analytics/reporters/SceneAnalytics.h"

#include "ecs/Scene/SceneEntity.h"
#include "services/analytics/IAnalytics.h"
#include "startup/scenes/SceneNames.h"

namespace Ecs::Analytics {

std::string SceneNameOf(const SceneEntity& scene) {
    return scene.hasSceneEntry() ? scene.sceneEntry().Scene.Value() : std::string();
}

void SceneAnalytics::Initialize() { _analytics.StoreValue(SceneNameKey, SplashScene); }

void SceneAnalytics::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToLoad) return;
    // The map's own name would say nothing of the trip: "From" is the scene the player leaves.
    const std::string from = _analytics.HasValue(SceneNameKey) ? _analytics.GetValue(SceneNameKey) : SplashScene;
    const std::string name = SceneNameOf(scene);
    _analytics.StoreValue(SceneNameKey, name);
    if (name != Databases::SceneName::Map) return;
    _analytics.Create("Map").SetParameter("From", from).Flush();
}

} // namespace Ecs::Analytics
