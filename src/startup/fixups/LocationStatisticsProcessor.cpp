/*
 * Turns scene events into per-scene counters. Loaded only stores the scene id, and
 * OnLocationLoaded later counts the visit under it, so Loaded has to come first. Departures take
 * the id from the entity itself, not from the stored one.
 */
#include "startup/fixups/LocationStatisticsProcessor.h"

#include "ecs/Scene/SceneEntity.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Zelk {

void LocationStatisticsProcessor::OnSceneStateChanged(SceneEntity& scene, Scenes::ESceneState state) {
    if (!scene.hasSceneEntry()) return;
    switch (state) {
    case Scenes::ESceneState::Loaded:
        _scene = scene.sceneEntry().Scene;
        break;
    case Scenes::ESceneState::PrepareToUnload:
        _statistics.IncrementValue("Location.Departed." + scene.sceneEntry().Scene.Value(), 1.0);
        break;
    default:
        break;
    }
}

void LocationStatisticsProcessor::OnLocationLoaded() {
    _statistics.IncrementValue("Location.Visited." + _scene.Value(), 1.0);
}

} // namespace Zelk
