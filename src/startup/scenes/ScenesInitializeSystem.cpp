/*
 * Seeds the Scene context, then turns the first reported CurrentLocation into a load request.
 * React looks up by location the entities that Initialize creates, so Initialize has to run first.
 * The request is only a flag on the entity; no scene is loaded here.
 */
#include "startup/scenes/ScenesInitializeSystem.h"

#include "core/collections/ArrayExtensions.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Scenes {

ScenesInitializeSystem::ScenesInitializeSystem(const ScenesInitializeSystemNeeds& needs,
                                               ::Shared::SharedContextProvider& shared,
                                               ::Shared::SceneContextProvider& scene)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::CurrentLocation())), Keeps(needs),
      _scene(scene.Context()) {}

void ScenesInitializeSystem::Initialize() {
    for (const Plan::LocationData& location : _locations.Locations) {
        Installers::SceneEntry row;
        // Both sides meet on the scene id's text, the key ScenesDatabase files its rows under. A
        // location without a row gets no entity here.
        if (!_scenes.TryGet(location.Scene.ToString(), row)) continue; // never loadable
        SceneEntity* entity = _scene.CreateEntity();
        entity->AddLocation(location.Id);
        entity->AddSceneEntry(row.Scene, row.Manager);
        entity->AddSceneState(Zelk::Scenes::ESceneState::None);
    }
}

void ScenesInitializeSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const auto& candidates = GetEntitiesWithLocation(_scene, entity->currentLocation().Name);
        // Throws when the location has no Scene entity; the system then stays active for the next try.
        Zelk::Extensions::ArrayExtensions::First(candidates.ToVector())->isMarkToLoad(true);
    }
    // Reached only after the whole batch is marked, since a throw above skips it.
    Deactivate();
}

} // namespace Ecs::Scenes
