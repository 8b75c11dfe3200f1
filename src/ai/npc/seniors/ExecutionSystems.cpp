/*
 * Reacts to the Executed mark coming or going on a creature, through two systems that work
 * independently. One opens or closes the movie window and switches the guidance entities; the
 * other switches the player's followers. Both read the mark as it stands when the batch is
 * handled, not the event that collected the creature.
 */
#include "ai/npc/seniors/ExecutionSystems.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/hud/screens/ScreenWindows.h"

namespace Ecs::Npc {

using Platform::Ecs::GroupEvent;

ExecutionMovieModeSystem::ExecutionMovieModeSystem(const ExecutionMovieModeSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Executed(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void ExecutionMovieModeSystem::StartMovie() {
    _opener.OpenWindow<Ui::MovieModeWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

void ExecutionMovieModeSystem::EndMovie() { _opener.BackWindow(); }

void ExecutionMovieModeSystem::React(std::vector<GameEntity*>& entities) {
    bool isMovie = false;
    // One creature still marked is enough: with one marked and one unmarked in the batch, the
    // movie starts.
    for (const GameEntity* entity : entities) {
        if (entity->isExecuted()) {
            isMovie = true;
            break;
        }
    }
    if (isMovie) {
        StartMovie();
    } else {
        EndMovie();
    }

    DuderoEntity* arrow = _dudero.sceneArrowEntity();
    // Without a scene arrow the point-at block and the path keep their values; a missing path is
    // simply skipped.
    if (arrow == nullptr) return;
    arrow->isActive(!isMovie);
    _dudero.isBlockPointAt(isMovie);
    if (DuderoEntity* path = _dudero.scenePathEntity()) path->isActive(!isMovie);
}

// The collector takes needs._game because the reactive base is built before Keeps, when _game
// can't be read yet.
ExecutionSubordinateVisibilitySystem::ExecutionSubordinateVisibilitySystem(
    const ExecutionSubordinateVisibilitySystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Executed(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

bool ExecutionSubordinateVisibilitySystem::Filter(GameEntity*) {
    const GameEntity* player = _game.playerEntity();
    return player != nullptr && player->hasSubordinates() && !player->subordinates().List.empty();
}

void ExecutionSubordinateVisibilitySystem::React(std::vector<GameEntity*>& entities) {
    const GameEntity* player = _game.playerEntity();
    if (entities.empty() || player == nullptr || !player->hasSubordinates()) return;
    // The last change of the run decides.
    const bool isExecuted = entities.back()->isExecuted();
    // A copy, so the loop stays valid if switching a follower changes the player's list.
    const std::vector<::InstanceId> followers = player->subordinates().List;
    for (const ::InstanceId& id : followers) {
        GameEntity* follower = ::GetEntityWithId(_game, id);
        if (follower == nullptr) continue;
        follower->isActive(!isExecuted);
        follower->isVisible(!isExecuted);
    }
}

} // namespace Ecs::Npc
