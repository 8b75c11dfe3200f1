/*
 * Turns requests for a looped animation, a long animation or building mode into a single command
 * each, in a batch of its own that cannot be interrupted. None of these planners uses the action
 * entity, so a request without a target works too.
 */
#include "commands/planners/interaction/AnimationPlanners.h"

#include "commands/planners/CommandBuilder.h"
#include "commands/planners/interaction/PlannerSupport.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanAnimatorLongAction;
using Ecs::Humans::Enums::EHumanState;
using PlannerSupport::IsRequestFor;

} // namespace

bool PlayLoopedAnimationPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::PlayLoopedAnimation);
}

void PlayLoopedAnimationPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // The clips are read from the request without a check, so whoever raises it must have added
    // them.
    const auto& clips = request.animationClipLoop();
    _builder.CreateCommand(request.owner().Id, EHumanState::PlayLoopedAnimation)
        .AddAnimationClipLoop(clips.Enter, clips.Loop);
}

bool PlayLongAnimationPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::PlayLongAnimation);
}

void PlayLongAnimationPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    _builder.CreateCommand(request.owner().Id, EHumanState::PlayLongAnimation)
        .AddAnimationLong(request.animationLong().Action);
}

bool BuildingModePlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::Building);
}

void BuildingModePlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // The animation is fixed here, whereas the long animation planner copies the one its request
    // carries.
    _builder.CreateCommand(request.owner().Id, EHumanState::BuildingMode)
        .AddAnimationLong(EHumanAnimatorLongAction::StartBuildings);
}

} // namespace Ecs::Handlers
