#pragma once

// Hand-wired: it drives the hearing system alone, without the other rows of its area.

// The contexts of a gameplay scene for the senses: a walkable floor (x 0..12, z 0..4) and an island
// joined to nothing (x 30..32, z 30..32), a clock set by hand, and the hearing wired as the scene
// binds it.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/sensors/NpcHearingSystem.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/core/ManualTime.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <memory>
#include <vector>

namespace SensorsTests {

using Ecs::Games::LastKnown;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

class SensorsWorld {
public:
    SensorsWorld()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers())),
          navigation(active), command({game, umpire, navigation, active, time}), strategy({&command}),
          hearing({game, strategy}) {
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(physics.Object("Floor", {0.0f, 0.0f, 0.0f}), 12, 4, 1.0f, {},
                                                         0);
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(physics.Object("Island", {30.0f, 0.0f, 30.0f}), 2, 2, 1.0f, {},
                                                         0);
        service->Scan();
        service->Step();
        active.Service(service.get());
    }
    ~SensorsWorld() {
        active.Service(nullptr);
        service.reset();
    }

    // A creature of that team, loud as a standing one, hostile to the teams given.
    GameEntity& Creature(int id, const Vector3& position, ETeam team, std::vector<ETeam> hostile = {},
                         float loudness = 1.0f, float radius = 1.0f) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddTeam(team);
        entity.AddHostileTeams(hostile);
        entity.AddLoudness(loudness, radius);
        return entity;
    }
    // A creature that listens as far as distance.
    GameEntity& Listener(int id, const Vector3& position, float distance, std::vector<ETeam> hostile = {ETeam::Player},
                         ETeam team = ETeam::Mutants) {
        GameEntity& entity = Creature(id, position, team, std::move(hostile), 0.0f, 1.0f);
        entity.AddHearing(distance, Ecs::Games::EHearing::Linear, 1.0f, 1.0f);
        entity.AddHearingList({});
        entity.AddInspectedNoiseSources({});
        return entity;
    }
    GameEntity& Noise(int id, const Vector3& position, float loudness = 1.0f, float radius = 1.0f,
                      ETeam team = ETeam::Any) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddNoiseSource(static_cast<float>(time.RealtimeSinceStartup()));
        entity.AddPosition(position);
        entity.AddLoudness(loudness, radius);
        if (team != ETeam::Any) entity.AddNoiseSourceCreatorTeam(team);
        return entity;
    }
    UmpireEntity& Sheet(int id) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(InstanceId(id));
        return sheet;
    }

    static std::vector<int> Heard(const GameEntity& listener) {
        std::vector<int> ids;
        for (const LastKnown& entry : listener.hearingList().List) ids.push_back(static_cast<int>(entry.Id));
        return ids;
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    CoreTests::ManualTime time;
    Support::Physics::TestWorld physics;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation;
    Ecs::Npc::HearingGameCommand command;
    Ecs::Npc::NpcHearingStrategy strategy;
    Ecs::Npc::NpcHearingSystem hearing;
};

} // namespace SensorsTests
