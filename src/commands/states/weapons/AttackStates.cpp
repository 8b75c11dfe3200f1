/*
 * Carries an attack through components: the states read the agent and its target, write
 * destination, rotation, stance or attack target back, and report trouble by setting the command's
 * status to Failure. The attack itself hands its start to the listener on the command, or runs on
 * a pause of its own when there is none. Its target is looked up again at each completion test,
 * since the creature can vanish between two steps. Exit reads the status left by then, so a
 * failure has to be set before it runs.
 */
#include "commands/states/weapons/AttackStates.h"

#include "ai/npc/NpcDatabase.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/weapons/WeaponStateSupport.h"
#include "core/math/Vector3Extension.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Humans::States {

namespace {

using Enums::EStateStatus;
using Rules = HumanStateRules;
using Support = WeaponStateSupport;
using Zelk::Extensions::Vector3Extension;

IStateListener* ListenerOf(const CommandEntity& command) {
    return command.hasStateListener() ? command.stateListener().Value.get() : nullptr;
}

void Fail(CommandEntity& command) { command.ReplaceStateStatus(EStateStatus::Failure); }

} // namespace

void AttackHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (IStateListener* listener = ListenerOf(command)) {
        // The listener starts the attack and keeps the agent's timer itself.
        listener->Enter(agent, command);
        return;
    }
    Rules::AddPause(agent, OwnPause, _time);
}

bool AttackHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    const GameEntity* target = Support::FindTarget(_game, agent, command);
    if (target == nullptr) {
        // Failing before returning true matters: Exit then passes false to the listener, which
        // learns that the attack did not succeed.
        Fail(command);
        return true;
    }
    CloseIn(agent, *target);
    // A dead target is no longer turned to, yet the state goes on until the clip or the pause
    // ends.
    if (!target->isDead()) TurnTowards(agent, *target);

    // The length tells whose pause it is. The state's own 10 seconds lie above 9.95, so their end
    // completes the attack; a listener's pause of 2 seconds does not pass, and completion is left
    // to the animation and the listener.
    if (agent.hasPause() && agent.pause().Duration > OwnPauseEnd && Rules::IsPauseComplete(agent, _time)) return true;

    const bool complete = agent.hasAnimationState() && agent.animationState().Status == EStateStatus::Success;
    // The listener has the last word: it gets the animation's result as an argument and may answer
    // otherwise.
    if (IStateListener* listener = ListenerOf(command)) return listener->UntilComplete(agent, command, complete);
    return complete;
}

void AttackHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    Rules::RemovePause(agent);
    if (IStateListener* listener = ListenerOf(command)) {
        listener->Exit(agent, command, command.stateStatus().Value != EStateStatus::Failure);
    }
}

void AttackHumanState::CloseIn(GameEntity& agent, const GameEntity& target) {
    if (!agent.hasWeaponParameters() || !agent.hasPosition() || !target.hasPosition()) return;
    const Platform::Vector3& from = agent.position().Vector;
    const Platform::Vector3& to = target.position().Vector;
    const auto& weapon = agent.weaponParameters();
    // A target exactly at the range counts as reached, and the destination is then left as it was.
    // Beyond it, a range of 10 with a multiplier of 0.5 passes an offset of -5.
    if (Vector3Extension::Distance(from, to) <= weapon.AttackRange) return;
    agent.ReplaceDestination(
        Vector3Extension::GetPositionWithOffset(from, to, -weapon.AttackRange * weapon.PursueMultiplier));
}

void AttackHumanState::TurnTowards(GameEntity& agent, const GameEntity& target) {
    if (!agent.hasRotation() || !agent.hasPosition() || !target.hasPosition()) return;
    const std::optional<float> look = Support::LookYaw(agent.position().Vector, target.position().Vector);
    if (!look) return;
    const float current = agent.rotation().Angle;
    // The threshold ends the halving, which would otherwise never arrive. From 40 degrees off, the
    // steps leave 20, 10, 5 and 2.5, and at 2.5 the turning stops.
    if (Rules::AngleBetween(current, *look) < TurnThreshold) return;
    // Half the remaining turn a step: quick at first, never overshooting.
    const float yaw = Support::HalfwayYaw(current, *look);
    agent.ReplaceRotation(yaw);
    const float radians = yaw * Platform::Mathf::Deg2Rad;
    // The movement wish follows the new yaw as a flat unit vector: yaw 0 gives +Z, yaw 90 gives
    // +X.
    agent.ReplaceMovementDesireLerp({std::sin(radians), 0.0f, std::cos(radians)});
}

void AttackStandUpHumanState::Enter(GameEntity& agent, CommandEntity&) { agent.isCrouch(false); }

void SwitchCrouchHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // A command without a wish leaves the stance as it is.
    if (command.hasBoolean()) agent.isCrouch(command.boolean().Value);
}

void CheckAttackHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // The same search as in the attack's completion test, so both agree on what counts as a
    // target.
    if (Support::FindTarget(_game, agent, command) == nullptr) Fail(command);
}

void SwitchTargetHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (!agent.hasAttackTarget() || !agent.hasAttackTargetsInRadius()) Fail(command);
}

void SwitchTargetHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (command.stateStatus().Value == EStateStatus::Failure) return;
    // Asked again although Enter did so, because either component may be gone by now.
    if (!agent.hasAttackTarget() || !agent.hasAttackTargetsInRadius()) return;
    const std::vector<InstanceId>& targets = agent.attackTargetsInRadius().List;
    const auto current = std::find(targets.begin(), targets.end(), agent.attackTarget().Id);
    // This also covers an empty list, so front() below has an element to return.
    if (current == targets.end()) return;
    const auto next = std::next(current);
    // With targets 4, 7, 9, a current 7 gives 9 and a current 9 gives 4; a lone target is followed
    // by itself.
    agent.ReplaceAttackTarget(next == targets.end() ? targets.front() : *next);
}

void ResetNpcExecutableHumanState::Enter(GameEntity& agent, CommandEntity&) {
    if (!agent.hasNpc()) return;
    const bool executable = _npcs.GetNpc(agent.npc().Id).IsExecutable;
    if (UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value)) sheet->isExecutable(executable);
}

} // namespace Ecs::Humans::States
