// Opening, filling and closing batches, the builder's approach and look-back, and what the helpers
// answer about an agent's commands.

#include "CommandsFixture.h"

#include "ai/navigation/GoToPointSettings.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "commands/CommandContextExtensions.h"
#include "commands/planners/CommandBuilder.h"
#include "creatures/views/TargetPositionSignal.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace CommandsTest {
namespace {

using Ecs::Handlers::CommandBatchScope;
using Ecs::Handlers::CommandBuilder;
using Ecs::Handlers::CommandContextExtensions;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;

// The builder works on the same commands and batch counter that the tests inspect. The
// subscription captures this fixture, which owns the bus as well.
struct Batches : CommandsFixture {
    Batches() : builder({game, commands, bus, settings, batches}) {
        bus.Subscribe<Ecs::Games::Behaviours::TargetPositionSignal>(
            [this](const Ecs::Games::Behaviours::TargetPositionSignal& signal) { marked = signal; });
    }

    // Makes a request: a command that names an action for the agent and is given no batch, unlike
    // the ones the builder adds.
    CommandEntity& Request(const GameEntity& agent, Plan::EActionType type = Plan::EActionType::SearchShelf) {
        return CommandContextExtensions::CreateCommand(commands, agent.id().Value, type);
    }

    Platform::Di::SignalBus bus{"Gameplay"};
    Ecs::Games::Agents::GoToPointSettings settings;
    CommandBuilder builder;
    // Holds the last signal and stays empty until a destination is marked.
    std::optional<Ecs::Games::Behaviours::TargetPositionSignal> marked;
};

TEST_F(Batches, TwoPlannersInARowGiveConsecutiveBatchesWithRisingIds) {
    const GameEntity& agent = Agent();
    // CreateBatch opens the batch and also makes its first command; AddCommand continues the open
    // batch without naming the owner again, and Finish closes it.
    CommandEntity& first = builder.CreateBatch(agent.id().Value, EHumanState::Goto, true);
    CommandEntity& second = builder.AddCommand(EHumanState::FaceAt);
    builder.Finish();
    CommandEntity& third = builder.CreateBatch(agent.id().Value, EHumanState::Wait, false);
    builder.Finish();

    EXPECT_EQ(first.batch().Id, 0);
    EXPECT_EQ(second.batch().Id, 0);
    EXPECT_EQ(third.batch().Id, 1);
    EXPECT_LT(static_cast<int>(first.id().Value), static_cast<int>(second.id().Value));
    EXPECT_LT(static_cast<int>(second.id().Value), static_cast<int>(third.id().Value));
    // The batch's owner and flag reach every command; every command starts idle.
    EXPECT_TRUE(second.isInterruptible());
    EXPECT_FALSE(third.isInterruptible());
    EXPECT_EQ(second.owner().Id, agent.id().Value);
    EXPECT_EQ(second.action().Type, EHumanState::FaceAt);
    EXPECT_EQ(second.stateStatus().Value, EStateStatus::Idle);
    // Index is the id the next batch will get: two batches took 0 and 1, so it stands at 2.
    EXPECT_EQ(batches.Index(), 2);
    EXPECT_FALSE(batches.Dirty());
}

TEST_F(Batches, AFreshOneCommandBatchLeavesTheOpenBatchAlone) {
    const GameEntity& agent = Agent();
    const GameEntity& other = Agent();
    builder.CreateBatch(agent.id().Value, EHumanState::Goto, true);
    // The -1 asks for a new batch id. The open batch holds 0, so this command gets 1, while the
    // counter's open batch stays as it was.
    CommandEntity& single =
        CommandContextExtensions::CreateCommand(commands, batches, other.id().Value, EHumanState::Wait, false, -1);
    EXPECT_EQ(single.batch().Id, 1);
    EXPECT_TRUE(batches.Dirty());
    EXPECT_EQ(batches.Batch(), 0);
    // Goes to the open batch and its owner, not to the batch or agent of the command created last.
    CommandEntity& added = builder.AddCommand(EHumanState::FaceAt);
    EXPECT_EQ(added.batch().Id, 0);
    EXPECT_EQ(added.owner().Id, agent.id().Value);
    // A given batch id is taken as it is and counts nothing.
    CommandEntity& joined =
        CommandContextExtensions::CreateCommand(commands, batches, other.id().Value, EHumanState::Wait, false, 1);
    EXPECT_EQ(joined.batch().Id, 1);
    // Still 2, as after the single command: joining batch 1 by its number used up no id.
    EXPECT_EQ(batches.Index(), 2);
    builder.Finish();
}

TEST_F(Batches, OpeningTwiceAndAddingWithoutABatchAreRefusedWithTheirMessages) {
    // The texts are compared whole, so a change of a single character in a message fails the test.
    EXPECT_THAT([&] { builder.AddCommand(EHumanState::Wait); },
                ::testing::ThrowsMessage<Platform::Exception>(
                    ::testing::StrEq("Command Context is Clean! You are not started a new batch!")));
    builder.CreateBatch(InstanceId(7), EHumanState::Goto, false);
    // The message names the owner of the batch still open, 7, not the owner who was refused, 8.
    // The refusal leaves that batch open, so it needs its Finish before the next can start.
    EXPECT_THAT([&] { builder.CreateBatch(InstanceId(8), EHumanState::Goto, false); },
                ::testing::ThrowsMessage<Platform::Exception>(::testing::StrEq(
                    "Command Context is Dirty! You are not finished previous batch with owner id \"#7\"!")));
    builder.Finish();
    builder.Finish(); // harmless with none open
    EXPECT_NO_THROW(builder.CreateBatch(InstanceId(8), EHumanState::Goto, false));
    builder.Finish();
}

TEST_F(Batches, APlannerThatThrowsInsideTheScopeDoesNotRefuseTheNextBatch) {
    const GameEntity& agent = Agent();
    auto plan = [&](bool fail) {
        // The scope has to exist before the batch is opened, so that its destructor runs when the
        // throw below skips Finish.
        CommandBatchScope scope(batches);
        builder.CreateBatch(agent.id().Value, EHumanState::Goto, false);
        if (fail) throw std::runtime_error("Action with 'Broken' was not found!");
        builder.Finish();
    };
    EXPECT_THROW(plan(true), std::runtime_error);
    EXPECT_FALSE(batches.Dirty());
    EXPECT_NO_THROW(plan(false));

    // A scope left normally leaves an open batch open: only a throw closes it.
    {
        CommandBatchScope scope(batches);
        builder.CreateBatch(agent.id().Value, EHumanState::Goto, false);
    }
    EXPECT_TRUE(batches.Dirty());
    // Closes the batch that the scope left open.
    builder.Finish();
}

// With a radius the agent walks to the edge of the reach circle on its own side, or stays put if
// it is already inside, and then turns to the action.
TEST_F(Batches, TheApproachPointOfAnActionWithARadius) {
    struct Case {
        const char* name;
        Platform::Vector3 agent;
        Platform::Vector3 destination;
        // Yaw is 0 along +z and grows towards +x, which is 90. An agent on the +x side looks back
        // along -x, so 270; one on the +z side looks along -z, so 180.
        float yaw;
    };
    // Radius 2, delta 0.1: reach 1.89.
    const Case cases[] = {
        {"far along +x walks to the reach circle", {10, 0, 0}, {1.89f, 0, 0}, 270.0f},
        {"inside the circle stays where it is", {1, 0, 0}, {1, 0, 0}, 270.0f},
        {"far along +z faces back down z", {0, 0, 5}, {0, 0, 1.89f}, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent(c.agent);
        // None of the cases expects the action's own angle of 33, so a turn that used it instead
        // of the direction to the action would be noticed.
        ActionsEntity& action = Action({0, 0, 0}, 33.0f);
        action.AddActionRadius(2.0f);
        CommandEntity& request = Request(agent);
        const auto [walk, turn] = builder.StartWithPositionAndRotation(request, action);
        // StartWithPositionAndRotation opens a batch and leaves it open for more commands, so the
        // caller has to finish it or the next case is refused.
        builder.Finish();
        ASSERT_NE(walk, nullptr);
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(walk->action().Type, EHumanState::Goto);
        EXPECT_NEAR(walk->position().Vector.x, c.destination.x, 1e-4f);
        EXPECT_NEAR(walk->position().Vector.z, c.destination.z, 1e-4f);
        // Both commands point back to the request they were made for.
        EXPECT_EQ(walk->offspring().Id, request.id().Value);
        EXPECT_EQ(turn->action().Type, EHumanState::FaceAt);
        EXPECT_NEAR(turn->rotation().Angle, c.yaw, 1e-3f);
        EXPECT_EQ(turn->offspring().Id, request.id().Value);
    }
}

TEST_F(Batches, WithoutARadiusTheActionsPointAndAngleServeAndIgnoreRotationDropsTheTurn) {
    // Far from the action, to show that without a radius the walk ends at the action's exact point
    // and does not stop short of it.
    GameEntity& agent = Agent({9, 0, 9});
    ActionsEntity& action = Action({1, 0, 2}, 45.0f);
    action.isInterruptible(true);
    CommandEntity& request = Request(agent);
    auto [walk, turn] = builder.StartWithPositionAndRotation(request, action);
    builder.Finish();
    EXPECT_EQ(walk->position().Vector, Platform::Vector3(1, 0, 2));
    // The batch takes its interruptible flag from the action.
    EXPECT_TRUE(walk->isInterruptible());
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->rotation().Angle, 45.0f);

    action.isIgnoreRotation(true);
    // Counted first, since the earlier walk and turn are still there; the second start may add one
    // command, the walk.
    const std::size_t before = Batched(agent.id().Value).size();
    auto [walk2, turn2] = builder.StartWithPositionAndRotation(request, action);
    builder.Finish();
    EXPECT_EQ(turn2, nullptr);
    EXPECT_EQ(Batched(agent.id().Value).size(), before + 1);
    // The angle is reported as 0 although the action has 45, because its rotation is ignored.
    EXPECT_FLOAT_EQ(builder.GetDestination(request, action).second, 0.0f);
    builder.MarkDestination(walk2->position().Vector, 0.0f);
    // The signal arrives within the call, so it can be read on the next line.
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(marked->Position, Platform::Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(marked->Angle, 0.0f);
}

// The batch holds just the command that CreateBatch made, before and after the call.
TEST_F(Batches, AddCheckThreatAddsNothing) {
    const GameEntity& agent = Agent();
    builder.CreateBatch(agent.id().Value, EHumanState::Goto, false);
    builder.AddCheckThreat();
    builder.Finish();
    EXPECT_EQ(Batched(agent.id().Value).size(), 1u);
}

TEST_F(Batches, TheCreatureBehindTheActionTurnsToTheAgentUnlessItIsTheDeadDog) {
    GameEntity& agent = Agent({0, 0, 5});
    GameEntity& dog = Agent({0, 0, 0});
    dog.AddNpc(Ecs::Npc::NpcIdConstant::Dog());
    ActionsEntity& action = Action({0, 0, 0}, 0.0f);
    // The action's target is how CreateLookBack finds the creature that has to turn.
    action.AddActionTarget(dog.id().Value);
    CommandEntity& request = Request(agent, Plan::EActionType::Pet);

    CommandEntity* turn = builder.CreateLookBack(request, action);
    builder.Finish();
    ASSERT_NE(turn, nullptr);
    // The batch belongs to the dog and not to the agent who asked, though the request is still the
    // agent's.
    EXPECT_EQ(turn->owner().Id, dog.id().Value);
    EXPECT_EQ(turn->action().Type, EHumanState::FaceAt);
    // The dog is at the origin and the agent at z = 5, straight along +z, so the yaw is 0.
    EXPECT_NEAR(turn->rotation().Angle, 0.0f, 1e-3f);
    EXPECT_EQ(turn->offspring().Id, request.id().Value);

    // The clip's name is what marks the dog as dead; the reference given with it is empty.
    dog.AddAnimationClip("Death", Ecs::Games::AnimationClipRef{});
    const std::size_t before = Batched(dog.id().Value).size();
    // Null is a normal answer here, so callers must check it. No command was added, and the Finish
    // that follows is harmless.
    EXPECT_EQ(builder.CreateLookBack(request, action), nullptr);
    builder.Finish();
    EXPECT_EQ(Batched(dog.id().Value).size(), before);
    EXPECT_FALSE(batches.Dirty());
}

TEST_F(Batches, HasAnyCommandAndRemoveCommands) {
    GameEntity& agent = Agent();
    agent.AddCurrentCommand(InstanceId(3));
    agent.AddPause(1.0f, 2.0f);
    agent.AddFaceAt(0.0f, 90.0f);
    // Nothing owned: nothing changes, the agent's own components included.
    CommandContextExtensions::RemoveCommands(commands, agent);
    // These were put on the agent by hand, with no command of its own in the context. With nothing
    // to remove, RemoveCommands leaves them alone.
    EXPECT_TRUE(agent.hasCurrentCommand());
    EXPECT_TRUE(agent.hasPause());
    EXPECT_TRUE(agent.hasFaceAt());
    EXPECT_FALSE(CommandContextExtensions::HasAnyCommand(commands, agent.id().Value));

    CommandEntity& request = Request(agent);
    // A request outside any batch counts as a command too.
    EXPECT_TRUE(CommandContextExtensions::HasAnyCommand(commands, agent.id().Value));
    CommandEntity& walk = builder.CreateBatch(agent.id().Value, EHumanState::Goto, false);
    builder.Finish();
    CommandContextExtensions::RemoveCommands(commands, agent);
    // The commands are marked and not yet gone, so they can still be read. HasAnyCommand below has
    // to leave marked ones out to answer false.
    EXPECT_TRUE(request.isDestroyed());
    EXPECT_TRUE(walk.isDestroyed());
    // The batched command also ends as a failure, so its status no longer says idle.
    EXPECT_EQ(walk.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(agent.hasCurrentCommand());
    EXPECT_FALSE(agent.hasPause());
    EXPECT_FALSE(agent.hasFaceAt());
    EXPECT_FALSE(CommandContextExtensions::HasAnyCommand(commands, agent.id().Value));
}

TEST_F(Batches, AJoiningRequestTakesTheBatchOfTheAgentsNewestCommand) {
    const GameEntity& agent = Agent();
    CommandEntity& lonely = Request(agent, Plan::EActionType::WeaponReload);
    // The agent's only command is the request itself, which has no batch to offer, so it gets no
    // index.
    CommandContextExtensions::TryAddCommandToBatch(commands, lonely, agent.id().Value);
    EXPECT_FALSE(lonely.hasIndex());

    builder.CreateBatch(agent.id().Value, EHumanState::Goto, false);
    builder.Finish();
    builder.CreateBatch(agent.id().Value, EHumanState::Attack, false);
    builder.AddCommand(EHumanState::Wait);
    builder.Finish();
    CommandEntity& reload = Request(agent, Plan::EActionType::WeaponReload);
    CommandContextExtensions::TryAddCommandToBatch(commands, reload, agent.id().Value);
    ASSERT_TRUE(reload.hasIndex());
    // The batch number goes into Index: Goto is batch 0, Attack and Wait are batch 1. The reload
    // request is itself newer than those but has no batch, so it does not count as the newest.
    EXPECT_EQ(reload.index().Value, 1);
}

TEST_F(Batches, CheckInteractActionAndCheckHumanState) {
    const GameEntity& agent = Agent();
    CommandEntity& request = Request(agent, Plan::EActionType::Attack);
    CommandEntity& wait = builder.CreateBatch(agent.id().Value, EHumanState::Wait, false);
    builder.Finish();
    const Plan::EActionType attacks[] = {Plan::EActionType::AttackPlayer, Plan::EActionType::Attack};
    const EHumanState waits[] = {EHumanState::Wait};
    EXPECT_TRUE(CommandContextExtensions::CheckInteractAction(request, attacks));
    // Each check is also tried on the other kind of command, a request against a batched one, and
    // must answer false there.
    EXPECT_FALSE(CommandContextExtensions::CheckInteractAction(wait, attacks));
    EXPECT_TRUE(CommandContextExtensions::CheckHumanState(wait, waits));
    EXPECT_FALSE(CommandContextExtensions::CheckHumanState(request, waits));
}

TEST_F(Batches, TheCommandComponentsLogTextsAndConversions) {
    // The given number 4 becomes the batch id, which the log text and the conversion below both
    // show.
    CommandEntity& command =
        CommandContextExtensions::CreateCommand(commands, batches, InstanceId(7), EHumanState::FaceAt, false, 4);
    command.AddIndex(-1);
    command.AddFlag(true);
    command.AddSoundTarget(InstanceId(9));
    // The key has a list with it, but the log text shows the key alone.
    command.AddStatisticKey("Searched", std::vector<std::string>{"City"});
    command.AddParentInteractAction(Plan::EActionType::SearchShelf);
    command.AddInteractAction(Plan::EActionType::Doorway);
    command.AddOffspring(InstanceId(12));
    command.AddPerformedByTool(Zelk::Storekeeper::ItemId(std::string("Picklock")));
    command.AddAnalyticsParameter("Progress", "Level", "3");
    // Some texts are built from the name passed in and the value, as in Index[-1]. Others are
    // fixed whatever name is passed: PerformedByTool gives "Tool" and ParentInteractAction gives
    // "ParentAction".
    const std::pair<std::string, std::string> texts[] = {
        {command.index().ToString("Index"), "Index[-1]"},
        {command.flag().ToString("Flag"), "Flag[True]"},
        {command.batch().ToString("Batch"), "Batch[4]"},
        {command.owner().ToString("Owner"), "Owner[#7]"},
        {command.action().ToString("Action"), "Action[FaceAt]"},
        {command.stateStatus().ToString("StateStatus"), "StateStatus[Idle]"},
        {command.soundTarget().ToString("SoundTarget"), "SoundTarget[#9]"},
        {command.statisticKey().ToString("StatisticKey"), "StatisticKey[Searched]"},
        {command.parentInteractAction().ToString("ParentInteractAction"), "ParentAction"},
        {command.performedByTool().ToString("PerformedByTool"), "Tool"},
        {command.analyticsParameter().ToString("AnalyticsParameter"), "AnalyticsParameters"},
        {command.interactAction().ToString("InteractAction"), "InteractAction"},
        {static_cast<std::string>(command.interactAction()), "Doorway"},
        {static_cast<std::string>(command.parentInteractAction()), "SearchShelf"},
        {static_cast<std::string>(command.action()), "FaceAt"},
        {static_cast<std::string>(command.owner()), "#7"},
        {static_cast<std::string>(command.offspring()), "#12"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
    EXPECT_EQ(static_cast<std::int32_t>(command.batch()), 4);
    EXPECT_EQ(static_cast<EHumanState>(command.action()), EHumanState::FaceAt);
    EXPECT_EQ(static_cast<InstanceId>(command.offspring()), InstanceId(12));
}

} // namespace
} // namespace CommandsTest
