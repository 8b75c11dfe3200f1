/*
 * Plans the player's work on a raided base and carries out two of its steps. Three planners queue
 * an ordered batch through the shared command builder, from the approach to Finish and then Mark;
 * the level cycle changes its structure directly instead. The order of the Add calls is the order
 * of the work, so moving one changes when the alarm or a count comes. The two states find their
 * structure through the command's target action when they run.
 */
#include "progression/raids/RaidPlanners.h"

#include "commands/planners/CommandBuilder.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Raids {

namespace {

using ::Ecs::Sound::EActionSoundName;
using ::Plan::EActionType;
using namespace ::Ecs::Handlers::StructureWork;

constexpr float UnlockSoundDelay = 0.5f;
constexpr const char* ChestOpened = "Raid.Chest.Open";

// Null when the command has no target or no action has that id, so callers test the result.
ActionsEntity* ActionOf(ActionsContext& actions, const CommandEntity& command) {
    return command.hasTarget() ? GetEntityWithId(actions, command.target().Id) : nullptr;
}

} // namespace

RaidOpenChestPlanner::RaidOpenChestPlanner(const RaidPlannerNeeds& needs, ::Ecs::Handlers::CommandBuilder& builder)
    : AStructurePlanner(builder, "RaidOpenChestPlanner", {EActionType::RaidChestOpen}), Keeps(needs) {}

void RaidOpenChestPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const StructureEntity* structure = ::Ecs::Handlers::StructureWork::StructureOf(_structures, action);
    // Read while planning, before this batch has done anything to the chest. A structure that
    // cannot be found counts as a first opening.
    const bool first = structure == nullptr || !SearchedBefore(*structure);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    AddShortAnimation(_builder, action);
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddActionSound(action, EActionSoundName::Open);
    _builder.AddWaitForRoot(action);
    _builder.AddRaidAlarm(action);
    // The choice is fixed in the batch: a chest searched before gets no statistics step at all.
    if (first) _builder.AddStatistics(ChestOpened, {});
    _builder.AddSetSignal(action);
    _builder.AddCompleteAction(action);
    _builder.Finish();
    Mark(_builder, approach);
}

void RaidOpenDoorPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::UnlockWithTool, UnlockSoundDelay);
    // The alarm is queued after the tool work and before the action completes.
    _builder.AddRaidAlarm(action);
    _builder.AddCompleteAction(action);
    _builder.AddStatistics("Raid.Door.Unlock", {});
    _builder.Finish();
    Mark(_builder, approach);
}

void RaidChestUnblockAndOpenPlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    const Approach approach = _builder.StartWithPositionAndRotation(request, action);
    _builder.AddCheckAction(action);
    _builder.AddActionSound(action, EActionSoundName::GatherStart);
    AddLongAnimation(_builder, request, action, approach, true, &_listener);
    _builder.AddActionSound(action, EActionSoundName::Unlock, UnlockSoundDelay);
    // The unlocking takes time, so the threat and the action are checked after it, before the
    // chest is opened.
    _builder.AddCheckThreat();
    _builder.AddCheckAction(action);
    _builder.AddOpen(action, WorkPosition(approach));
    _builder.AddActionSound(action, EActionSoundName::Open);
    _builder.AddWaitForRoot(action);
    _builder.AddRaidAlarm(action);
    _builder.AddCompleteAction(action);
    _builder.AddStatistics("Raid.Chest.Unlock", {});
    // Unlike RaidOpenChestPlanner, this counts the opening without asking whether the chest was
    // searched before.
    _builder.AddStatistics(ChestOpened, {});
    _builder.Finish();
    Mark(_builder, approach);
}

RaidStationLevelCyclePlanner::RaidStationLevelCyclePlanner(const RaidPlannerNeeds& needs,
                                                           ::Ecs::Handlers::CommandBuilder& builder)
    : AStructurePlanner(builder, "RaidStationLevelCyclePlanner", {EActionType::RaidStationLevelCycle}), Keeps(needs) {}

void RaidStationLevelCyclePlanner::Plan(CommandEntity& request, ActionsEntity* given) {
    ActionsEntity& action = RequireAction(given, request);
    StructureEntity* structure = ::Ecs::Handlers::StructureWork::StructureOf(_structures, action);
    // Leaves before the builder is touched, so nothing is queued.
    if (structure == nullptr || !structure->hasStationLevel()) return;
    const std::int32_t next = structure->stationLevel().Value + 1;
    // Level 2 gives 3; level 3 gives 4, which wraps to 1, as does anything higher.
    structure->ReplaceStationLevel(next >= 4 ? 1 : next);
}

bool RaidAlarmState::UntilComplete(GameEntity&, CommandEntity& command) {
    const ActionsEntity* action = ActionOf(_actions, command);
    if (action != nullptr && action->hasActionTarget()) _alarm.Spawn(action->actionTarget().Id);
    // True even when no alarm could be sounded, so a vanished action does not hold the command in
    // this state.
    return true;
}

bool RaidSetSignalState::UntilComplete(GameEntity&, CommandEntity& command) {
    const ActionsEntity* action = ActionOf(_actions, command);
    if (action == nullptr || !action->hasActionTarget()) return true;
    // The structure may be gone by now; the state then completes without setting a signal.
    if (StructureEntity* structure = GetEntityWithId(_structures, action->actionTarget().Id))
        structure->ReplaceSignal(1.0);
    return true;
}

} // namespace Ecs::Raids
