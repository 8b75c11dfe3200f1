/*
 * Recalculates the positions of a creature's actions when its icon offset changes. The collector
 * gathers the entities, Filter keeps those that can be placed and are no structures, and React
 * finds their actions by target id.
 */
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/actions/ActionsContextExtensions.h"

namespace Ecs::Structures {

RecalculateActionPositionOnOffsetChangedSystem::RecalculateActionPositionOnOffsetChangedSystem(
    const RecalculateActionPositionOnOffsetChangedSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::ActionIconOffset(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Position and rotation are checked here because React does not check them again.
bool RecalculateActionPositionOnOffsetChangedSystem::Filter(GameEntity* entity) {
    return entity->hasPosition() && entity->hasRotation() && !entity->isStructure();
}

void RecalculateActionPositionOnOffsetChangedSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, creature->id().Value)) {
            ActionsContextExtensions::RecalculatePosition(*action, *creature);
        }
    }
}

} // namespace Ecs::Structures
