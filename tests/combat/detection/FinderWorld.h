#pragma once

// Hand-wired: the enemy finder alone; each test builds the target systems it checks.

// A player among creatures in an empty physics world (walls where a test puts them), with the
// enemy finder and the target systems over the scene's Game context.

#include "combat/detection/FindEnemiesProcessor.h"
#include "combat/detection/FindEnemiesVisionSystems.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "support/physics/PhysicsWorlds.h"

#include <vector>

namespace DetectionTests {

using Ecs::Umpire::ETeam;
using Platform::Vector3;

struct FinderWorld {
    static constexpr int PlayerId = 1;

    GameEntity& Player() {
        GameEntity& player = Creature(PlayerId, {}, ETeam::Player, {ETeam::Mutants, ETeam::Unselectable});
        player.isPlayer(true);
        player.AddAttackTargetsInRadius({});
        return player;
    }
    GameEntity& Creature(int id, const Vector3& position, ETeam team = ETeam::Mutants,
                         std::vector<ETeam> hostile = {}) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddTeam(team);
        entity.AddHostileTeams(hostile);
        return entity;
    }
    std::vector<InstanceId> Listed(const GameEntity& agent) const { return agent.attackTargetsInRadius().List; }
    static InstanceId Target(const GameEntity& agent) {
        return agent.hasAttackTarget() ? agent.attackTarget().Id : InstanceId::None();
    }

    Support::Physics::TestWorld physics;
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Games::FindEnemiesProcessor finder{{game, physics.Physics(), physics.Physics().Layers()}};
};

} // namespace DetectionTests
