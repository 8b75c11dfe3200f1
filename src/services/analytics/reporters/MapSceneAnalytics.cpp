/*
 * Reports the world map through two classes. MapSceneAnalytics gets location picks and energy
 * refusals from the location panel and scene states as a listener, and answers with "Map" events
 * or counters. MapUpdateLocationSystem watches the shared context and passes the player's new
 * locations to OnGoToScene.
 */
#include "services/analytics/reporters/MapSceneAnalytics.h"

#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/reporters/GameplaySceneAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "world/map/ui/LocationPanel.h"

namespace Ecs::Analytics {

// Both delegates are bound to this very object, so it has to stay in place while the panel can
// still raise them.
MapSceneAnalytics::MapSceneAnalytics(const MapSceneAnalyticsNeeds& needs) : Keeps(needs) {
    _locationPanel.CurrentLocation->Subscribe(
        Dudero::Delegate<void(const Plan::LocationId&)>::Bind<&MapSceneAnalytics::OnSelectedLocation>(*this), false);
    _locationPanel.OnNoEnergy->Subscribe(Dudero::Delegate<void()>::Bind<&MapSceneAnalytics::OnNoEnergy>(*this));
}

void MapSceneAnalytics::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    D::Log("[MapSceneAnalytics]", ToString(state));
    // A visit counts once the scene has loaded; the other states are only logged.
    if (state != Zelk::Scenes::ESceneState::Loaded) return;
    const std::string name = SceneNameOf(scene);
    _analytics.StoreValue(SceneAnalytics::SceneNameKey, name);
    _statistics.IncrementValue(GameplaySceneAnalytics::VisitedKey(name), 1);
}

void MapSceneAnalytics::OnGoToScene(const Plan::LocationId& location) {
    _analytics.Create("Map").SetParameter("GoToScene", location.Value()).Flush();
}

void MapSceneAnalytics::OnSelectedLocation(const Plan::LocationId& location) {
    _analytics.Create("Map").SetParameter("SelectedScene", location.Value()).Flush();
}

void MapSceneAnalytics::OnNoEnergy() {
    // The count goes up before it is read, so the event includes this refusal: after two earlier
    // ones it carries 3.
    _statistics.IncrementValue(NoEnergyKey, 1);
    _analytics.Create("Map").SetParameter("NoEnergy", _statistics.GetEntry(NoEnergyKey).Count).Flush();
}

MapUpdateLocationSystem::MapUpdateLocationSystem(const MapUpdateLocationSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Location(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

void MapUpdateLocationSystem::React(std::vector<SharedEntity*>& entities) {
    // Filter lets through only entities that have a location, so it is read here without a check.
    for (SharedEntity* entity : entities) _analytics.OnGoToScene(entity->location().Name);
}

} // namespace Ecs::Analytics
