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

// What AttackHumanState keeps.
struct AttackHumanStateNeeds {
    GameContext& _game;
    Platform::Engine::ITime& _time;
};

// Runs the attack clip through the command's listener (or waits out the state's own ten seconds),
// closing in on the target and turning towards it meanwhile. A vanished target fails it.
class AttackHumanState final : public IHumanState, private Platform::Di::Keeps<AttackHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    // Without a listener the attack may last this long.
    static constexpr float OwnPause = 10.0f;
    // A pause this long is the state's own limit, not a listener's.
    static constexpr float OwnPauseEnd = 9.95f;
    // Facing within this many degrees of the target needs no turn.
    static constexpr float TurnThreshold = 3.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Attack; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    static void CloseIn(GameEntity& agent, const GameEntity& target);
    static void TurnTowards(GameEntity& agent, const GameEntity& target);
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

// What CheckAttackHumanState keeps.
struct CheckAttackHumanStateNeeds {
    GameContext& _game;
};

// Fails when the creature to attack is gone.
class CheckAttackHumanState final : public IHumanState, private Platform::Di::Keeps<CheckAttackHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckAttack; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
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

// What ResetNpcExecutableHumanState keeps.
struct ResetNpcExecutableHumanStateNeeds {
    const Npc::NpcDatabase& _npcs;
    UmpireContext& _umpire;
};

// Gives the agent's sheet back the executable mark of its NPC kind.
class ResetNpcExecutableHumanState final : public IHumanState,
                                           private Platform::Di::Keeps<ResetNpcExecutableHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ResetNpcExecutable; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
