#pragma once

// Whom a creature wants to chase and whom it turns against: pursue weights from its wariness, the
// attacker's team added to a victim's enmities, and the count of creatures that found the player.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Npc {

// On every wariness change, each entity the creature perceives holds, for this creature, its own
// pursue weight times the creature's overall wariness.
class NpcChangePursueWeightSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit NpcChangePursueWeightSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasHearingWariness() && entity->hasVisionWariness(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    void Weigh(GameEntity& pursuer, GameEntity& target, float wariness);

    GameContext& _game;
};

// A hit creature turns hostile to the attacker's team, unless they are teammates or the attacker
// was chasing this very creature.
class AddHostileTeamSystem final : public Ecs::AReactiveSystem<AttackEntity> {
public:
    AddHostileTeamSystem(AttackContext& attack, GameContext& game);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator() && entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;

private:
    GameContext& _game;
};

// A creature that turns hostile has found the player: counted once per turn and flagged.
class NpcFoundPlayerSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    static constexpr const char* Counter = "EnemyFoundPlayer";

    NpcFoundPlayerSystem(GameContext& game, Zelk::Statistics::IStatistics& statistics);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    Zelk::Statistics::IStatistics& _statistics;
};

} // namespace Ecs::Npc
