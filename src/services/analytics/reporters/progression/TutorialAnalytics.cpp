/*
 * Reports tutorial progress and times how long the game is paused on the way from the city to the
 * base. Two reactive systems share the filter LeftForNewRecord: one sends an analytics event for
 * the step just left, the other raises a statistics counter for it. The pause timer works apart
 * from them. OnGotoLocation arms it, a pause stores the clock reading in the analytics values, and
 * the resume reads that back and sends the difference. A scene reaching Loaded disarms it.
 */
#include "services/analytics/reporters/progression/TutorialAnalytics.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/engine/Time.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/project/ApplicationSignals.h"
#include "startup/scenes/SceneNames.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <charconv>
#include <string>

namespace Ecs::Analytics {

namespace {

constexpr std::int32_t PauseTimeDigits = 2;

// A time the game stored itself; anything else is no time to measure from.
bool StoredSeconds(const std::string& text, double& value) {
    // Parsing must consume the whole text: "12.5" is accepted, "12.5s" stops at the s and is
    // refused, and an empty text is an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool LeftForNewRecord(const SharedEntity& entity) {
    // Each has check stands before the read of its component, so an entity lacking either one is
    // simply refused. Leaving step 1 for a new record passes; leaving step 0 does not.
    return entity.hasTutorial() && entity.tutorial().IsNewRecord && entity.hasTutorialPreviousStep() &&
           entity.tutorialPreviousStep().Index > 0;
}

// --- the steps ---

TutorialAnalyticsSystem::TutorialAnalyticsSystem(const TutorialAnalyticsSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial())), Keeps(needs) {}

std::string TutorialAnalyticsSystem::StepName(std::int32_t index, const std::string& step) {
    std::string digits = std::to_string(index);
    // The size test also guards the unsigned subtraction, which would wrap for four digits or
    // more. 7 becomes "007", 42 becomes "042" and 1234 stays as it is.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits + "_" + step;
}

void TutorialAnalyticsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // Read without a has check, because Filter lets through only entities that hold the
        // previous step.
        const auto& previous = entity->tutorialPreviousStep();
        _analytics.Create("Tutorial").SetParameter(StepName(previous.Index, previous.Step), "End").Flush();
    }
}

// Woken by the previous step, not by the tutorial component as TutorialAnalyticsSystem is. The
// shared filter still reads both, so IsNewRecord must already be current when this system runs.
TutorialStatisticsSystem::TutorialStatisticsSystem(const TutorialStatisticsSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::TutorialPreviousStep())), Keeps(needs) {}

// The counter's key holds the step id without its index, so equal ids at different indexes share
// one counter.
void TutorialStatisticsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities)
        _statistics.IncrementValue(CompleteKey + entity->tutorialPreviousStep().Step, 1);
}

// --- the minimised base tutorial ---

TutorialMinimizeAnalytics::TutorialMinimizeAnalytics(const TutorialMinimizeAnalyticsNeeds& needs,
                                                     ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void TutorialMinimizeAnalytics::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state == Zelk::Scenes::ESceneState::Loaded) _armed = false;
}

void TutorialMinimizeAnalytics::OnGotoLocation(const Ui::Hud::OnGotoLocation& signal) {
    const bool fromCity = _analytics.HasValue(SceneAnalytics::SceneNameKey) &&
                          _analytics.GetValue(SceneAnalytics::SceneNameKey) == Databases::SceneName::City;
    // Assigned on each signal, so a later trip that does not qualify also disarms.
    _armed = fromCity && signal.Location.Value() == Databases::LocationName::Base &&
             !Ecs::Shared::SharedContextExtensions::IsTutorialComplete(_shared, Databases::LocationName::Base);
}

void TutorialMinimizeAnalytics::OnApplicationPause(const Installers::OnApplicationPauseSignal& signal) {
    if (!_armed) return;
    const double now = _time.RealtimeSinceStartup();
    if (signal.IsPaused) {
        _analytics.StoreValue(PauseTimeKey, static_cast<float>(now), PauseTimeDigits);
        return;
    }
    if (!_analytics.HasValue(PauseTimeKey)) return;
    // The time was stored as a number but comes back as text, hence the parse below.
    std::string stored;
    _analytics.RetrieveValue(PauseTimeKey, Zelk::Analytics::OutValue{stored}, true);
    double pausedAt = 0.0;
    if (!StoredSeconds(stored, pausedAt)) return;
    // Paused at 120.25 and resumed at 150.75, this gives 30.5 seconds.
    const double elapsed = now - pausedAt;
    // A clock that started again since the pause measures nothing.
    if (elapsed < 0.0) return;
    _analytics.Create("BaseLogLoading").SetParameter("MinimaizeLog", static_cast<float>(elapsed), 0).Flush();
}

} // namespace Ecs::Analytics
