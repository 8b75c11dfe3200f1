#pragma once

// Followers kept in step with their senior: the Follow bit, the team and enmities, the sneaking
// posture; a nest's minions sent where the nest points; and followers out of reach while their
// senior lies dead.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Npc {

// A creature has the Follow operate bit exactly while it has a senior.
class NpcChangeOperateToSeniorSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit NpcChangeOperateToSeniorSystem(GameContext& game);

protected:
    // A creature destroyed in the same frame takes no new components.
    bool Filter(GameEntity* entity) override { return entity->isEnabled(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcChangeTeamToSeniorSystem keeps.
struct NpcChangeTeamToSeniorSystemNeeds {
    GameContext& _game;
    NpcContextProvider& _npc;
    NpcDatabase& _database;
};

// A follower takes its senior's team and that team's enmities; without a senior it goes back to its
// NPC kind's team. A pet held in its mutant-attack state keeps the team it has.
class NpcChangeTeamToSeniorSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<NpcChangeTeamToSeniorSystemNeeds> {
public:
    explicit NpcChangeTeamToSeniorSystem(const NpcChangeTeamToSeniorSystemNeeds& needs);

    // The senior's team while there is a senior, else the NPC kind's team.
    Umpire::ETeam GetTeam(GameEntity& agent);
    // Team and hostile list from the team's friendship row; throws when the team has no row.
    void SetTeam(GameEntity& agent, Umpire::ETeam team);

protected:
    bool Filter(GameEntity* entity) override { return entity->isEnabled(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What SubordinatesUpdateStealthSystem keeps.
struct SubordinatesUpdateStealthSystemNeeds {
    GameContext& _game;
};

// When a leader starts or stops sneaking, every follower crouches and sneaks as the leader does.
class SubordinatesUpdateStealthSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                              private Platform::Di::Keeps<SubordinatesUpdateStealthSystemNeeds> {
public:
    explicit SubordinatesUpdateStealthSystem(const SubordinatesUpdateStealthSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasSubordinates() && !entity->subordinates().List.empty();
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// What MinionsGotoSystem keeps.
struct MinionsGotoSystemNeeds {
    GameContext& _game;
};

// A nest that names a point sends there every minion that is alive and not busy attacking.
class MinionsGotoSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                private Platform::Di::Keeps<MinionsGotoSystemNeeds> {
public:
    explicit MinionsGotoSystem(const MinionsGotoSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasMinionsPosition() && entity->isOverlord() && entity->hasMinions();
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// What SeniorDeadSetSubordinatesUnselectableSystem keeps.
struct SeniorDeadSetSubordinatesUnselectableSystemNeeds {
    GameContext& _game;
    const NpcDatabase& _database;
};

// A dead senior's followers can't be picked; a revived senior's get their own kind's team back,
// not the one they had before.
class SeniorDeadSetSubordinatesUnselectableSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<SeniorDeadSetSubordinatesUnselectableSystemNeeds> {
public:
    explicit SeniorDeadSetSubordinatesUnselectableSystem(const SeniorDeadSetSubordinatesUnselectableSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasSubordinates(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Npc
