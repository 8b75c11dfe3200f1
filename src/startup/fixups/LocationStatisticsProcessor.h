#pragma once

// Two counters per scene: its visits, counted once a location has loaded with its save, and its
// departures, counted as its unloading begins. Quests and offers read them.

#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"
#include "startup/scenes/keys/SceneId.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

namespace Zelk::Statistics {
class IStatistics;
}

namespace Zelk {

// What LocationStatisticsProcessor keeps.
struct LocationStatisticsProcessorNeeds {
    Statistics::IStatistics& _statistics;
};

class LocationStatisticsProcessor final : public Scenes::IOnSceneStateChangedListener,
                                          public Ui::IOnLocationLoadedListener,
                                          private Platform::Di::Keeps<LocationStatisticsProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Scenes::IOnSceneStateChangedListener, Ui::IOnLocationLoadedListener>;

    using Keeps::Keeps;

    void OnSceneStateChanged(SceneEntity& scene, Scenes::ESceneState state) override;
    void OnLocationLoaded() override;

    // The scene that reached the loaded state last; empty until one has.
    const Scenes::SceneId& Scene() const { return _scene; }

private:
    Scenes::SceneId _scene;
};

} // namespace Zelk
