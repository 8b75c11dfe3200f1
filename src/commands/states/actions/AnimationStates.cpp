/*
 * Turns a batch's animation commands into request components on the agent, then polls until the
 * work is over. Two signals can end a state: the agent's AnimationState, which most of these
 * states set to Running and then watch, and the agent's pause, measured against the injected
 * clock. A state that puts a pause, a long animation or a clip loop on the agent takes it off
 * again in Exit, so the next state doesn't inherit it. The long work state also reports progress
 * and brings in the command's listener. Its failures travel through the command's status, which
 * UntilComplete sets and Exit reads.
 */
#include "commands/states/actions/AnimationStates.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/DefaultPause.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/Time.h"

#include <memory>

namespace Ecs::Humans::States {

namespace {

using Enums::EStateStatus;
using Rules = HumanStateRules;
using Support = ActionStateSupport;

// Only Success counts: an agent without the component, or one whose animation stopped with another
// status, has not ended by this test. AnimationHumanState still gets past such a case through its
// pause.
bool AnimationEnded(const GameEntity& agent) {
    return agent.hasAnimationState() && agent.animationState().Status == EStateStatus::Success;
}

// Done once the agent has no animation running, whoever ended it.
bool AnimationStopped(const GameEntity& agent) {
    return !agent.hasAnimationState() || agent.animationState().Status != EStateStatus::Running;
}

// An agent without a MovementDesire counts as not pushing.
bool JoystickPushed(const GameEntity& agent) { return agent.hasMovementDesire() && agent.movementDesire().NotZero(); }

// The pointer is borrowed from the command's component, so use it within the call and don't keep
// it. Null covers both a missing component and one that holds nothing.
IAnimationStateListener* ListenerOf(const CommandEntity& command) {
    return command.hasAnimationListener() ? command.animationListener().Value.get() : nullptr;
}

} // namespace

// --- Short animations ---

void AnimationHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // Overwrites the status left by the previous animation; a leftover Success would complete this
    // state on its first check.
    agent.ReplaceAnimationState(EStateStatus::Running);
    if (command.hasAnimation()) agent.ReplaceAnimation(command.animation().Action);
    Rules::AddPause(agent, Limit, _time);
}

// Whichever comes first: an animation reported done after 0.2 s ends the state then, one never
// reported ends it with the pause at 0.5 s.
bool AnimationHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    return AnimationEnded(agent) || Rules::IsPauseComplete(agent, _time);
}

// When the animation ends first the pause is still on the agent, and a later state that reads the
// agent's pause would take it for its own.
void AnimationHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

void AnimationNoPauseHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasAnimation()) agent.ReplaceAnimation(command.animation().Action);
    agent.ReplaceAnimationState(EStateStatus::Running);
}

bool AnimationNoPauseHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return AnimationEnded(agent); }

// --- Long work ---

void AnimationLongHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasAnimationLong()) agent.ReplaceAnimationLong(command.animationLong().Action);
    if (IAnimationStateListener* listener = ListenerOf(command)) {
        // The listener starts the work pause.
        listener->Enter(agent, command);
    } else {
        // UntilComplete reads the pause from the agent, whichever side has set it.
        _pause.CalculatePause(agent, command);
    }
}

// Compares squared lengths. With an action radius of 1.0 the reach is 1.25, squared 1.5625: an
// agent 1.2 away (1.44) is still at work, one 1.3 away (1.69) has moved. If either position is
// missing, the joystick alone decides.
bool AnimationLongHumanState::HasMoved(const GameEntity& agent, const CommandEntity& command,
                                       const ActionsEntity* action) const {
    float reach = Reach;
    if (action != nullptr && action->hasActionRadius()) reach += action->actionRadius().Value;
    if (command.hasPosition() && agent.hasPosition() &&
        (agent.position().Vector - command.position().Vector).SqrMagnitude() > reach * reach) {
        return true;
    }
    return JoystickPushed(agent);
}

// A command without a Flag, or a rotation missing on either side, never counts as turned. An angle
// exactly at the threshold still passes.
bool AnimationLongHumanState::HasTurned(const GameEntity& agent, const CommandEntity& command) const {
    if (!command.hasFlag() || !command.hasRotation() || !agent.hasRotation()) return false;
    return Rules::AngleBetween(agent.rotation().Angle, command.rotation().Angle) > _settings.RotateIgnoreRadius;
}

