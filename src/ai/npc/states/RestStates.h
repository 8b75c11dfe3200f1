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

// Asleep where it spawned: settled into its long animation, blind, without push force, its health
// bar hidden and safe from executions.
class SleepingState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    SleepingState(WorldCanvasContext& worldCanvas, Games::ILongAnimationsDatabase& animations, UmpireContext& umpire)
        : _worldCanvas(worldCanvas), _animations(animations), _umpire(umpire) {}

    EFsmState StateId() const override { return EFsmState::Sleeping; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    WorldCanvasContext& _worldCanvas;
    Games::ILongAnimationsDatabase& _animations;
    UmpireContext& _umpire;
};

// Getting up: the end clip of the spawn point's long animation, then the push force back.
class WakingUpState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* Clip = "WakingUp";
    static constexpr const char* Stop = "Stop";

    WakingUpState(Games::ILongAnimationsDatabase& animations, const Npc::NpcDatabase& database,
                  StructureContext& structures, Platform::Engine::ITime& time)
        : _animations(animations), _database(database), _structures(structures), _time(time) {}

    EFsmState StateId() const override { return EFsmState::WakingUp; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    Games::ILongAnimationsDatabase& _animations;
    const Npc::NpcDatabase& _database;
    StructureContext& _structures;
    Platform::Engine::ITime& _time;
};

// Held captive: out of every team's reach, without senses, commands or its human state machine,
// standing on its captor's holding place. Leaving the state undoes none of it.
class ImmobilizedState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    ImmobilizedState(CommandContext& commands, StructureContext& structures)
        : _commands(commands), _structures(structures) {}

    EFsmState StateId() const override { return EFsmState::Immobilized; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}

private:
    CommandContext& _commands;
    StructureContext& _structures;
};

// Death: the death clip, senses and spawn point given up (but by the player's team), every command
// dropped, the ragdoll thrown away from the killer, and the brain switched off for good.
class DeadState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* Clip = "Death";

    DeadState(Games::IAnimationsDatabase& animations, CommandContext& commands, StructureContext& structures,
              GameContext& game, UmpireContext& umpire, Platform::Engine::ITime& time)
        : _animations(animations), _commands(commands), _structures(structures), _game(game), _umpire(umpire),
          _time(time) {}

    EFsmState StateId() const override { return EFsmState::Dead; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}

private:
    Games::IAnimationsDatabase& _animations;
    CommandContext& _commands;
    StructureContext& _structures;
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

} // namespace Ecs::Fsm
