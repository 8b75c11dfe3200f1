/*
 * Decides which creatures are shown, in one pass over the floor group. Two reactive systems start
 * that pass, one from changes of the camera frustum flag, the other from changes of the nearest
 * enemies. Both ignore the entities they are handed and call the shared processor, so a batch of
 * ten costs the same single pass as a batch of one.
 */
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>

namespace Ecs::Npc {

namespace {

// A missing player, list or id counts as not near, so on an inactive floor only the always-visible
// flag can then show the creature.
bool IsNearestEnemy(GameEntity* player, const GameEntity& agent) {
    if (player == nullptr || !player->hasNearestEnemies() || !agent.hasId()) return false;
    const std::vector<::InstanceId>& nearest = player->nearestEnemies().List;
    return std::find(nearest.begin(), nearest.end(), agent.id().Value) != nearest.end();
}

} // namespace

NpcVisibleProcessor::NpcVisibleProcessor(const NpcVisibleProcessorNeeds& needs)
    : Keeps(needs), _floors(needs._game.GetGroup(GameMatcher::Floor())) {}

void NpcVisibleProcessor::Process() {
    GameEntity* player = _game.playerEntity();
    _floors.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        if (agent->isPlayer()) continue;
        if (agent->isActive()) {
            if (!agent->floor().IsFloorActive && !IsNearestEnemy(player, *agent)) {
                agent->isVisible(agent->isAlwaysVisible());
                continue;
            }
            // A creature hidden for good falls through to the last line and ends up treated like
            // an inactive one.
            if (!agent->isHiddenForever()) {
                agent->isVisible(true);
                continue;
            }
        }
        agent->isVisible(agent->isAlwaysVisible());
    }
    _buffer.clear();
}

NpcInCameraSystem::NpcInCameraSystem(const NpcInCameraSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InCameraFrustum())), Keeps(needs) {}

void NpcInCameraSystem::React(std::vector<GameEntity*>&) { _processor.Process(); }

NpcNearestSystem::NpcNearestSystem(const NpcNearestSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::NearestEnemies())), Keeps(needs) {}

void NpcNearestSystem::React(std::vector<GameEntity*>&) { _processor.Process(); }

} // namespace Ecs::Npc
