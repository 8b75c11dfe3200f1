#pragma once

// Hand-wired: each test builds the perception systems it checks, one at a time.

// A small gameplay world for the senses: the contexts, an engine clock, a physics world for lines
// of sight and a walkable mesh of two islands (a 40 x 40 m field round the origin and a 4 x 4 m
// patch a metre beyond its +x edge, at x 21 to 25) for reachability. Creatures are made hostile to each other in pairs
// of teams.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "support/nav/TwoIslands.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PerceptionTests {

using Ecs::Umpire::ETeam;
using Platform::Vector3;

using Support::Nav::TwoIslands;

struct PerceptionWorld {
    PerceptionWorld()
        : service(std::make_unique<Platform::Nav::NavigationService>(physics.host, physics.Physics().Layers())) {
        if (!service->LoadCache(TwoIslands)) ADD_FAILURE() << "the test mesh was refused";
        service->Step();
        active.Service(service.get());
        time.BeginFrame(0.1);
    }
    ~PerceptionWorld() { active.Service(nullptr); }

    // A creature of team Mutants, hostile to the player, with both senses and their wariness.
    GameEntity& Creature(int id, const Vector3& position, float yaw = 0.0f, ETeam team = ETeam::Mutants,
                         std::vector<ETeam> hostile = {ETeam::Player}) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddRotation(yaw);
        entity.AddTeam(team);
        entity.AddHostileTeams(std::move(hostile));
        entity.AddVisibility(0.7f);
        entity.AddPursueWeight(0.99f);
        entity.AddCurrentPursueWeight({});
        return entity;
    }
    GameEntity& Seer(int id, const Vector3& position, float yaw = 0.0f, float angle = 90.0f, float distance = 10.0f) {
        GameEntity& entity = Creature(id, position, yaw);
        entity.AddVision(angle, distance, 2.0f, 5.0f);
        entity.AddVisionList({});
        entity.AddVisionWariness(0.0f, {});
        entity.AddHearing(10.0f, Ecs::Games::EHearing::Linear, 2.0f, 5.0f);
        entity.AddHearingList({});
        entity.AddHearingWariness(0.0f, {});
        return entity;
    }
    GameEntity& Player(int id, const Vector3& position) {
        GameEntity& player = Creature(id, position, 0.0f, ETeam::Player, {ETeam::Mutants});
        player.ReplacePursueWeight(1.0f);
        return player;
    }
    // The character sheet of a creature, its detection modifier neutral (amount 0, scales 1).
    UmpireEntity& Sheet(int id, float stealth = 0.0f) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(InstanceId(id));
        auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
        buffed->EnemyDetectionTimeMultiplier = Ecs::Umpire::Operation(0.0f);
        sheet.AddBuffedCharacter(buffed);
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->Stealth = stealth;
        sheet.AddCharacter(character);
        return sheet;
    }

    Support::Physics::TestWorld physics;
    std::unique_ptr<Platform::Nav::NavigationService> service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Engine::EngineTime time;
    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
};

} // namespace PerceptionTests
