/*
 * Turns a request at a turret into one batch of commands, added to the builder in the order the
 * steps are meant to run. The Turret command sits in the middle, and the steps around it come in
 * pairs: weapon, EmptyWindow flag, push force, camera and hands are changed before it and changed
 * back after it. A new step that alters the agent or the turret on the way in needs its
 * counterpart on the way out.
 */
#include "commands/planners/structures/TurretPlanner.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;
using ::Plan::EActionType;
using StructureWork::AddVisualArm;
using StructureWork::AddVisualDisarm;
using StructureWork::Approach;
using StructureWork::Mark;
using StructureWork::WorkAngle;
using StructureWork::WorkPosition;

// The turret's structure is what the seat's steps act on.
CommandEntity& AddOnTurret(CommandBuilder& builder, EHumanState state, const ActionsEntity& action) {
    // The target is the id in the action's ActionTarget, not the action's own id, so the action
    // has to carry that component.
    CommandEntity& command = builder.AddCommand(state);
    command.AddTarget(action.actionTarget().Id);
    return command;
}

} // namespace

ActivateTurretPlanner::ActivateTurretPlanner(CommandBuilder& builder)
    : AStructurePlanner(builder, "ActivateTurretPlanner", {EActionType::Turret, EActionType::Repair}) {}

void ActivateTurretPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    // Runs before StartWithPositionAndRotation, so a request without an action is refused while no
    // batch is open.
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddVisualDisarm(_builder, action);
    _builder.AddCommandWithTarget(EHumanState::CheckStationBuilt, action);
    _builder.AddCommand(EHumanState::EmptyWindow).AddBoolean(true);
    _builder.AddGoToPosition(WorkPosition(approach));
    // Without a second part in the approach WorkAngle gives 0, and adding the rotation anyway
    // would turn the agent to angle 0 instead of leaving it as it stands.
    if (approach.second != nullptr) _builder.AddRotation(WorkAngle(approach));
    AddOnTurret(_builder, EHumanState::SetPushForce, action).AddBoolean(false);
    CommandEntity& camera = AddOnTurret(_builder, EHumanState::ActivateStructureCamera, action);
    camera.AddText(TurretCamera);
    camera.AddDuration(CameraDelay);
    _builder.AddCommand(EHumanState::SwitchCrouch).AddBoolean(false);
    AddOnTurret(_builder, EHumanState::ActivateStructureIkHands, action);
    _builder.AddSetRotation(0.0f);
    _builder.AddCommandWithTarget(EHumanState::Turret, action);
    _builder.AddCommand(EHumanState::EmptyWindow).AddBoolean(false);
    _builder.AddCommand(EHumanState::DeactivateStructureCamera);
    _builder.AddCommand(EHumanState::DeactivateStructureIkHands);
    AddVisualArm(_builder, action);
    AddOnTurret(_builder, EHumanState::SetPushForce, action).AddBoolean(true);
    _builder.AddActionSound(action, Ecs::Sound::EActionSoundName::Open);
    _builder.AddCompleteAction(action);
    _builder.Finish();
    // Mark has to follow Finish, and it takes the same approach that placed the walk, so the mark
    // and the work position agree.
    Mark(_builder, approach);
}

} // namespace Ecs::Handlers
