#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/GameplaySceneAnalytics.h"
#include "services/analytics/reporters/MapSceneAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"

namespace Registries {

void RegisterReporters(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::SceneAnalytics>("SceneAnalytics");
    registry.Add<Ecs::Analytics::GameplaySceneAnalytics>("GameplaySceneAnalytics");
    registry.Add<Ecs::Analytics::MapSceneAnalytics>("MapSceneAnalytics");
    registry.Add<Ecs::Analytics::MapUpdateLocationSystem>("MapUpdateLocationSystem");
}

} // namespace Registries
