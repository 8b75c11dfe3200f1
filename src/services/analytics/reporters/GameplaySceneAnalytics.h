#pragma once

// A gameplay location's visit: the visit and its count when it has loaded, its length when it is
// left, and the application going to the background and coming back while the player is in it.

#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <string>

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

namespace Ecs::Analytics {

// What GameplaySceneAnalytics keeps.
struct GameplaySceneAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    const Platform::Engine::ITime& _time;
    Platform::Di::SignalBus& _bus;
};

class GameplaySceneAnalytics final : public Platform::Di::IInitializable,
                                     public Platform::Di::IDisposable,
                                     public Zelk::Scenes::IOnSceneStateChangedListener,
                                     private Platform::Di::Keeps<GameplaySceneAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Zelk::Scenes::IOnSceneStateChangedListener>;

    explicit GameplaySceneAnalytics(const GameplaySceneAnalyticsNeeds& needs);
    ~GameplaySceneAnalytics() override;
    GameplaySceneAnalytics(const GameplaySceneAnalytics&) = delete;
    GameplaySceneAnalytics& operator=(const GameplaySceneAnalytics&) = delete;

    // Declares the pause signal where nobody has yet and listens to it until disposed.
    void Initialize() override;
    void Dispose() override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

    // "Location.Visited.{scene}": the visits counted as locations load.
    static std::string VisitedKey(const std::string& scene);
    // "Location.Visited.{scene}.VisitTime": its last value is the game time the scene loaded at.
    static std::string VisitTimeKey(const std::string& scene);
    // Whole minutes of a visit, halves to the even neighbour (90 s is 2, 150 s is 2, 210 s is 4).
    static double RoundedMinutes(double seconds);

private:
    void OnLoaded(const std::string& scene);
    void OnPrepareToUnload();
    void OnApplicationPause(const Installers::OnApplicationPauseSignal& signal);

    Platform::Di::SignalToken _pauseToken = 0;
    bool _subscribed = false;
};

} // namespace Ecs::Analytics
