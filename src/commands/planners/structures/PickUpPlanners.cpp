/*
 * Plans taking things from structures: from the floor, by gathering, digging, mining or felling,
 * and from shelves, fallen enemies and loot chests. Each Plan requires an action, walks the agent
 * up to it, queues checks, animation, sounds and the taking in the order they are to happen, then
 * calls Finish and marks the approach. Gathering takes the things within the batch, while shelves,
 * enemies and chests end in opening the container and take a shorter path when it was searched
 * before. That path is chosen at planning time, not when the agent arrives.
 */
#include "commands/planners/structures/PickUpPlanners.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EGrade.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Sound::EActionSoundName;
using ::Plan::EActionType;
using StructureWork::AddActionCount;
using StructureWork::AddActionCountInScene;
using StructureWork::AddLongAnimation;
using StructureWork::AddResourceAnalytics;
using StructureWork::AddShortAnimation;
using StructureWork::AddVisualArm;
using StructureWork::AddVisualDisarm;
using StructureWork::AddWait;
using StructureWork::Approach;
using StructureWork::Mark;
using StructureWork::RequireStructure;
using StructureWork::ResourceDone;
using StructureWork::ResourceStarted;
using StructureWork::SearchedBefore;
using StructureWork::StructureOf;
using StructureWork::WorkAngle;
using StructureWork::WorkPosition;

// Handed to the inventory space check by the planners that take whatever the container holds;
// mining and felling pass their own Quantity instead.
constexpr std::int32_t AnyQuantity = -1;
// Delays the sound of the taking after a long animation; picking up with the weapon in hand plays
// its sound without it.
constexpr float PickUpSoundDelay = 0.5f;
// The pause around looking into a container. A chest opened for the first time uses LootboxDelay,
// 0.5 rather than 0.75.
constexpr float LookIntoDelay = 0.75f;
constexpr float LootboxDelay = 0.5f;
constexpr const char* ChestsEvent = "Chests";
constexpr const char* ChestTaken = "Get";

// What a pick-up does once the container is reached: take the things and count them.
void AddTake(CommandBuilder& builder, const ActionsEntity& action) {
    // Mining and felling do not come through here: they end with GatherEnd and add
    // StatisticsPickup themselves.
    builder.AddCommandWithTarget(EHumanState::PickUp, action);
    builder.AddCommandWithTarget(EHumanState::StatisticsPickup, action);
}

} // namespace

// The base class gets the planner's name and the action types it serves; what the planner keeps
// beyond the builder goes to Keeps.
PickUpWithWeaponPlanner::PickUpWithWeaponPlanner(const PickUpWithWeaponPlannerNeeds& needs, CommandBuilder& builder)
    : AStructurePlanner(builder, "PickUpWithWeaponPlanner", {EActionType::PickUpFloor}), Keeps(needs) {}

void PickUpWithWeaponPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    // Held as a pointer and not read here, only passed to the analytics at the start and at the
    // end of the batch.
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    AddResourceAnalytics(_builder, structure, ResourceStarted);
    // Both checks are queued after the walk but before the animation and the take, so they are
    // reached before any work is done.
    _builder.AddCheckAction(action);
    _builder.AddCheckInventorySpace(action, AnyQuantity);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddShortAnimation(_builder, action);
    AddTake(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::PickUpWithWeapon);
    // The container is cleared after the take; the other way round there would be nothing left to
    // pick up.
    _builder.AddCommandWithTarget(EHumanState::ClearContainer, action);
    AddActionCount(_builder, action);
    _builder.AddCommandWithTarget(EHumanState::CompleteAction, action);
    // Reported as done only behind the completed action, so this step pairs with the
    // ResourceStarted one near the start.
    AddResourceAnalytics(_builder, structure, ResourceDone);
    _builder.Finish();
    Mark(_builder, approach);
}

PickUpWithoutWeaponPlanner::PickUpWithoutWeaponPlanner(const PickUpWithoutWeaponPlannerNeeds& needs,
                                                       CommandBuilder& builder)
    : AStructurePlanner(builder, "PickUpWithoutWeaponPlanner",
                        {EActionType::GatherBrushwood, EActionType::GatherBerries}),
      Keeps(needs) {}

void PickUpWithoutWeaponPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    AddResourceAnalytics(_builder, structure, ResourceStarted);
    _builder.AddCheckAction(action);
    _builder.AddCheckInventorySpace(action, AnyQuantity);
    // The weapon is put out of sight before the work and brought back by AddVisualArm as the last
    // step; a step that needs free hands belongs between the two.
    AddVisualDisarm(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, false);
    AddTake(_builder, action);
    // The sound is queued after the take and waits half a second more, unlike the gather sound,
    // which has no delay.
    _builder.AddActionSound(action, EActionSoundName::PickUp, PickUpSoundDelay);
    _builder.AddCommandWithTarget(EHumanState::ClearContainer, action);
    AddActionCount(_builder, action);
    _builder.AddCommandWithTarget(EHumanState::CompleteAction, action);
    AddResourceAnalytics(_builder, structure, ResourceDone);
    AddVisualArm(_builder);
    _builder.Finish();
    Mark(_builder, approach);
}

