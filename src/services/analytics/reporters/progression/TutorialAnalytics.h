#pragma once

// The tutorial chapters' steps the player leaves for a step further than any before, and the
// base tutorial minimised on its way in from the city.

#include "ecs/ContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Platform::Engine {
class ITime;
}
namespace Ecs::Installers {
struct OnApplicationPauseSignal;
}
namespace Ui::Hud {
struct OnGotoLocation;
}

namespace Ecs::Analytics {

// The step just left, when leaving it reached a new furthest step; step 0 is never reported.
bool LeftForNewRecord(const SharedEntity& entity);

// What TutorialAnalyticsSystem keeps.
struct TutorialAnalyticsSystemNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// "Tutorial" with the step left named by its index (three digits at least) and id, valued "End".
class TutorialAnalyticsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<TutorialAnalyticsSystemNeeds> {
public:
    TutorialAnalyticsSystem(const TutorialAnalyticsSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

    // "007_BaseTakeWeapon": the index with leading zeros to three digits, more digits kept.
    static std::string StepName(std::int32_t index, const std::string& step);

protected:
    bool Filter(SharedEntity* entity) override { return LeftForNewRecord(*entity); }
    void React(std::vector<SharedEntity*>& entities) override;
};

// What TutorialStatisticsSystem keeps.
struct TutorialStatisticsSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts "Tutorial.Complete.{step}" for the step left, on the same condition.
class TutorialStatisticsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                       private Platform::Di::Keeps<TutorialStatisticsSystemNeeds> {
public:
    static constexpr const char* CompleteKey = "Tutorial.Complete.";

    TutorialStatisticsSystem(const TutorialStatisticsSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return LeftForNewRecord(*entity); }
    void React(std::vector<SharedEntity*>& entities) override;
};

// What TutorialMinimizeAnalytics keeps.
struct TutorialMinimizeAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Platform::Di::SignalBus& _bus;
    const Platform::Engine::ITime& _time;
};

// How long the game stayed in the background while the base tutorial loaded from the city. The
// game subscribes neither handler, so it sends nothing; a location loaded disarms it.
class TutorialMinimizeAnalytics final : public Zelk::Scenes::IOnSceneStateChangedListener,
                                        public Platform::Di::IDisposable,
                                        private Platform::Di::Keeps<TutorialMinimizeAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener, Platform::Di::IDisposable>;

    static constexpr const char* PauseTimeKey = "Base.PauseGame.Time";

    TutorialMinimizeAnalytics(const TutorialMinimizeAnalyticsNeeds& needs, ::Shared::SharedContextProvider& shared);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
    void Dispose() override {}

    // Armed for a trip from the city to the base while the base tutorial is not complete.
    void OnGotoLocation(const Ui::Hud::OnGotoLocation& signal);
    // While armed: pausing stores the real time; resuming sends the seconds since, once.
    void OnApplicationPause(const Installers::OnApplicationPauseSignal& signal);

    bool IsArmed() const { return _armed; }

private:
    SharedContext& _shared;
    bool _armed = false;
};

} // namespace Ecs::Analytics
