/*
 * Builds the batches of five unlock planners from one shared Plan, with the differences held in a
 * table of rows. A row gives the planner's name, its verbs, its closing sound and one EUnlockStep;
 * Plan reads the step at fixed points to insert, leave out or reorder commands. The animation
 * listener is not in the row but comes from each planner's constructor.
 */
#include "commands/planners/structures/UnlockPlanners.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Sound::EActionSoundName;
using ::Plan::EActionType;
using StructureWork::AddActionCount;
using StructureWork::AddLongAnimation;
using StructureWork::AddVisualArm;
using StructureWork::AddVisualDisarm;
using StructureWork::Approach;
using StructureWork::Mark;
using StructureWork::WorkPosition;

// Used by the rows whose closing sound is queued before completion; the SoundWhenComplete row
// passes no delay.
constexpr float UnlockSoundDelay = 0.5f;

} // namespace

// Planners keep a reference to their row, so rows need static lifetime, while the verbs are copied
// into the planner's own vector. Each verb stands in just one of the five rows, which keeps two of
// these planners from accepting the same request.
const UnlockWork UnlockWorks::Unlock{
    "UnlockPlanner",
    {EActionType::LockpickDoor, EActionType::Breaking, EActionType::RemovePile, EActionType::RemovePlanks,
     EActionType::CutWire, EActionType::BreakingDoorByCrowbar, EActionType::BreakingDoorByPickaxe,
     EActionType::UnblockByCrowbar, EActionType::UnblockByPickaxe, EActionType::UnblockByPicklock,
     EActionType::UnblockByWirecutter, EActionType::UnblockByAxe, EActionType::GatherScrapMetal,
     EActionType::BreakingGateByCrowbar},
    EActionSoundName::Unlock,
    EUnlockStep::None};
const UnlockWork UnlockWorks::UnlockWithTool{"UnlockWithToolPlanner",
                                             {EActionType::RemoveBarricadeBySpade},
                                             EActionSoundName::UnlockWithTool,
                                             EUnlockStep::PutWeaponAway};
const UnlockWork UnlockWorks::UnlockWithoutTool{
    "UnlockWithoutToolPlanner",
    {EActionType::KickDoor, EActionType::RemovePileHand, EActionType::RemovePlanksHand, EActionType::DisableTrap},
    EActionSoundName::UnlockWithoutTool,
    EUnlockStep::None};
const UnlockWork UnlockWorks::OpenStash{
    "OpenStashPlanner", {EActionType::Stash}, EActionSoundName::UnlockWithoutTool, EUnlockStep::Open};
const UnlockWork UnlockWorks::OpenDoor{
    "OpenDoorPlanner", {EActionType::DoorOpening}, EActionSoundName::UnlockWithoutTool, EUnlockStep::SoundWhenComplete};

// Two rows traced: OpenStash gives check, GatherStart, long animation, UnlockWithoutTool sound
// delayed by 0.5, open, complete, count. OpenDoor gives check, GatherStart, long animation,
// complete, UnlockWithoutTool sound without delay, count.
void AUnlockPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    if (_work.Step == EUnlockStep::PutWeaponAway) AddVisualDisarm(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    // The true asks for the animation to resume from the action's progress, so work that was
    // broken off does not start from zero.
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    if (_work.Step == EUnlockStep::SoundWhenComplete) {
        _builder.AddCompleteAction(action);
        _builder.AddActionSound(action, _work.Sound);
    } else {
        _builder.AddActionSound(action, _work.Sound, UnlockSoundDelay);
        // Queued ahead of completion, so the stash is opened while its action is not yet complete.
        if (_work.Step == EUnlockStep::Open) _builder.AddOpen(action, WorkPosition(approach));
        _builder.AddCompleteAction(action);
    }
    AddActionCount(_builder, action);
    // Tests the same step as the disarm above; the two conditions must stay alike, or the agent
    // would end the batch without its weapon or be armed without having put it away.
    if (_work.Step == EUnlockStep::PutWeaponAway) AddVisualArm(_builder, action);
    _builder.Finish();
    Mark(_builder, approach);
}

} // namespace Ecs::Handlers
