#pragma once

// Hand-wired: contexts and makers only; each test builds the stealth systems it checks.

// The contexts with a player and creatures that hear and see, whose perception lists the tests
// fill by hand.

#include "ai/npc/keys/LastKnown.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <vector>

namespace StealthTests {

using Ecs::Games::LastKnown;
using Ecs::Umpire::ETeam;

inline constexpr int PlayerId = 1;

struct StealthWorld {
    GameEntity& Player() {
        GameEntity& player = *game.CreateEntity();
        player.AddId(InstanceId(PlayerId));
        player.isPlayer(true);
        player.AddTeam(ETeam::Player);
        player.AddNearestEnemies({});
        player.AddMovementDesire({});
        player.AddLoudness(1.0f, 1.0f);
        return player;
    }
    // A creature with both senses and their wariness, hostile unless told otherwise.
    GameEntity& Creature(int id, bool hostile = true, ETeam team = ETeam::Mutants) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddTeam(team);
        entity.isHostile(hostile);
        entity.AddHearing(10.0f, Ecs::Games::EHearing::Linear, 1.0f, 1.0f);
        entity.AddVision(90.0f, 10.0f, 1.0f, 1.0f);
        entity.AddHearingList({});
        entity.AddVisionList({});
        entity.AddHearingWariness(0.0f, {});
        entity.AddVisionWariness(0.0f, {});
        return entity;
    }
    static LastKnown Record(int id, float significance = 1.0f) { return {InstanceId(id), significance, 0.0f, {}}; }
    static void Hear(GameEntity& agent, std::vector<LastKnown> records) { agent.ReplaceHearingList(records); }
    static void See(GameEntity& agent, std::vector<LastKnown> records) { agent.ReplaceVisionList(records); }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
};

} // namespace StealthTests
