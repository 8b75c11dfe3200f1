#pragma once

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Fsm {

// What ScaredState keeps.
struct ScaredStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    ::Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Platform::IRandom& _random;
    Platform::Engine::ITime& _time;
};

// Flight from the creature that frightens it: a walk away, re-planned when the creature stands
// idle, and every Pause seconds while it is fully alarmed.
class ScaredState final : public IFsmState, private Platform::Di::Keeps<ScaredStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The named pause of the re-plan.
    static constexpr std::int32_t PauseId = 120;
    // Wariness from which the creature re-plans while it still walks.
    static constexpr float Alarmed = 0.98f;
    // The half-width of the square around the creature that the second try starts from.
    static constexpr float Jitter = 2.0f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Scared; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    void RunAway(const ScaredStateSettings& settings, GameEntity& agent);
    GameEntity* FindTarget(GameEntity& agent) const;
    // The walkable point at a drawn distance along the direction.
    Platform::Vector3 Destination(const ScaredStateSettings& settings, const Platform::Vector3& from,
                                  const Platform::Vector3& direction);
};

// What TurningToEnemyState keeps.
struct TurningToEnemyStateNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    const Npc::NpcDatabase& _database;
    Platform::Engine::ITime& _time;
};

// A turn on the spot towards the heaviest seen or heard creature, over a fixed time per degree.
class TurningToEnemyState final : public IFsmState, private Platform::Di::Keeps<TurningToEnemyStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // Seconds a turn takes beyond a second per full circle.
    static constexpr float TurnExtra = 0.06f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::TurningToEnemy; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

    // The angle between two headings, in degrees, as the engine measures rotations.
    static float TurnAngle(float fromYaw, float toYaw);
};

} // namespace Ecs::Fsm