bool AnimationLongHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    // A failed or superseded work moves its progress no further: the action keeps what it reached.
    if (!Rules::IsRunning(command)) return true;
    ActionsEntity* action = Support::ActionOf(_actions, command);
    // A command without the Boolean may not move.
    const bool mayMove = command.hasBoolean() && command.boolean().Value;
    if (!mayMove && (HasMoved(agent, command, action) || HasTurned(agent, command))) {
        // Returning true ends the state before any progress is written, so both Signals keep the
        // previous step's value. Exit then sees the failure.
        Rules::Fail(command);
        return true;
    }
    // Added only when absent, so a price the action already carries is kept.
    if (action != nullptr && !action->hasDurationPrice()) action->AddDurationPrice(1.0);

    const bool complete = Rules::IsPauseComplete(agent, _time);
    // Without a pause there is nothing left to wait for: the work is as far as it goes.
    const double progress = agent.hasPause() ? agent.pause().EstimatePercentage(Rules::Now(_time)) : 1.0;
    // Goes out before the listener is asked, so a listener that reads the Signal finds this step's
    // value.
    command.ReplaceSignal(progress);
    if (action != nullptr) action->ReplaceSignal(progress);

    if (IAnimationStateListener* listener = ListenerOf(command)) {
        // The listener has the last word: it can hold the state past the end of the pause or
        // finish it early.
        return listener->UntilComplete(agent, command, complete, progress);
    }
    return complete;
}

void AnimationLongHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    Rules::RemovePause(agent);
    if (agent.hasAnimationLong()) agent.RemoveAnimationLong();
    // Read before the listener runs, so the weapon decision below rests on the status the work
    // ended with, whatever the listener does to the command.
    const bool failed = Rules::IsFailed(command);
    if (IAnimationStateListener* listener = ListenerOf(command)) listener->Exit(agent, command, !failed);
    if (failed && agent.hasChangedToolToWeapon()) GiveWeaponBack(agent);
}

void AnimationLongHumanState::GiveWeaponBack(GameEntity& agent) {
    if (agent.hasLastWeapon()) {
        const Zelk::Storekeeper::ItemInstanceId last = agent.lastWeapon().Id;
        agent.ReplaceActivateWeapon(last.Id, last.Target, agent.lastWeapon().Type);
        // Removed only after the request is written, because the weapon type is read from this
        // component.
        agent.RemoveLastWeapon();
    }
    // Copied out first, since the switch may remove the component it comes from.
    const Shared::EWeaponType type = agent.changedToolToWeapon().Type;
    _weapons.SwitchToOther(agent, type);
    // The switch may have taken the mark already.
    if (agent.hasChangedToolToWeapon()) agent.RemoveChangedToolToWeapon();
}

void AnimationLongPlainHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasAnimationLong()) agent.ReplaceAnimationLong(command.animationLong().Action);
    _pause.CalculatePause(agent, command);
}

bool AnimationLongPlainHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    // Unlike the long work state, this one doesn't compare positions or angles; only the joystick
    // interrupts it.
    if (JoystickPushed(agent)) {
        Rules::Fail(command);
        return true;
    }
    return Rules::IsPauseComplete(agent, _time);
}

void AnimationLongPlainHumanState::Exit(GameEntity& agent, CommandEntity&) {
    Rules::RemovePause(agent);
    if (agent.hasAnimationLong()) agent.RemoveAnimationLong();
}

// --- Scripted ---

void PlayLongAnimationHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasAnimationLong()) agent.ReplaceAnimationLong(command.animationLong().Action);
    agent.ReplaceAnimationState(EStateStatus::Running);
}

// Any status but Running lets the batch go on, so an animation that fails doesn't hold it.
bool PlayLongAnimationHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return AnimationStopped(agent); }

void PlayLongAnimationHumanState::Exit(GameEntity& agent, CommandEntity&) {
    if (agent.hasAnimationLong()) agent.RemoveAnimationLong();
}

void PlayLoopedAnimationHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasAnimationClipLoop()) {
        agent.ReplaceAnimationClipLoop(command.animationClipLoop().Enter, command.animationClipLoop().Loop);
    }
    agent.ReplaceAnimationState(EStateStatus::Running);
}

bool PlayLoopedAnimationHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return AnimationStopped(agent); }

void PlayLoopedAnimationHumanState::Exit(GameEntity& agent, CommandEntity&) {
    if (agent.hasAnimationClipLoop()) agent.RemoveAnimationClipLoop();
}

// Enter requests nothing, so an agent with no running animation passes at the first check.
bool WaitAnimationHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return AnimationStopped(agent); }

} // namespace Ecs::Humans::States
