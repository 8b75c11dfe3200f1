/*
 * Enters the reporters into the composition's registry, pairing each type with a string that
 * equals its class name without the namespace. The scene and map entries appear with the same
 * strings in ReportersInstallables.h, so a rename has to reach both places.
 */
#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/AttributionReporters.h"
#include "services/analytics/reporters/GameplaySceneAnalytics.h"
#include "services/analytics/reporters/MapSceneAnalytics.h"
#include "services/analytics/reporters/NotificationAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"
#include "services/analytics/reporters/SessionAnalytics.h"

namespace Registries {

void RegisterReporters(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::SceneAnalytics>("SceneAnalytics");
    registry.Add<Ecs::Analytics::GameplaySceneAnalytics>("GameplaySceneAnalytics");
    registry.Add<Ecs::Analytics::MapSceneAnalytics>("MapSceneAnalytics");
    // Holds a reference to MapSceneAnalytics, the entry above.
    registry.Add<Ecs::Analytics::MapUpdateLocationSystem>("MapUpdateLocationSystem");
    registry.Add<Ecs::Analytics::AttributionInitializer>("AttributionInitializer");
    registry.Add<Ecs::Analytics::AttributionAdRevenueReporter>("AttributionAdRevenueReporter");
    registry.Add<Ecs::Analytics::TutorialAttributionAnalyticsSystem>("TutorialAttributionAnalyticsSystem");
    // Needs an INotificationAnalytics, which the next entry provides through its Injection list;
    // the entries are therefore not sorted by dependency.
    registry.Add<Ecs::Analytics::NotificationAnalyticsController>("NotificationAnalyticsController");
    registry.Add<Ecs::Analytics::AndroidNotificationAnalytics>("AndroidNotificationAnalytics");
    registry.Add<Ecs::Analytics::FirstSessionAnalytics>("FirstSessionAnalytics");
    registry.Add<Ecs::Analytics::FirstSessionGameplayAnalytics>("FirstSessionGameplayAnalytics");
    registry.Add<Ecs::Analytics::FirstLoadBaseAnalytics>("FirstLoadBaseAnalytics");
    // Names no interfaces for injection, so its users depend on the class itself.
    // ServerSaveAnalytics is the same.
    registry.Add<Ecs::Analytics::CharacterCreationAnalytics>("CharacterCreationAnalytics");
    // This one lives in Ecs::Shared, unlike its neighbours.
    registry.Add<Ecs::Shared::PlayerReplaceNameStatisticsSystem>("PlayerReplaceNameStatisticsSystem");
    registry.Add<Ecs::Analytics::ServerSaveAnalytics>("ServerSaveAnalytics");
    registry.Add<Ecs::Analytics::RestoredServerSaveAnalyticsSystem>("RestoredServerSaveAnalyticsSystem");
}

} // namespace Registries
