/*
 * Plans the moves of an agent: switching target, pursuing, following, walking to a spot, the pet's
 * mark, waiting at an action and passing into a room. Accepts picks the planner by action type,
 * and for a Goto also by whether a state machine runs the owner, so exactly one of the two walk
 * planners takes it. Plan then opens a batch, adds the steps in the order they are to happen and
 * calls Finish; the target switch is a lone command without it. Planners that walk up to an action
 * throw when none is given.
 */
#include "commands/planners/interaction/MovementPlanners.h"

#include "commands/planners/CommandBuilder.h"
#include "commands/planners/interaction/PlannerSupport.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Random.h"

#include <cmath>
#include <numbers>

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanAnimatorAction;
using Ecs::Humans::Enums::EHumanState;
using PlannerSupport::AngleOf;
using PlannerSupport::InterruptibleAs;
using PlannerSupport::IsRequestFor;
using PlannerSupport::RequireAction;

// Whether the request's owner is a creature its own state machine runs.
bool OwnerHasFsm(GameContext& game, const CommandEntity& request) {
    const GameEntity* owner = GetEntityWithId(game, request.owner().Id);
    // An owner that cannot be found counts as having no state machine, so its Goto falls to
    // GotoPlanner.
    return owner != nullptr && owner->isFsm();
}

} // namespace

bool SwitchTargetPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::SwitchTarget);
}

void SwitchTargetPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    _builder.CreateCommand(request, EHumanState::SwitchTarget);
}

bool PursuePlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::Pursue); }

void PursuePlanner::Plan(CommandEntity& request, ActionsEntity* action) {
    // Interruptible only when an action is given and is itself interruptible; without an action
    // the pursuit is not.
    _builder.CreateBatch(request, EHumanState::Pursue, InterruptibleAs(action)).AddTarget(request.target().Id);
    _builder.Finish();
}

bool NpcGotoPlanner::Accepts(CommandEntity& request) {
    // The type is tested first, so the owner is looked up for Goto requests only.
    return IsRequestFor(request, ::Plan::EActionType::Goto) && OwnerHasFsm(_game, request);
}

void NpcGotoPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // Always uninterruptible, and the returned walk and turn are dropped because no destination is
    // marked.
    _builder.GoToPositionAndRotation(request, false);
    _builder.Finish();
}

bool GotoPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::Goto) && !OwnerHasFsm(_game, request);
}

void GotoPlanner::Plan(CommandEntity& request, ActionsEntity* action) {
    const auto [walk, turn] = _builder.GoToPositionAndRotation(request, InterruptibleAs(action));
    _builder.Finish();
    // The marker is placed from the planned walk and turn rather than from the request; with no
    // turn its angle is 0.
    _builder.MarkDestination(walk->position().Vector, AngleOf(turn));
}

bool PetMarkPlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::PetMark); }

void PetMarkPlanner::Plan(CommandEntity& request, ActionsEntity* action) {
    const auto [walk, turn] =
        _builder.StartWithPositionAndRotation(request, RequireAction(action, "PetMarkPlanner", request));
    // A point inside the unit circle on the ground, as a direction; the centre itself has none, and
    // then the pet steps along x rather than to a point that is not a number.
    const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root would spread points evenly over the disc, but the radius drops out when the
    // direction is brought to length one below. Only a radius of 0 matters, as it leaves no
    // direction.
    const float radius = std::sqrt(_random.Value());
    Platform::Vector3 direction{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    const float length = direction.Magnitude();
    direction = length > 0.0f ? direction * (1.0f / length) : Platform::Vector3{1.0f, 0.0f, 0.0f};
    const float distance = _random.Range(MinOffset, MaxOffset);
    // Example: angle 0 and a drawn value of 0.25 give radius 0.5 and the vector (0.5, 0, 0), which
    // becomes (1, 0, 0); a distance of 0.75 then moves the walk's end by 0.75 along x. Height is
    // unchanged, since y is 0.
    walk->ReplacePosition(walk->position().Vector + direction * distance);
    // The approach may come without a turn; the pet then eats facing as it arrived.
    if (turn != nullptr) turn->ReplaceRotation(turn->rotation().Angle + TurnAngle);
    _builder.AddCommand(EHumanState::Animation).AddAnimation(EHumanAnimatorAction::Eat);
    _builder.Finish();
}

bool WaitForUpdatePlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::WaitForUpdate);
}

void WaitForUpdatePlanner::Plan(CommandEntity& request, ActionsEntity* action) {
    _builder.StartWithPositionAndRotation(request, RequireAction(action, "WaitForUpdatePlanner", request));
    _builder.AddCommand(EHumanState::WaitForUpdate);
    _builder.Finish();
}

bool FollowPlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::Follow); }

void FollowPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    _builder.CreateBatch(request, EHumanState::Follow, false).AddTarget(request.target().Id);
    _builder.Finish();
}

bool EnterRoomPlanner::Accepts(CommandEntity& request) {
    // Three action types share this planner because a doorway and stairs are planned alike.
    return IsRequestFor(request, ::Plan::EActionType::Doorway) ||
           IsRequestFor(request, ::Plan::EActionType::WalkUpstairs) ||
           IsRequestFor(request, ::Plan::EActionType::WalkDownstairs);
}

void EnterRoomPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, "EnterRoomPlanner", request);
    const GameEntity* owner = GetEntityWithId(_game, request.owner().Id);
    if (owner == nullptr) {
        // Thrown before any batch is opened, since the distance below needs the owner's position.
        throw Platform::Exception("[EnterRoomPlanner] Creature " + request.owner().Id.ToString() + " was not found!");
    }
    const Platform::Vector3 point = action.position().Vector;
    // The comparison is strict: an agent 2.4 away skips the walk, one exactly 2.5 away still
    // walks.
    if ((owner->position().Vector - point).Magnitude() < NearDistance) {
        // With no walk, the check itself opens the batch. Either way it comes before the walk
        // through, so the order of check and passage is the same on both paths.
        _builder.CreateBatch(request, EHumanState::CheckAction, false).AddTarget(action.id().Value);
    } else {
        _builder.CreateBatch(request, EHumanState::Goto, action.isInterruptible()).AddPosition(point);
        _builder.AddCheckAction(action);
    }
    // An action without an offset gets a zero one, so the command carries an offset in both cases.
    _builder.AddCommandWithTarget(EHumanState::WalkTrough, action)
        .AddOffset(action.hasOffset() ? action.offset().Vector : Platform::Vector3{});
    _builder.AddCompleteAction(action);
    _builder.Finish();
}

} // namespace Ecs::Handlers
