/*
 * Checks which command batches the raid planners queue and what the raid states do when they run.
 * Planned takes a request through Accepts and Plan and returns the batch as text, so a test
 * compares steps and their order without running them. The level cycle differs, because its effect
 * happens inside Plan and leaves no batch. The states are called directly through UntilComplete,
 * with a command whose target leads to the action and from there to its structure.
 */
#include "progression/raids/RaidPlanners.h"
#include "commands/CommandContextExtensions.h"
#include "commands/planners/CommandBuilder.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureEntity.h"

#include "commands/planners/structures/StructurePlannerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RaidPlannersTest {
namespace {

using namespace Ecs::Raids;
using Plan::EActionType;

// Keeps the structure ids in the order they were sounded and spawns nothing, so a test can check
// both the number of alarms and their target.
struct RecordingAlarm final : IRaidAlarmSpawn {
    void Spawn(const InstanceId& structure) override { sounded.push_back(structure); }
    std::vector<InstanceId> sounded;
};

struct RaidPlanners : CommandsTest::StructurePlannerWorld {
    // Accepts is checked before Plan, as a planner should be given just the requests it accepts.
    // The result describes the commands queued for this agent and action.
    std::vector<std::string> Planned(Ecs::Handlers::IPlanner& planner, EActionType type, bool searched = false) {
        const GameEntity& agent = Agent();
        ActionsEntity& action = WorkAt(type);
        // The signal marks the structure as opened before. It has to be there before Plan, because
        // the batch is settled at planning time.
        if (searched) StructureOf(action).AddSignal(1.0);
        CommandEntity& request = Request(agent, type, action);
        EXPECT_TRUE(planner.Accepts(request));
        planner.Plan(request, &action);
        return Described(agent.id().Value, action);
    }
};

TEST_F(RaidPlanners, TheBatchesInTheirOrder) {
    // The action is checked a second time after the long unlocking animation and before Open,
    // since much can change while it plays. One batch counts both the unlocking and the opening.
    RaidChestUnblockAndOpenPlanner unblock(builder, unlock);
    EXPECT_EQ(Planned(unblock, EActionType::RaidChestUnblockAndOpen),
              (std::vector<std::string>{
                  "Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
                  "LongAnimation @action continue by unlock", "SoundOneShot @action Unlock for 0.5",
                  "CheckAction @action", "Open @action", "SoundOneShot @action Open", "WaitRoot @action",
                  "RaidAlarm @action", "CompleteAction @action", "LogAction @action",
                  "IncrementStatistics Raid.Chest.Unlock", "IncrementStatistics Raid.Chest.Open"}));

    // This planner is given the structures context because its batch depends on whether the chest
    // already has a signal.
    RaidOpenChestPlanner chest({structures}, builder);
    const std::vector<std::string> opened{"Goto",
                                          "FaceAt",
                                          "CheckAction @action",
                                          "Animation short",
                                          "Open @action",
                                          "SoundOneShot @action Open",
                                          "WaitRoot @action",
                                          "RaidAlarm @action",
                                          "IncrementStatistics Raid.Chest.Open",
                                          "SetSignal @action",
                                          "CompleteAction @action",
                                          "LogAction @action"};
    EXPECT_EQ(Planned(chest, EActionType::RaidChestOpen), opened);
    // Opened a second time: nothing counted.
    std::vector<std::string> again = opened;
    // Position 8 is the statistics step, counting from Goto at 0. A step added or removed before
    // it in the list above moves this number.
    again.erase(again.begin() + 8);
    // The alarm and SetSignal stay in the batch for a chest opened before; the count is the one
    // step left out.
    EXPECT_EQ(Planned(chest, EActionType::RaidChestOpen, true), again);

    // The door is unlocked but has no Open step. The alarm still sounds, and the count goes to the
    // door's own statistic.
    RaidOpenDoorPlanner door(builder, unlock);
    EXPECT_EQ(Planned(door, EActionType::RaidChestUnblockBlocker),
              (std::vector<std::string>{"Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
                                        "LongAnimation @action continue by unlock",
                                        "SoundOneShot @action UnlockWithTool for 0.5", "RaidAlarm @action",
                                        "CompleteAction @action", "LogAction @action",
                                        "IncrementStatistics Raid.Door.Unlock"}));
}

TEST_F(RaidPlanners, AStationLevelCyclesOneTwoThreeOne) {
    RaidStationLevelCyclePlanner cycle({structures}, builder);
    const GameEntity& agent = Agent();
    ActionsEntity& action = WorkAt(EActionType::RaidStationLevelCycle);
    StructureEntity& station = StructureOf(action);
    station.AddStationLevel(1);
    // The level is kept on the station between requests: 1 becomes 2, then 3, then wraps to 1, and
    // the fourth request gives 2 again. It never passes through 0.
    for (int expected : {2, 3, 1, 2}) {
        CommandEntity& request = Request(agent, EActionType::RaidStationLevelCycle, action);
        ASSERT_TRUE(cycle.Accepts(request));
        cycle.Plan(request, &action);
        EXPECT_EQ(station.stationLevel().Value, expected);
    }
    // Plan has already set the level, so there is no command left for the agent to carry out.
    EXPECT_TRUE(Described(agent.id().Value, action).empty()) << "no batch";
}

TEST_F(RaidPlanners, TheAlarmAndSignalStatesActOnTheActionsStructure) {
    const GameEntity& agent = Agent();
    ActionsEntity& action = WorkAt(EActionType::RaidChestOpen);
    StructureEntity& chest = StructureOf(action);
    RecordingAlarm alarm;
    RaidAlarmState alarmState(RaidAlarmStateNeeds{alarm, actions});
    RaidSetSignalState signalState(RaidSetSignalStateNeeds{actions, structures});
    // The states need an owner they may change, while Agent is held as const here, so the entity
    // is fetched again by its id.
    GameEntity& owner = *GetEntityWithId(game, agent.id().Value);
    CommandEntity& command =
        Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, EActionType::RaidChestOpen);
    // The target holds the action's id, not the chest's. The states have to go through the action
    // to reach the structure.
    command.AddTarget(action.id().Value);
    // True on the first call means the state finishes at once and does not hold up the commands
    // behind it.
    EXPECT_TRUE(alarmState.UntilComplete(owner, command));
    ASSERT_EQ(alarm.sounded.size(), 1u);
    // The alarm gets the id of the structure the action belongs to.
    EXPECT_EQ(alarm.sounded[0], chest.id().Value);
    EXPECT_TRUE(signalState.UntilComplete(owner, command));
    ASSERT_TRUE(chest.hasSignal());
    EXPECT_TRUE(chest.signal().IsActive());
    // A command without an action does nothing and completes.
    CommandEntity& bare =
        Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, EActionType::RaidChestOpen);
    // No target was added to this command. Returning true matters even so, as a state that never
    // completes would block the agent's queue; the alarm count stays at 1.
    EXPECT_TRUE(alarmState.UntilComplete(owner, bare));
    EXPECT_EQ(alarm.sounded.size(), 1u);
}

} // namespace

} // namespace RaidPlannersTest
