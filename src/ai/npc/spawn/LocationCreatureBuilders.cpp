/*
 * Finishes a newly made creature from its spawn order and the point it was placed on, in small
 * independent steps. LocationCreatureFactorySystem asks each step's Accepts and, on true, calls
 * its Build straight away, so a Build may rely on what its Accepts has just tested.
 */
#include "ai/npc/spawn/LocationCreatureBuilders.h"

#include "ai/npc/waypoints/WaypointsSetter.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Random.h"

#include <span>
#include <string>

namespace Ecs::Npc {

using ::Ecs::Games::CreatureSpawn;
using ::Ecs::Structures::PointEntry;

bool TakeSpawnPointBuilder::Accepts(const CreatureSpawn&, StructureEntity& point, GameEntity&) {
    return !point.hasSpawnNpcList();
}

void TakeSpawnPointBuilder::Build(const CreatureSpawn&, StructureEntity& point, GameEntity&) { point.isOccupied(true); }

bool MoveToRandomPointBuilder::Accepts(const CreatureSpawn&, StructureEntity& point, GameEntity&) {
    // The tests run from component to pointer to contents, because Build dereferences the list and
    // picks from it without testing again.
    return point.hasNpcMoveToPoints() && point.npcMoveToPoints().List && !point.npcMoveToPoints().List->empty();
}

void MoveToRandomPointBuilder::Build(const CreatureSpawn&, StructureEntity& point, GameEntity& agent) {
    const std::vector<PointEntry>& points = *point.npcMoveToPoints().List;
    agent.ReplaceDestination(_random.Pick(std::span<const PointEntry>(points)).Position);
    // Cleared along with the new destination, so that a flag left from an earlier walk does not
    // count for this one.
    agent.isDestinationReached(false);
}

void AngryAgentBuilder::Build(const CreatureSpawn& spawn, StructureEntity&, GameEntity& agent) {
    GameEntity* player = _game.playerEntity();
    // The order's anger is tested here because Accepts lets everything through. The player is
    // stored by id, so one without an id leaves the creature calm.
    if (player == nullptr || !player->hasId() || !spawn.IsAngry) return;
    agent.ReplaceAngry(player->id().Value);
}

void AgentSpawnSettingsBuilder::Build(const CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) {
    agent.ReplaceSpawnGroup(spawn.Group);
    // A nameless point gives an empty string, so the component is present either way.
    agent.ReplaceSpawnPoint(point.hasName() ? point.name().Value : std::string());
}

bool AgentAlwaysVisibleBuilder::Accepts(const CreatureSpawn&, StructureEntity& point, GameEntity&) {
    return point.isSpawnNpcAlwaysVisible();
}

void AgentAlwaysVisibleBuilder::Build(const CreatureSpawn&, StructureEntity&, GameEntity& agent) {
    agent.isAlwaysVisible(true);
}

bool AgentAssignWaypointsBuilder::Accepts(const CreatureSpawn&, StructureEntity& point, GameEntity&) {
    return point.hasPointType();
}

void AgentAssignWaypointsBuilder::Build(const CreatureSpawn&, StructureEntity& point, GameEntity& agent) {
    _waypoints.AssignWaypoints(agent, &point);
}

} // namespace Ecs::Npc
