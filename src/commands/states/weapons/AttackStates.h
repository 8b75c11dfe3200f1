#pragma once

// The states of an attack batch around the weapon: the attack itself, its check, the stance, the
// switch to the next target and the reset of an NPC's executable mark.

#include "commands/IHumanState.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Humans::States {

using HumanStateInterfaces = Platform::Di::Interfaces<IHumanState>;

// Runs the attack clip through the command's listener (or waits out the state's own ten seconds),
// closing in on the target and turning towards it meanwhile. A vanished target fails it.
class AttackHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    // Without a listener the attack may last this long.
    static constexpr float OwnPause = 10.0f;
    // A pause this long is the state's own limit, not a listener's.
    static constexpr float OwnPauseEnd = 9.95f;
    // Facing within this many degrees of the target needs no turn.
    static constexpr float TurnThreshold = 3.0f;

    AttackHumanState(GameContext& game, Platform::Engine::ITime& time) : _game(game), _time(time) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::Attack; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    static void CloseIn(GameEntity& agent, const GameEntity& target);
    static void TurnTowards(GameEntity& agent, const GameEntity& target);

    GameContext& _game;
    Platform::Engine::ITime& _time;
};

// Stands the agent up after the attack.
class AttackStandUpHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::AttackStandUp; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Crouches or stands up as the command's Boolean says.
class SwitchCrouchHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SwitchCrouch; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Fails when the creature to attack is gone.
class CheckAttackHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    explicit CheckAttackHumanState(GameContext& game) : _game(game) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckAttack; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    GameContext& _game;
};

// Makes the next of the targets in reach the attack target, going round to the first after the
// last; a current target that is not among them stays.
class SwitchTargetHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SwitchTarget; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Gives the agent's sheet back the executable mark of its NPC kind.
class ResetNpcExecutableHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    ResetNpcExecutableHumanState(const Npc::NpcDatabase& npcs, UmpireContext& umpire) : _npcs(npcs), _umpire(umpire) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::ResetNpcExecutable; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    const Npc::NpcDatabase& _npcs;
    UmpireContext& _umpire;
};

} // namespace Ecs::Humans::States
