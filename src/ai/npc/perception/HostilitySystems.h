#pragma once

// Whom a creature wants to chase and whom it turns against: pursue weights from its wariness, the
// attacker's team added to a victim's enmities, and the count of creatures that found the player.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Npc {

// What NpcChangePursueWeightSystem keeps.
struct NpcChangePursueWeightSystemNeeds {
    GameContext& _game;
};

// On every wariness change, each entity the creature perceives holds, for this creature, its own
// pursue weight times the creature's overall wariness.
class NpcChangePursueWeightSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<NpcChangePursueWeightSystemNeeds> {
public:
    explicit NpcChangePursueWeightSystem(const NpcChangePursueWeightSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasHearingWariness() && entity->hasVisionWariness(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    void MakeRoom();
    void Weigh(GameEntity& pursuer, GameEntity& target, float wariness);

    // Everything that may weigh and everything that may be weighed, and their numbers when the
    // maps were last given room.
    Platform::Ecs::Group<GameEntity>& _pursuers;
    Platform::Ecs::Group<GameEntity>& _targets;
    int _roomedPursuers = 0;
    int _roomedTargets = 0;
};

// What AddHostileTeamSystem keeps.
struct AddHostileTeamSystemNeeds {
    GameContext& _game;
};

// A hit creature turns hostile to the attacker's team, unless they are teammates or the attacker
// was chasing this very creature.
class AddHostileTeamSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                   private Platform::Di::Keeps<AddHostileTeamSystemNeeds> {
public:
    AddHostileTeamSystem(const AddHostileTeamSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator() && entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What NpcFoundPlayerSystem keeps.
struct NpcFoundPlayerSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// A creature that turns hostile has found the player: counted once per turn and flagged.
class NpcFoundPlayerSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                   private Platform::Di::Keeps<NpcFoundPlayerSystemNeeds> {
public:
    static constexpr const char* Counter = "EnemyFoundPlayer";

    NpcFoundPlayerSystem(const NpcFoundPlayerSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Npc
