#pragma once

// Leaving a location tells each stash the player did not find: one that was not opened and emptied.

#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"

class StructureContext;

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What StashActivateAnalyticsSystem keeps.
struct StashActivateAnalyticsSystemNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    StructureContext& _structures;
};

class StashActivateAnalyticsSystem final : public Zelk::Scenes::IOnSceneStateChangedListener,
                                           private Platform::Di::Keeps<StashActivateAnalyticsSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    using Keeps::Keeps;

    // Acts only as the scene prepares to unload: "Scene<id>" / "Stash" with "Found" = "no" per stash.
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
};

} // namespace Ecs::Analytics
