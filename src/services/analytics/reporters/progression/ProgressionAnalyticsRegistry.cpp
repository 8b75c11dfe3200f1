/*
 * Adds the drawing, quest, tracked blueprint and tutorial reporters to the composition registry,
 * each under its class name as text.
 */
#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/progression/DrawingsAnalytics.h"
#include "services/analytics/reporters/progression/QuestAnalytics.h"
#include "services/analytics/reporters/progression/TutorialAnalytics.h"

namespace Registries {

void RegisterProgressionAnalytics(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::DrawingsAnalytics>("DrawingsAnalytics");
    // This system and the blueprint one below both collect newly flagged quest entities; their
    // filters divide them by quest type.
    registry.Add<Ecs::Analytics::NewQuestAnalyticsSystem>("NewQuestAnalyticsSystem");
    registry.Add<Ecs::Analytics::NewTrackingBlueprintAnalyticsSystem>("NewTrackingBlueprintAnalyticsSystem");
    // The three completion systems share one trigger too: two take their own quest type, the
    // condition system takes entities without a quest id.
    registry.Add<Ecs::Analytics::QuestCompleteSendAnalyticsSystem>("QuestCompleteSendAnalyticsSystem");
    registry.Add<Ecs::Analytics::QuestConditionCompleteSendAnalyticsSystem>(
        "QuestConditionCompleteSendAnalyticsSystem");
    registry.Add<Ecs::Analytics::TrackingBlueprintCompleteSendAnalyticsSystem>(
        "TrackingBlueprintCompleteSendAnalyticsSystem");
    registry.Add<Ecs::Analytics::TutorialAnalyticsSystem>("TutorialAnalyticsSystem");
    registry.Add<Ecs::Analytics::TutorialMinimizeAnalytics>("TutorialMinimizeAnalytics");
    registry.Add<Ecs::Analytics::TutorialStatisticsSystem>("TutorialStatisticsSystem");
}

} // namespace Registries
