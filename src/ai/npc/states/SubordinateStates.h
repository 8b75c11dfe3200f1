#pragma once

// The follower's states: staying beside its senior, chasing the senior's enemies, fighting on a
// leash around it, running for the nearest exit, and going home to the base for good.

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}
namespace Ecs::Structures {
class OptimalExitFinder;
}

namespace Ecs::Fsm {

// What SubordinateIdleState keeps.
struct SubordinateIdleStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Platform::IRandom& _random;
    Platform::Engine::ITime& _time;
};

// Beside the senior, on the follower's own side: a new spot at most once a second, whenever the
// senior has moved a unit or the cooldown has passed; a standing follower ignores spots under a
// unit away.
class SubordinateIdleState final : public IFsmState, private Platform::Di::Keeps<SubordinateIdleStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::SubordinateIdle; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What SubordinatePursueTargetState keeps.
struct SubordinatePursueTargetStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Platform::Engine::ITime& _time;
};

// The chase of the senior's enemies: its own target while still one, the creature the senior has
// just struck, or one attacking the senior; re-planned on arrival and every Pause seconds.
class SubordinatePursueTargetState final : public IFsmState,
                                           private Platform::Di::Keeps<SubordinatePursueTargetStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The creature pursuit's own timer, kept over exit.
    static constexpr std::int32_t PauseId = 100;

    explicit SubordinatePursueTargetState(const SubordinatePursueTargetStateNeeds& needs);

    EFsmState StateId() const override { return EFsmState::SubordinatePursue; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

    GameEntity* FindTarget(const FsmEntity& fsm, const GameEntity& agent);

private:
    void Step(const FsmEntity& fsm, GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _vigilant;
    std::vector<GameEntity*> _buffer;
};

// What SubordinateAggressiveState keeps.
struct SubordinateAggressiveStateNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    CommandContext& _commands;
};

// The fight on a leash: within its fight distance of the senior the follower attacks its target,
// or the first hostile creature; beyond it it lets go.
class SubordinateAggressiveState final : public IFsmState,
                                         private Platform::Di::Keeps<SubordinateAggressiveStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    explicit SubordinateAggressiveState(const SubordinateAggressiveStateNeeds& needs);

    EFsmState StateId() const override { return EFsmState::SubordinateAggressive; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}

private:
    void PursueTarget(GameEntity& agent, const GameEntity& target);

    Platform::Ecs::Group<GameEntity>& _hostile;
    std::vector<GameEntity*> _buffer;
};

// What SubordinateRetreatState keeps.
struct SubordinateRetreatStateNeeds {
    Structures::OptimalExitFinder& _exits;
    Platform::Engine::ITime& _time;
};

// The run for the nearest exit (the origin in a location without one).
class SubordinateRetreatState final : public IFsmState, private Platform::Di::Keeps<SubordinateRetreatStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::SubordinateRetreat; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What SubordinateInactiveState keeps.
struct SubordinateInactiveStateNeeds {
    Npc::NpcContextProvider& _records;
    GameContext& _game;
    Npc::PetAnalytics& _analytics;
};

// Home to the base for good: the record stays at the base, the player says so, and the follower
// leaves its senior and the location's view.
class SubordinateInactiveState final : public IFsmState, private Platform::Di::Keeps<SubordinateInactiveStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* ReturnedMessage = "Message.DogReturnedToBase";
    static constexpr float ReturnedMessageDuration = 2.0f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::SubordinateInactive; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What SubordinateInactiveInMutantAttackState keeps.
struct SubordinateInactiveInMutantAttackStateNeeds {
    Npc::NpcContextProvider& _records;
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// Out of a mutant attack on the base: home as dead, no bar, out of the fight and unselectable.
class SubordinateInactiveInMutantAttackState final
    : public IFsmState,
      private Platform::Di::Keeps<SubordinateInactiveInMutantAttackStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::SubordinateInactiveInMutantAttack; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

} // namespace Ecs::Fsm
