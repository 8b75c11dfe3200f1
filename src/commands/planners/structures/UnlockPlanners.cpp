#include "commands/planners/structures/UnlockPlanners.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Sound::EActionSoundName;
using ::Plan::EActionType;
using namespace StructureWork;

constexpr float UnlockSoundDelay = 0.5f;

} // namespace

UnlockPlanner::UnlockPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener)
    : AStructurePlanner(builder, "UnlockPlanner",
                        {EActionType::LockpickDoor, EActionType::Breaking, EActionType::RemovePile,
                         EActionType::RemovePlanks, EActionType::CutWire, EActionType::BreakingDoorByCrowbar,
                         EActionType::BreakingDoorByPickaxe, EActionType::UnblockByCrowbar,
                         EActionType::UnblockByPickaxe, EActionType::UnblockByPicklock,
                         EActionType::UnblockByWirecutter, EActionType::UnblockByAxe, EActionType::GatherScrapMetal,
                         EActionType::BreakingGateByCrowbar}),
      _listener(listener) {}

void UnlockPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::Unlock, UnlockSoundDelay);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

UnlockWithToolPlanner::UnlockWithToolPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener)
    : AStructurePlanner(builder, "UnlockWithToolPlanner", {EActionType::RemoveBarricadeBySpade}), _listener(listener) {}

void UnlockWithToolPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddVisualDisarm(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::UnlockWithTool, UnlockSoundDelay);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    AddVisualArm(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

UnlockWithoutToolPlanner::UnlockWithoutToolPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener)
    : AStructurePlanner(builder, "UnlockWithoutToolPlanner",
                        {EActionType::KickDoor, EActionType::RemovePileHand, EActionType::RemovePlanksHand,
                         EActionType::DisableTrap}),
      _listener(listener) {}

void UnlockWithoutToolPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::UnlockWithoutTool, UnlockSoundDelay);
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

OpenStashPlanner::OpenStashPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener)
    : AStructurePlanner(builder, "OpenStashPlanner", {EActionType::Stash}), _listener(listener) {}

void OpenStashPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::UnlockWithoutTool, UnlockSoundDelay);
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddCompleteAction(action);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

OpenDoorPlanner::OpenDoorPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener)
    : AStructurePlanner(builder, "OpenDoorPlanner", {EActionType::DoorOpening}), _listener(listener) {}

void OpenDoorPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddCompleteAction(action);
    _builder.AddActionSound(action, EActionSoundName::UnlockWithoutTool);
    AddActionCount(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

} // namespace Ecs::Handlers
