/*
 * Moves a creature by writing a destination on its entity and watching the reached and interrupted
 * flags. Enter sets the goal, UntilComplete tests it and returns true when the state is over, and
 * Exit tidies up, mostly after a failure. Walks to a point aim once; follow, pursue and waypoint
 * look their target up at each test and aim again as it moves. The command's status carries
 * failure from one step to the next, and its position can hold the last point aimed at.
 */
#include "commands/states/MovementStates.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/states/HumanStateRules.h"
#include "core/math/Vector3Extension.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/physics/LayerTable.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "world/structures/creatures/Doors.h"

#include <cmath>

namespace Ecs::Humans::States {

using Games::GameContextExtensions;
using Platform::Vector2;
using Platform::Vector3;
using Rules = HumanStateRules;

namespace {

float DistanceBetween(const Vector3& a, const Vector3& b) { return Zelk::Extensions::Vector3Extension::Distance(a, b); }

// Found by id at each call and not kept between calls, so a target that has gone shows up as null.
GameEntity* TargetOf(GameContext& game, const CommandEntity& command) {
    return command.hasTarget() ? GetEntityWithId(game, command.target().Id) : nullptr;
}

// Says only that the walk is over; whether it went well is decided in Exit.
bool WalkEnded(const GameEntity& agent) { return agent.isDestinationReached() || agent.isMovementInterrupted(); }

// Flags left by an earlier walk, such as the interruption StopWalk sets, would make WalkEnded true
// on the first test.
void StartWalk(GameEntity& agent, const Vector3& destination) {
    agent.isDestinationReached(false);
    agent.isMovementInterrupted(false);
    agent.ReplaceDestination(destination);
}

// The walk to a point ends well only when it arrived and nothing stopped it.
void EndWalk(GameEntity& agent, CommandEntity& command) {
    // An agent that arrived but was also interrupted counts as failed.
    if (!Rules::IsFailed(command) && agent.isDestinationReached() && !agent.isMovementInterrupted()) return;
    Rules::Fail(command);
    Rules::StopWalk(agent);
}

void ReleaseAndStand(GameEntity& agent) {
    if (agent.hasPath()) GameContextExtensions::ReleasePath(agent, false);
    agent.ReplaceMovementDesire(Vector2{});
}

} // namespace

// --- Goto ---

void GotoHumanState::Enter(GameEntity& agent, CommandEntity& command) { StartWalk(agent, command.position().Vector); }

bool GotoHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return WalkEnded(agent); }

void GotoHumanState::Exit(GameEntity& agent, CommandEntity& command) { EndWalk(agent, command); }

// --- GotoExit ---

// The listener hears the walk's start and end as well as its completion test: the go-to-exit
// button's listener turns the button orange on the way out and back when the walk ends.
void GotoExitHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // The walk is set up first, so the listener's Enter sees the agent with its new destination.
    StartWalk(agent, command.position().Vector);
    if (command.hasStateListener() && command.stateListener().Value)
        command.stateListener().Value->Enter(agent, command);
}

bool GotoExitHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    const bool done = WalkEnded(agent);
    if (command.hasStateListener() && command.stateListener().Value) {
        // The listener receives the walk's own result and its answer replaces it, so it can
        // prolong the state or end it early.
        return command.stateListener().Value->UntilComplete(agent, command, done);
    }
    return done;
}

void GotoExitHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    // This must run before the listener is told: it may set the Failure status from which the
    // success argument below is worked out.
    EndWalk(agent, command);
    if (command.hasStateListener() && command.stateListener().Value) {
        command.stateListener().Value->Exit(agent, command,
                                            command.stateStatus().Value != Enums::EStateStatus::Failure);
    }
}

// --- Follow ---

bool FollowHumanState::IsReachable(const GameEntity& agent, const GameEntity& target) {
    return _navigation.AreDestinationReachable(_active.Service(), agent.position().Vector, target.position().Vector);
}

// A random value of 0.25 has the root 0.5, which puts the radius halfway between 1 and Distance.
// The point keeps the target's height.
void FollowHumanState::ChooseFollowPoint(GameEntity& agent, CommandEntity& command, const GameEntity& target) {
    // Uniform over the ring between 1 and Distance around the target.
    const float radius = 1.0f + (Distance - 1.0f) * std::sqrt(_random.Value());
    const float angle = 2.0f * Platform::Mathf::Pi * _random.Value();
    const Vector3 point = target.position().Vector + Vector3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    agent.ReplaceDestination(point);
    // Kept on the command so that UntilComplete can tell how far the target has since moved from
    // it.
    command.ReplacePosition(point);
}

void FollowHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    GameEntity* target = TargetOf(_game, command);
    if (target == nullptr) {
        Rules::Fail(command);
        return;
    }
    agent.isMovementInterrupted(false);
    if (DistanceBetween(agent.position().Vector, target->position().Vector) > Distance) {
        ChooseFollowPoint(agent, command, *target);
    } else {
        // Already close enough: no point is chosen and none is written to the command.
        agent.isDestinationReached(true);
    }
}

bool FollowHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    GameEntity* target = TargetOf(_game, command);
    if (agent.isMovementInterrupted() || target == nullptr || !IsReachable(agent, *target)) {
        Rules::Fail(command);
        return true;
    }
    const Vector3& targetAt = target->position().Vector;
    // Once the command has a position, each way through this block returns false, so following
    // lasts until one of the checks above fails it.
    if (command.hasPosition()) {
        // Measured from the target to the chosen point, not to the agent; otherwise an agent still
        // far off would draw a new random point at every test.
        if (DistanceBetween(targetAt, command.position().Vector) > Distance) {
            ChooseFollowPoint(agent, command, *target);
            return false;
        }
        // Within half a unit of the point the agent stands and waits, but the state goes on.
        if (DistanceBetween(agent.position().Vector, command.position().Vector) <= 0.5f) ReleaseAndStand(agent);
        return false;
    }
    if (DistanceBetween(agent.position().Vector, targetAt) <= Distance) {
        if (agent.hasPath()) ReleaseAndStand(agent);
        return true;
    }
    ChooseFollowPoint(agent, command, *target);
    return false;
}

void FollowHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) Rules::StopWalk(agent);
}

// --- Pursue ---

PursueHumanState::PursueHumanState(const PursueHumanStateNeeds& needs)
    : Keeps(needs), _sight(needs._physics, needs._layers) {}

// The offset grows with the weapon's reach: a range of 2, a multiplier of 0.8 and a factor of 1
// give -1.6.
Vector3 PursueHumanState::PursuitPoint(const GameEntity& agent, const GameEntity& target, float factor) {
    const auto& weapon = agent.weaponParameters();
    return Zelk::Extensions::Vector3Extension::GetPositionWithOffset(
        agent.position().Vector, target.position().Vector, -weapon.AttackRange * weapon.PursueMultiplier * factor);
}

// Having a ranged weapon is not enough; one with a weapon error is no reason to switch.
bool PursueHumanState::HasUsableRangedWeapon(const GameEntity& agent) {
    const ItemsEntity* ranged = _equipment.GetEquippedWeapon(agent.id().Value, Shared::EWeaponType::Ranged);
    return ranged != nullptr && Ecs::Storekeeper::ItemsContextExtension::CheckWeaponError(*ranged) ==
                                    ::Storekeeper::Weapons::EWeaponErrorState::None;
}

void PursueHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (TargetOf(_game, command) == nullptr) {
        Rules::Fail(command);
        return;
    }
    agent.isMovementInterrupted(false);
    // Marked as reached so that the keep-course shortcut in UntilComplete does not apply at the
    // first test and a destination gets set.
    agent.isDestinationReached(true);
}

bool PursueHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    GameEntity* target = TargetOf(_game, command);
    if (agent.isMovementInterrupted() || target == nullptr) {
        Rules::Fail(command);
        return true;
    }
    const float range = agent.weaponParameters().AttackRange;
    const Vector3& targetAt = target->position().Vector;
    const float distance = DistanceBetween(agent.position().Vector, targetAt);
    // Range alone does not end the pursuit: a target close by but out of sight is still
    // approached. This comes before the reachability test, so a target that can be seen and hit
    // succeeds even where no path leads to it.
    if (distance <= range + RangeTolerance && GameContextExtensions::IsVisible(_sight, agent, *target)) {
        if (agent.hasPath()) GameContextExtensions::StopMovement(agent, false);
        return true;
    }
    if (!_navigation.AreDestinationReachable(_active.Service(), agent.position().Vector, targetAt)) {
        Rules::Fail(command);
        return true;
    }
    // Applies only to a command that has a position. The new point replaces the old one, so the
    // next comparison starts from it.
    if (command.hasPosition() && DistanceBetween(targetAt, command.position().Vector) > range) {
        const Vector3 point = PursuitPoint(agent, *target, 1.0f);
        agent.ReplaceDestination(point);
        command.ReplacePosition(point);
        return false;
    }
    const bool holdsRanged = agent.hasWeaponActive() && agent.weaponActive().Type == Shared::EWeaponType::Ranged;
    // A non-player beyond its reach changes to a usable ranged weapon instead of walking on. The
    // command is failed as well, which makes Exit stop the walk.
    if (!agent.isPlayer() && distance > range && !holdsRanged && HasUsableRangedWeapon(agent)) {
        _weapons.SwitchToOther(agent, Shared::EWeaponType::Ranged);
        Rules::Fail(command);
        return false;
    }
    // An agent that is near, roughly facing its target and still under way keeps its destination
    // instead of getting a new one at each test.
    if (GameContextExtensions::LookAtAngleDifference(agent, *target) <= KeepCourseAngle &&
        distance <= KeepCourseDistance && !agent.isDestinationReached()) {
        return false;
    }
    // A target with no movement desire at all counts as moving; only a desire of exactly zero
    // counts as standing.
    const bool isMoving = !target->hasMovementDesire() || target->movementDesire().Direction != Vector2{};
    agent.ReplaceDestination(PursuitPoint(agent, *target, isMoving ? MovingTargetFactor : 1.0f));
    return false;
}

void PursueHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) Rules::StopWalk(agent);
}

// --- Waypoint ---

namespace {

Vector3 ApproachPoint(const GameEntity& agent, const GameEntity& target) {
    return Zelk::Extensions::Vector3Extension::GetPositionWithOffset(agent.position().Vector, target.position().Vector,
                                                                     -WaypointHumanState::ApproachOffset);
}

} // namespace

void WaypointHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    agent.isMovementInterrupted(false);
    GameEntity* target = TargetOf(_game, command);
    if (target == nullptr) {
        Rules::Fail(command);
        return;
    }
    const Vector3 point = ApproachPoint(agent, *target);
    agent.ReplaceDestination(point);
    // UntilComplete reads this position without testing for it, so it has to be written here.
    command.ReplacePosition(point);
}

bool WaypointHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    // Unlike in the follow and pursue states, an interruption ends this one without failing the
    // command.
    if (agent.isMovementInterrupted()) return true;
    GameEntity* target = TargetOf(_game, command);
    if (target == nullptr) {
        Rules::Fail(command);
        return true;
    }
    const Vector3& targetAt = target->position().Vector;
    // Distances are squared here: 2 stands for about 1.41 units. The command holds the approach
    // point, not the target's own place, so the approach offset is part of what is measured.
    if (Zelk::Extensions::Vector3Extension::SqrDistance(targetAt, command.position().Vector) > 2.0f) {
        const Vector3 point = ApproachPoint(agent, *target);
        agent.ReplaceDestination(point);
        command.ReplacePosition(point);
        return false;
    }
    if (Zelk::Extensions::Vector3Extension::SqrDistance(agent.position().Vector, targetAt) < 1.0f) return true;
    // Arrived at the approach point but still a unit or more from the target: a fresh point is
    // worked out from where the agent now stands.
    if (!agent.isDestinationReached()) return false;
    agent.ReplaceDestination(ApproachPoint(agent, *target));
    return false;
}

void WaypointHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command) && agent.isMovementInterrupted()) Rules::StopWalk(agent);
}

// --- WalkTrough ---

void WalkTroughHumanState::SetPassageBlock(const CommandEntity& command, bool isEnabled) {
    // Input is switched before any early return, so it is turned off and on again even when the
    // passage can't be found.
    _input.IsEnabled(isEnabled);
    // A passage gone meanwhile has no cut left to switch; the walk itself goes on.
    const ActionsEntity* action = command.hasTarget() ? GetEntityWithId(_actions, command.target().Id) : nullptr;
    if (action == nullptr || !action->hasActionTarget()) return;
    // The command's target is an action, and the action's own target is the passage, hence two
    // lookups.
    const StructureEntity* passage = GetEntityWithId(_structures, action->actionTarget().Id);
    if (passage == nullptr || !passage->hasBehaviour()) return;
    if (auto* cut = dynamic_cast<Structures::ICutBehaviour*>(passage->behaviour().Component.Get())) {
        cut->SetCut(isEnabled);
    }
}

void WalkTroughHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    agent.isMovementInterrupted(false);
    SetPassageBlock(command, false);
    // The offset is used as the destination itself; nothing is added to it.
    agent.ReplaceDestination(command.offset().Vector);
}

bool WalkTroughHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return WalkEnded(agent); }

void WalkTroughHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    // Runs before the outcome is looked at, so a failed walk gives input back too.
    SetPassageBlock(command, true);
    if (Rules::IsFailed(command) || (agent.isDestinationReached() && agent.isMovementInterrupted())) {
        Rules::StopWalk(agent);
    }
}

} // namespace Ecs::Humans::States