GatherResourcesWithToolPlanner::GatherResourcesWithToolPlanner(const GatherResourcesWithToolPlannerNeeds& needs,
                                                               CommandBuilder& builder)
    : AStructurePlanner(builder, "GatherResourcesWithToolPlanner", {EActionType::Dig}), Keeps(needs) {}

void GatherResourcesWithToolPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    AddResourceAnalytics(_builder, structure, ResourceStarted);
    _builder.AddCheckAction(action);
    _builder.AddCheckInventorySpace(action, AnyQuantity);
    AddVisualDisarm(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    // The work reports to the kept listener, which is passed by address, so it has to outlive the
    // command.
    AddLongAnimation(_builder, request, action, approach, true, &_listener.Get());
    AddTake(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::PickUpWithTool, PickUpSoundDelay);
    _builder.AddCommandWithTarget(EHumanState::ClearContainer, action);
    // Unlike the two pick-ups above, the count here also needs the analytics the planner keeps.
    AddActionCountInScene(_builder, action, _analytics);
    _builder.AddCommandWithTarget(EHumanState::CompleteAction, action);
    AddResourceAnalytics(_builder, structure, ResourceDone);
    AddVisualArm(_builder);
    _builder.Finish();
    Mark(_builder, approach);
}

GatherOneResourceWithToolPlanner::GatherOneResourceWithToolPlanner(const GatherOneResourceWithToolPlannerNeeds& needs,
                                                                   CommandBuilder& builder)
    : AStructurePlanner(builder, "GatherOneResourceWithToolPlanner",
                        {EActionType::MiningOreVein, EActionType::FellingTrees}),
      Keeps(needs) {}

void GatherOneResourceWithToolPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    // A resource already used up yields no batch at all: the agent does not even walk to it, and
    // the builder is left untouched.
    if (action.isUsed()) return;
    const StructureEntity* structure = StructureOf(_structures, action);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    AddResourceAnalytics(_builder, structure, ResourceStarted);
    // The test above holds for the moment of planning; this step asks about use again once the
    // agent has arrived, since the walk takes time.
    _builder.AddCommandWithTarget(EHumanState::CheckResourceStructureUsed, action);
    _builder.AddCheckAction(action);
    // The request's own type goes along with the space check because this planner serves two: a
    // request to fell a tree passes FellingTrees, one at an ore vein passes MiningOreVein.
    _builder.AddCheckInventorySpace(action, Quantity).AddParentInteractAction(request.interactAction().Type);
    AddVisualDisarm(_builder, action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    CommandEntity& work = AddLongAnimation(_builder, request, action, approach, true, &_listener.Get());
    // An approach without a turn has no angle to compare with, so the work then carries neither
    // rotation nor flag.
    if (approach.second != nullptr) {
        // Turning away from the resource fails the work.
        work.AddRotation(WorkAngle(approach));
        work.AddFlag(true);
    }
    // Stands where the other gathering planners queue the take, the clearing and the completion;
    // none of those three is added here.
    _builder.AddCommandWithTarget(EHumanState::GatherEnd, action);
    _builder.AddCommandWithTarget(EHumanState::StatisticsPickup, action);
    _builder.AddActionSound(action, EActionSoundName::PickUpWithTool, PickUpSoundDelay);
    // Among the pick-ups in this group, only mining and felling add a noise source, and it follows
    // the finished work.
    _builder.AddCommand(EHumanState::CreateNoiseSource);
    AddActionCountInScene(_builder, action, _analytics);
    AddResourceAnalytics(_builder, structure, ResourceDone);
    AddVisualArm(_builder);
    _builder.Finish();
    Mark(_builder, approach);
}

PickUpFromShelfPlanner::PickUpFromShelfPlanner(const PickUpFromShelfPlannerNeeds& needs, CommandBuilder& builder)
    : AStructurePlanner(builder, "PickUpFromShelfPlanner", {EActionType::SearchShelf, EActionType::PickUpShelf}),
      Keeps(needs) {}

void PickUpFromShelfPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    // A structure is required here rather than optional, because whether it was searched decides
    // the batch. The lookup comes before the builder is used.
    const bool searched = SearchedBefore(RequireStructure(_structures, action, _name));
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    AddVisualDisarm(_builder, action);
    // A shelf searched before is opened after a short animation, with no check, completion or
    // count, so those happen once, on the first search.
    if (searched) {
        AddShortAnimation(_builder, action);
        _builder.AddActionSound(action, EActionSoundName::PickUp);
        AddWait(_builder, LookIntoDelay);
        _builder.AddOpen(action, WorkPosition(approach));
    } else {
        _builder.AddCheckAction(action);
        _builder.AddActionSound(action, EActionSoundName::GatherStart);
        AddLongAnimation(_builder, request, action, approach, true);
        // The first search completes the action before the shelf opens, so the search stands as
        // done whatever is then taken or left.
        _builder.AddCompleteAction(action);
        _builder.AddActionSound(action, EActionSoundName::PickUp);
        AddWait(_builder, LookIntoDelay);
        AddActionCount(_builder, action);
        // Opening gets the work position from the approach, the spot the agent was sent to, and
        // comes last before the weapon returns.
        _builder.AddOpen(action, WorkPosition(approach));
    }
    AddVisualArm(_builder);
    _builder.Finish();
    Mark(_builder, approach);
}

PickUpFromEnemyPlanner::PickUpFromEnemyPlanner(const PickUpFromEnemyPlannerNeeds& needs, CommandBuilder& builder)
    : AStructurePlanner(builder, "PickUpFromEnemyPlanner",
                        {EActionType::SearchLootEnemy, EActionType::PickUpLootEnemy}),
      Keeps(needs) {}

void PickUpFromEnemyPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    // Decided before the walk: a body searched by the time the agent arrives is still handled by
    // the path chosen here.
    const bool searched = SearchedBefore(RequireStructure(_structures, action, _name));
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    if (searched) {
        AddVisualDisarm(_builder, action);
        AddShortAnimation(_builder, action);
        _builder.AddOpen(action, WorkPosition(approach));
    } else {
        // The check comes ahead of putting the weapon away, so on a first search the agent is
        // still armed while it runs.
        _builder.AddCheckAction(action);
        AddVisualDisarm(_builder, action);
        AddLongAnimation(_builder, request, action, approach, true);
        _builder.AddCompleteAction(action);
        AddWait(_builder, LookIntoDelay);
        AddActionCount(_builder, action);
        _builder.AddOpen(action, WorkPosition(approach));
    }
    // Shared by both paths and queued behind the opening, whereas the shelf plays this sound
    // before its wait.
    _builder.AddActionSound(action, EActionSoundName::PickUp);
    AddVisualArm(_builder);
    _builder.Finish();
    Mark(_builder, approach);
}

LootboxPickupPlanner::LootboxPickupPlanner(const LootboxPickupPlannerNeeds& needs, CommandBuilder& builder)
    : AStructurePlanner(builder, "LootboxPickupPlanner", {EActionType::LootboxPickup}), Keeps(needs) {}

void LootboxPickupPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    // Kept as a reference to the chest itself, since its id and its grade are needed below as well
    // as its searched state.
    const StructureEntity& chest = RequireStructure(_structures, action, _name);
    const bool searched = SearchedBefore(chest);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    // Asked of the chest's id, not the action's, and queued for both paths before anything else
    // happens at the chest.
    _builder.AddCommand(EHumanState::LootboxCheck).AddTarget(chest.id().Value);
    if (searched) {
        // A chest opened before skips the check, the completion and the count, and goes to the
        // loot after the longer wait of 0.75.
        AddShortAnimation(_builder, action);
        AddVisualDisarm(_builder, action);
        AddWait(_builder, LookIntoDelay);
        AddVisualArm(_builder);
        _builder.AddLootbox(action);
    } else {
        _builder.AddCheckAction(action);
        _builder.AddActionSound(action, EActionSoundName::GatherStart);
        AddVisualDisarm(_builder, action);
        // Even the first opening uses the short animation, set to continue, where shelves and
        // enemies play the long one.
        AddShortAnimation(_builder, action).isContinue(true);
        _builder.AddCompleteAction(action);
        AddWait(_builder, LootboxDelay);
        // The weapon is back before the loot is shown on both paths; shelves and enemies bring it
        // back after opening.
        AddVisualArm(_builder);
        AddActionCount(_builder, action);
        _builder.AddLootbox(action);
    }
    _builder.AddActionSound(action, EActionSoundName::PickUp);
    // A chest without a grade has nothing to report; the pick-up goes on without the event.
    if (chest.hasGrade()) {
        // The grade is sent as text, and it is read only behind hasGrade.
        _builder.AddCommand(EHumanState::Analytics)
            .AddAnalyticsParameter(ChestsEvent, ChestTaken, Zelk::Storekeeper::ToString(chest.grade().Value));
    }
    _builder.Finish();
    // Marking comes after Finish, once the whole batch is built, and uses the approach returned at
    // its start.
    Mark(_builder, approach);
}

} // namespace Ecs::Handlers
