#pragma once

// The name of the scene the player is in, kept for every reporter that names its events after it:
// "Splash" from the start, then each scene as it begins to load. A trip to the world map is also
// reported, with the scene the player left.

#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What SceneAnalytics keeps.
struct SceneAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

class SceneAnalytics final : public Platform::Di::IInitializable,
                             public Zelk::Scenes::IOnSceneStateChangedListener,
                             private Platform::Di::Keeps<SceneAnalyticsNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Platform::Di::IInitializable, Zelk::Scenes::IOnSceneStateChangedListener>;

    // The stored value every "Scene" + name report reads; never removed.
    static constexpr const char* SceneNameKey = "SceneName";
    static constexpr const char* SplashScene = "Splash";

    using Keeps::Keeps;

    void Initialize() override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
};

// The scene's address as its reports name it; empty for an entity that has no scene entry.
std::string SceneNameOf(const SceneEntity& scene);

} // namespace Ecs::Analytics
