/*
 * Starts the attribution SDK and reports tutorial progress to it. The tutorial system keeps the
 * latest step as a stored value of the builder, so a step is reported when the next one arrives,
 * while completion is reported at once and guarded by a statistics counter.
 */
#include "services/analytics/reporters/AttributionReporters.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedMatcher.h"
#include "services/analytics/AttributionSettings.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/scenes/SceneNames.h"

#include <algorithm>

namespace Ecs::Analytics {

void AttributionInitializer::Initialize() {
    _sdk.SetDebugLog(IsDebug);
    _sdk.Initialize(_settings.DevKey, _settings.AppId);
    // The key and the id are set before the SDK starts, and the ad-revenue module follows the SDK.
    _sdk.Start();
    _adRevenue.Start();
}

TutorialAttributionAnalyticsSystem::TutorialAttributionAnalyticsSystem(
    const TutorialAttributionAnalyticsSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _shared(shared.Context()) {}

void TutorialAttributionAnalyticsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // Nothing is stored before the first step, so that step only fills the value. With
        // "BaseTakeWeapon" stored, the next step sends "tutorial.part.BaseTakeWeapon".
        if (_attribution.HasValue(PreviousTutorialKey)) {
            const std::string previous = _attribution.GetValue(PreviousTutorialKey);
            if (std::find(ReportedSteps.begin(), ReportedSteps.end(), previous) != ReportedSteps.end()) {
                _attribution.Create("tutorial.part." + previous).Flush();
            }
        }
        const std::string& step = entity->tutorial().Step;
        // Has to follow the report above, which needs the old value, and to precede the early
        // exits below, so that every step handled is remembered.
        _attribution.StoreValue(PreviousTutorialKey, step);

        if (step != CompleteStep) continue;
        if (!Ecs::Shared::SharedContextExtensions::CurrentLocationIs(
                _shared, Plan::LocationId(std::string(Databases::LocationName::Base)))) {
            continue;
        }
        // The counter is the once-only guard: a non-zero count means completion was already
        // reported. It is raised before the event is sent.
        if (_statistics.GetEntry(CompleteCounter).Count != 0) continue;
        _statistics.IncrementValue(CompleteCounter, 1);
        _attribution.Create("tutorial_completed").Flush();
    }
}

} // namespace Ecs::Analytics
