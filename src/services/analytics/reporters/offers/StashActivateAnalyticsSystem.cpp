/*
 * As a scene prepares to unload, sends one "Found" = "no" event for each stash structure that is
 * not blocked; other scene states are ignored.
 */
#include "services/analytics/reporters/offers/StashActivateAnalyticsSystem.h"

#include "ecs/Scene/SceneEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/IAnalytics.h"

#include <string>

namespace Ecs::Analytics {

void StashActivateAnalyticsSystem::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    // Without a scene entry the id is empty and the event is named plain "Scene".
    const std::string sceneId = scene.hasSceneEntry() ? scene.sceneEntry().Scene.Value() : std::string();
    for (const StructureEntity* stash : GetEntitiesWithStructure(_structures, Structures::EStructureType::Stash)) {
        // A blocked stash gets no event.
        if (stash->isBlocked()) continue;
        _analytics.Create("Scene" + sceneId).SubEvent("Stash").SetParameter("Found", std::string("no")).Flush();
    }
}

} // namespace Ecs::Analytics
