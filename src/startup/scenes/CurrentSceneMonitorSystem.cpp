/*
 * Mirrors the current scene into the Shared context. Initialize creates an entity with the scene
 * of the saved location and no location scene yet; afterwards each scene state change that passes
 * the Loaded filter reaches React, which replaces both values.
 */
#include "startup/scenes/CurrentSceneMonitorSystem.h"

#include "ecs/Scene/SceneMatcher.h"
#include "persistence/saves/PlayerSave.h"
#include "startup/scenes/MapExtensions.h"

namespace Zelk::Scenes {

CurrentSceneMonitorSystem::CurrentSceneMonitorSystem(const CurrentSceneMonitorSystemNeeds& needs,
                                                     ::Shared::SharedContextProvider& shared,
                                                     ::Shared::SceneContextProvider& scene)
    : AReactiveSystem(scene.Context().CreateCollector(SceneMatcher::SceneState())), Keeps(needs),
      _shared(shared.Context()) {}

void CurrentSceneMonitorSystem::Initialize() {
    SharedEntity* entity = _shared.CreateEntity();
    entity->AddScene(GetPreviousScene());
    entity->AddLocationScene(Plan::LocationId::None());
}

SceneId CurrentSceneMonitorSystem::GetPreviousScene() {
    // Answered before the save is read, so the default PlayerSave below is not looked up as a
    // location when there is no record.
    if (!_dataService.Has(Saves::PlayerSave::Key)) return SceneId::None();
    const auto save = _dataService.GetBinaryObject<Saves::PlayerSave>(Saves::PlayerSave::Key, Saves::PlayerSave{});
    const Plan::LocationData* location = _database.GetLocation(Ecs::MapExtensions::ConvertLocation(save.Location));
    return location != nullptr ? location->Scene : SceneId::None();
}

void CurrentSceneMonitorSystem::React(std::vector<SceneEntity*>& entities) {
    // With several loaded scenes in one batch the last one stays. The location scene comes from
    // the player and not from the scene entity, so the player's location has to be up to date by
    // the time the scene counts as loaded.
    for (SceneEntity* entity : entities) {
        _shared.ReplaceScene(entity->sceneEntry().Scene);
        // The player is there from the project's start; without one the location is left as it was.
        if (SharedEntity* player = _shared.playerEntity(); player != nullptr && player->hasLocation()) {
            _shared.ReplaceLocationScene(player->location().Name);
        }
    }
}

} // namespace Zelk::Scenes
