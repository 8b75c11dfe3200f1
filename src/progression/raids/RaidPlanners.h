#pragma once

// The work the player does on a raided base: the chest that sounds the alarm when opened, the
// blocked chest, the barricaded door, the station whose level cycles, and the two states the
// batches end with (the alarm and the structure's signal).

#include "commands/IHumanState.h"
#include "commands/planners/structures/StructureWork.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "progression/raids/RaidLocationSystems.h"

namespace Ecs::Handlers {
class UnlockListener;
}

namespace Ecs::Raids {

// What the raid planners keep.
struct RaidPlannerNeeds {
    StructureContext& _structures;
};

// A raid chest: it opens, the root window waits, the alarm goes off and the chest is marked
// searched; the first opening alone counts "Raid.Chest.Open".
class RaidOpenChestPlanner final : public ::Ecs::Handlers::AStructurePlanner,
                                   private Platform::Di::Keeps<RaidPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Handlers::IPlanner>;

    RaidOpenChestPlanner(const RaidPlannerNeeds& needs, ::Ecs::Handlers::CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// A barricaded way into the base: the tool works, the alarm goes off, "Raid.Door.Unlock" is counted.
class RaidOpenDoorPlanner final : public ::Ecs::Handlers::AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Handlers::IPlanner>;

    RaidOpenDoorPlanner(::Ecs::Handlers::CommandBuilder& builder,
                        Platform::Di::From<::Ecs::Handlers::UnlockListener, Humans::IAnimationStateListener> listener)
        : AStructurePlanner(builder, "RaidOpenDoorPlanner", {::Plan::EActionType::RaidChestUnblockBlocker}),
          _listener(listener) {}

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// A locked chest: unlocked with the tool, opened, the root window waits, then the alarm; counts
// "Raid.Chest.Unlock" and "Raid.Chest.Open".
class RaidChestUnblockAndOpenPlanner final : public ::Ecs::Handlers::AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Handlers::IPlanner>;

    RaidChestUnblockAndOpenPlanner(
        ::Ecs::Handlers::CommandBuilder& builder,
        Platform::Di::From<::Ecs::Handlers::UnlockListener, Humans::IAnimationStateListener> listener)
        : AStructurePlanner(builder, "RaidChestUnblockAndOpenPlanner", {::Plan::EActionType::RaidChestUnblockAndOpen}),
          _listener(listener) {}

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// A station of the raided base whose level the player turns: 1, 2, 3, then 1 again. No batch.
class RaidStationLevelCyclePlanner final : public ::Ecs::Handlers::AStructurePlanner,
                                           private Platform::Di::Keeps<RaidPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Handlers::IPlanner>;

    RaidStationLevelCyclePlanner(const RaidPlannerNeeds& needs, ::Ecs::Handlers::CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What RaidAlarmState keeps.
struct RaidAlarmStateNeeds {
    IRaidAlarmSpawn& _alarm;
    ActionsContext& _actions;
};

// Sounds the alarm of the structure the command's action is on.
class RaidAlarmState final : public Humans::IHumanState, private Platform::Di::Keeps<RaidAlarmStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IHumanState>;

    using Keeps::Keeps;

    Humans::Enums::EHumanState Id() const override { return Humans::Enums::EHumanState::RaidAlarm; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What RaidSetSignalState keeps.
struct RaidSetSignalStateNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
};

// Turns on the signal of the structure the command's action is on.
class RaidSetSignalState final : public Humans::IHumanState, private Platform::Di::Keeps<RaidSetSignalStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IHumanState>;

    using Keeps::Keeps;

    Humans::Enums::EHumanState Id() const override { return Humans::Enums::EHumanState::SetSignal; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

} // namespace Ecs::Raids
