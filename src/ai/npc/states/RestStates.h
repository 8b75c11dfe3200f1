#pragma once

#include "ai/fsm/keys/IFsmState.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}
namespace Ecs::Games {
class IAnimationsDatabase;
class ILongAnimationsDatabase;
} // namespace Ecs::Games
namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Fsm {

// The states that take a creature out of play: asleep, waking, held captive and dead. None of
// them does anything on update; the blueprint's transitions leave the first three, and the dead
// state switches its brain off.

// What SleepingState keeps.
struct SleepingStateNeeds {
    WorldCanvasContext& _worldCanvas;
    Games::ILongAnimationsDatabase& _animations;
    UmpireContext& _umpire;
};

// Asleep where it spawned: settled into its long animation, blind, without push force, its health
// bar hidden and safe from executions.
class SleepingState final : public IFsmState, private Platform::Di::Keeps<SleepingStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Sleeping; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// What WakingUpState keeps.
struct WakingUpStateNeeds {
    Games::ILongAnimationsDatabase& _animations;
    const Npc::NpcDatabase& _database;
    StructureContext& _structures;
    Platform::Engine::ITime& _time;
};

// Getting up: the end clip of the spawn point's long animation, then the push force back.
class WakingUpState final : public IFsmState, private Platform::Di::Keeps<WakingUpStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* Clip = "WakingUp";
    static constexpr const char* Stop = "Stop";

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::WakingUp; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// What ImmobilizedState keeps.
struct ImmobilizedStateNeeds {
    CommandContext& _commands;
    StructureContext& _structures;
};

// Held captive: out of every team's reach, without senses, commands or its human state machine,
// standing on its captor's holding place. Leaving the state undoes none of it.
class ImmobilizedState final : public IFsmState, private Platform::Di::Keeps<ImmobilizedStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Immobilized; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What DeadState keeps.
struct DeadStateNeeds {
    Games::IAnimationsDatabase& _animations;
    CommandContext& _commands;
    StructureContext& _structures;
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

// Death: the death clip, senses and spawn point given up (but by the player's team), every command
// dropped, the ragdoll thrown away from the killer, and the brain switched off for good.
class DeadState final : public IFsmState, private Platform::Di::Keeps<DeadStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* Clip = "Death";

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Dead; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

} // namespace Ecs::Fsm
