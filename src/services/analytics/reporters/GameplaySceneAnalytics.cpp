/*
 * Reports visits to gameplay scenes: one event when a scene has loaded, one with the time spent
 * when it is about to unload, and one whenever the application is paused or resumed. Loading
 * stores the scene's name with the analytics builder and the start time in a statistics counter;
 * the later events read them back, so they depend on a load having come first. The pause signal is
 * received between Initialize and Dispose.
 */
#include "services/analytics/reporters/GameplaySceneAnalytics.h"

#include "platform/engine/Time.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "startup/project/ApplicationSignals.h"

#include <cmath>
#include <cstdint>

namespace Ecs::Analytics {

namespace {

constexpr std::int32_t TimeDigits = 2;

// Counter totals are sent as whole numbers cut toward zero; a total beyond the integer range
// stops at its end rather than wrapping.
std::int32_t TotalAsInteger(double total) {
    // Both 2.9 and -2.9 lose their fraction, giving 2 and -2.
    const double cut = std::trunc(total);
    // Only a NaN differs from itself; it has to be caught before the cast, whose result would be
    // undefined.
    if (!(cut == cut)) return 0;
    if (cut >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not be an int constant.
    if (cut <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(cut);
}

} // namespace

GameplaySceneAnalytics::GameplaySceneAnalytics(const GameplaySceneAnalyticsNeeds& needs) : Keeps(needs) {}

// The subscribed handler captures this, so the subscription must not outlive the object.
GameplaySceneAnalytics::~GameplaySceneAnalytics() { Dispose(); }

std::string GameplaySceneAnalytics::VisitedKey(const std::string& scene) { return "Location.Visited." + scene; }

// The scene "Base" gets "Location.Visited.Base" for its visits and
// "Location.Visited.Base.VisitTime" for its times, two separate counters.
std::string GameplaySceneAnalytics::VisitTimeKey(const std::string& scene) { return VisitedKey(scene) + ".VisitTime"; }

double GameplaySceneAnalytics::RoundedMinutes(double seconds) {
    // 150 seconds are 2.5 minutes: halved to 1.25, rounded to 1 and doubled, they give 2, where
    // std::round alone would give 3. 210 seconds, or 3.5 minutes, give 4.
    const double minutes = seconds / 60.0;
    // A half goes to the even neighbour; everything else to the nearest whole number.
    if (std::fabs(minutes - std::trunc(minutes)) == 0.5) return 2.0 * std::round(minutes / 2.0);
    return std::round(minutes);
}

void GameplaySceneAnalytics::Initialize() {
    // A second subscription would overwrite the token of the first, which could then no longer be
    // removed.
    if (_subscribed) return;
    // Declares the signal only if nobody has done so yet, so this class does not depend on another
    // having been initialized first.
    if (!_bus.IsDeclared<Installers::OnApplicationPauseSignal>())
        _bus.DeclareSignal<Installers::OnApplicationPauseSignal>().OptionalSubscriber();
    _pauseToken = _bus.Subscribe<Installers::OnApplicationPauseSignal>(
        [this](const Installers::OnApplicationPauseSignal& signal) { OnApplicationPause(signal); });
    _subscribed = true;
}

void GameplaySceneAnalytics::Dispose() {
    if (!_subscribed) return;
    // Clearing the flag makes a repeated call harmless, as when the destructor runs after an
    // explicit Dispose, and lets Initialize subscribe again.
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Installers::OnApplicationPauseSignal>(_pauseToken);
}

void GameplaySceneAnalytics::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    D::Log("[GameplaySceneAnalytics]", ToString(state));
    // Other states are logged and otherwise ignored.
    if (state == Zelk::Scenes::ESceneState::Loaded)
        OnLoaded(SceneNameOf(scene));
    else if (state == Zelk::Scenes::ESceneState::PrepareToUnload)
        OnPrepareToUnload();
}

void GameplaySceneAnalytics::OnLoaded(const std::string& scene) {
    // Stored so that the unload and pause handlers, which are not told the scene, can name it in
    // their events.
    _analytics.StoreValue(SceneAnalytics::SceneNameKey, scene);
    _analytics.Create("Scene" + scene)
        .SubEvent("Visit")
        .SetParameter("VisitCount", TotalAsInteger(_statistics.GetEntry(VisitedKey(scene)).Total))
        .Flush();
    // The counter's last value is the moment the visit began.
    _statistics.IncrementValue(VisitTimeKey(scene), _time.ScaledTimeSinceStart());
}

void GameplaySceneAnalytics::OnPrepareToUnload() {
    const std::string scene = _analytics.GetValue(SceneAnalytics::SceneNameKey);
    // The start is cut to whole seconds but the end is not: a visit from 12.7 to 72.9 is sent as
    // 60.9 seconds and 1 minute.
    const double loadedAt = std::trunc(_statistics.GetEntry(VisitTimeKey(scene)).Last);
    const double seconds = _time.ScaledTimeSinceStart() - loadedAt;
    _analytics.Create("Scene" + scene)
        .SubEvent("Visit")
        .SetParameter("TimeSeconds", static_cast<float>(seconds), TimeDigits)
        .SetParameter("TimeMinutes", static_cast<float>(RoundedMinutes(seconds)), TimeDigits)
        .Flush();
}

void GameplaySceneAnalytics::OnApplicationPause(const Installers::OnApplicationPauseSignal& signal) {
    const std::string scene = _analytics.GetValue(SceneAnalytics::SceneNameKey);
    const char* key = signal.IsPaused ? "Minimize" : "Maximize";
    // The word serves as both the parameter's name and its value, so the two cases stay apart by
    // name alone.
    _analytics.Create("Scene" + scene).SubEvent("Visit").SetParameter(key, key).Flush();
}

} // namespace Ecs::Analytics
