// The executor: batches run in id order up to 30 steps a frame, newer batches supersede, failures
// drop the rest of a batch and reach the action, and a state that throws never stalls later frames.

#include "CommandsFixture.h"
#include "FakeStates.h"

#include "commands/CommandContextExtensions.h"
#include "commands/DefaultPause.h"
#include "commands/HumanFsm.h"
#include "core/time/Clock.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/ManualTime.h"

#include <gmock/gmock.h>

#include <memory>

namespace CommandsTest {
namespace {

using Ecs::Handlers::CommandContextExtensions;
using Ecs::Humans::ClearCommandSystem;
using Ecs::Humans::HumanFsm;
using Ecs::Humans::HumanFsmExecuteSystem;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using ::testing::ElementsAre;

// Wires a real executor to fakes that write into one shared log, so a test plans a batch, steps
// the systems and reads the order of enters and exits. LookAt and LongAnimation get no fake here:
// the first serves the test of an unbound state, the second marks a command that is not executed.
struct Executor : CommandsFixture {
    Executor() {
        for (EHumanState id : {EHumanState::Goto, EHumanState::FaceAt, EHumanState::Wait, EHumanState::Attack,
                               EHumanState::WeaponReload}) {
            owned.push_back(std::make_unique<FakeState>(id, log));
        }
        // The executor receives plain pointers while the fakes stay owned by the fixture, so a
        // setting changed later through State reaches the very object the executor polls.
        std::vector<Ecs::Humans::IHumanState*> bound;
        for (const auto& state : owned) bound.push_back(state.get());
        fsm = std::make_unique<HumanFsm>(Ecs::Humans::HumanFsmNeeds{commands, actions}, bound);
        execute = std::make_unique<HumanFsmExecuteSystem>(Ecs::Humans::HumanFsmExecuteSystemNeeds{game, *fsm});
        clear = std::make_unique<ClearCommandSystem>(Ecs::Humans::ClearCommandSystemNeeds{commands});
    }

    // Asking for a state the constructor did not bind throws, which fails the test at once instead
    // of configuring nothing.
    FakeState& State(EHumanState id) {
        for (const auto& state : owned) {
            if (state->Id() == id) return *state;
        }
        throw std::logic_error("no such fake");
    }

    GameEntity& FsmAgent() {
        GameEntity& agent = Agent();
        agent.isFsm(true);
        return agent;
    }

    // A batch of the states for the agent, closed.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states) {
        // The first state opens the batch with the agent's id; the following ones name no owner
        // and join whatever batch is still open in batches. Finish therefore has to come before
        // the next call. An empty list gives an empty vector, so callers that take front() must
        // pass at least one state.
        std::vector<CommandEntity*> made;
        for (EHumanState state : states) {
            made.push_back(
                made.empty() ? &CommandContextExtensions::CreateBatch(commands, batches, agent.id().Value, state, false)
                             : &CommandContextExtensions::AddCommand(commands, batches, state));
        }
        CommandContextExtensions::Finish(batches);
        return made;
    }

    // Executing marks finished commands destroyed and clearing then removes them from the context,
    // so pointers to finished commands must not be read after a frame. Tests that inspect such
    // commands run execute alone.
    void Frame() {
        execute->Execute();
        clear->Execute();
    }

    // Members are destroyed in reverse order: the systems and the executor go before the fakes
    // they were given, and the fakes before the log they point to. Keep this order when adding
    // members.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<FakeState>> owned;
    std::unique_ptr<HumanFsm> fsm;
    std::unique_ptr<HumanFsmExecuteSystem> execute;
    std::unique_ptr<ClearCommandSystem> clear;
};

// With pollsBeforeDone at 0 the first poll counts to 1, which is more than 0, so a fake completes
// as soon as it is polled.
TEST_F(Executor, ABatchOfInstantStatesRunsThroughInOneFrame) {
    GameEntity& agent = FsmAgent();
    const auto batch = Batch(agent, {EHumanState::Goto, EHumanState::FaceAt, EHumanState::Wait});
    execute->Execute();
    EXPECT_THAT(log, ElementsAre("enter Goto", "exit Goto", "enter FaceAt", "exit FaceAt", "enter Wait", "exit Wait"));
    for (const CommandEntity* command : batch) {
        EXPECT_EQ(command->stateStatus().Value, EStateStatus::Success);
        EXPECT_TRUE(command->isDestroyed());
    }
    EXPECT_FALSE(agent.hasCurrentCommand());
    // The batch id is compared before clearing, while the finished commands still exist.
    EXPECT_EQ(agent.lastCommand().Batch, batch.front()->batch().Id);
    clear->Execute();
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(Executor, ANewerBatchSupersedesTheRunningOne) {
    GameEntity& agent = FsmAgent();
    // A hundred polls keep Goto unfinished during the first frame, so there is a running command
    // for the newer batch to displace.
    State(EHumanState::Goto).pollsBeforeDone = 100;
    const auto old = Batch(agent, {EHumanState::Goto, EHumanState::FaceAt});
    Frame();
    EXPECT_THAT(log, ElementsAre("enter Goto"));
    log.clear();

    const auto fresh = Batch(agent, {EHumanState::Wait});
    Frame();
    // The running command fails and exits, its batch goes this frame, the new batch waits.
    EXPECT_THAT(log, ElementsAre("exit Goto"));
    // Both old commands are gone, including FaceAt, which was never entered; the one left is the
    // new Wait, still untouched.
    EXPECT_EQ(commands.count(), 1);
    EXPECT_EQ(fresh.front()->stateStatus().Value, EStateStatus::Idle);
    log.clear();
    Frame();
    EXPECT_THAT(log, ElementsAre("enter Wait", "exit Wait"));
}

TEST_F(Executor, ACommandThatJoinedTheRunningBatchRunsAfterIt) {
    GameEntity& agent = FsmAgent();
    // One extra poll: the first gives 1 > 1, false, and the second 2 > 1, true. Goto is thus still
    // running when the request arrives between the frames.
    State(EHumanState::Goto).pollsBeforeDone = 1;
    const auto batch = Batch(agent, {EHumanState::Goto, EHumanState::FaceAt});
    Frame();
    // The request only obtains a place: joining the batch gives it an index, and the WeaponReload
    // command that really runs is created under that index. The request is then marked destroyed,
    // so the log shows one reload, after FaceAt.
    CommandEntity& request =
        CommandContextExtensions::CreateCommand(commands, agent.id().Value, Plan::EActionType::WeaponReload);
    CommandContextExtensions::TryAddCommandToBatch(commands, request, agent.id().Value);
    ASSERT_TRUE(request.hasIndex());
    CommandContextExtensions::CreateCommand(commands, batches, agent.id().Value, EHumanState::WeaponReload, false,
                                            request.index().Value);
    request.isDestroyed(true);
    Frame();
    EXPECT_THAT(log, ElementsAre("enter Goto", "exit Goto", "enter FaceAt", "exit FaceAt", "enter WeaponReload",
                                 "exit WeaponReload"));
}

TEST_F(Executor, AFailureEndsTheBatchAndReachesTheAction) {
    GameEntity& agent = FsmAgent();
    ActionsEntity& action = Action({}, 0.0f);
    State(EHumanState::FaceAt).failOnPoll = true;
    const auto batch = Batch(agent, {EHumanState::Goto, EHumanState::FaceAt, EHumanState::Wait});
    // The target together with the origin mark ties this command to the action. Both are set
    // before executing, because the result is written during that call.
    batch[1]->AddTarget(action.id().Value);
    batch[1]->isOriginTarget(true);
    execute->Execute();
    // The failing state is still exited, while Wait is dropped without being entered and so keeps
    // its Idle status.
    EXPECT_THAT(log, ElementsAre("enter Goto", "exit Goto", "enter FaceAt", "exit FaceAt"));
    EXPECT_EQ(batch[1]->stateStatus().Value, EStateStatus::Failure);
    EXPECT_EQ(batch[2]->stateStatus().Value, EStateStatus::Idle);
    EXPECT_TRUE(batch[2]->isDestroyed());
    ASSERT_TRUE(action.hasCommandResult());
    EXPECT_FALSE(action.commandResult().Success);

    // Success reaches it the same way.
    State(EHumanState::FaceAt).failOnPoll = false;
    // Only execute ran above, so the failed batch's commands are still in the context when this
    // one is planned; the first of the two frames clears them.
    const auto again = Batch(agent, {EHumanState::FaceAt});
    again[0]->AddTarget(action.id().Value);
    again[0]->isOriginTarget(true);
    Frame();
    Frame();
    EXPECT_TRUE(action.commandResult().Success);
}

TEST_F(Executor, ThirtyOneInstantCommandsTakeTwoFrames) {
    GameEntity& agent = FsmAgent();
    State(EHumanState::Wait).quiet = true;
    CommandEntity& first =
        CommandContextExtensions::CreateBatch(commands, batches, agent.id().Value, EHumanState::Wait, false);
    // Counting from 1 adds 30 commands to the one that opened the batch, 31 in all. The first
    // frame spends its 30 steps and leaves one command, which the second frame finishes.
    for (int i = 1; i < 31; ++i) CommandContextExtensions::AddCommand(commands, batches, EHumanState::Wait);
    CommandContextExtensions::Finish(batches);
    // The id is copied now because the first command is removed by the first frame.
    const std::int32_t batch = first.batch().Id;
    Frame();
    EXPECT_EQ(GetEntitiesWithBatch(commands, batch).Count(), 1);
    Frame();
    EXPECT_EQ(GetEntitiesWithBatch(commands, batch).Count(), 0);
}

TEST_F(Executor, AnUnboundStateIsRefusedByNameAndNeverComesBack) {
    GameEntity& agent = FsmAgent();
    GameEntity& later = FsmAgent();
    const auto bad = Batch(agent, {EHumanState::LookAt, EHumanState::Goto});
    const auto good = Batch(later, {EHumanState::Wait});
    // Execute is called directly since the exception would leave Frame before its clearing step;
    // clearing follows separately below.
    EXPECT_THAT([&] { execute->Execute(); },
                ::testing::ThrowsMessage<Platform::Exception>(::testing::StrEq("State LookAt is not found.")));
    // The command and its batch failed; the agent let it go.
    EXPECT_EQ(bad[0]->stateStatus().Value, EStateStatus::Failure);
    EXPECT_TRUE(bad[1]->isDestroyed());
    EXPECT_FALSE(agent.hasCurrentCommand());
    clear->Execute();
    // The exception ended the frame before the second agent's command was started. The next frame
    // runs it, and the log shows that the refused batch's Goto did not run.
    EXPECT_EQ(good[0]->stateStatus().Value, EStateStatus::Idle);
    EXPECT_NO_THROW(Frame());
    EXPECT_THAT(log, ElementsAre("enter Wait", "exit Wait"));
}

TEST_F(Executor, AStateThatThrowsWhilePolledFailsItsBatchOnce) {
    GameEntity& agent = FsmAgent();
    State(EHumanState::Attack).throwOnPoll = true;
    const auto batch = Batch(agent, {EHumanState::Attack, EHumanState::Wait});
    EXPECT_THROW(execute->Execute(), std::runtime_error);
    EXPECT_EQ(batch[0]->stateStatus().Value, EStateStatus::Failure);
    EXPECT_TRUE(batch[1]->isDestroyed());
    EXPECT_FALSE(agent.hasCurrentCommand());
    EXPECT_NO_THROW(Frame());
    // A state that throws while polled gets no exit. The fake is still set to throw here, so the
    // quiet second frame shows that the failed command is not polled again.
    EXPECT_THAT(log, ElementsAre("enter Attack"));

    State(EHumanState::Goto).throwOnEnter = true;
    Batch(agent, {EHumanState::Goto});
    EXPECT_THROW(execute->Execute(), std::runtime_error);
    EXPECT_FALSE(agent.hasCurrentCommand());
    EXPECT_NO_THROW(Frame());
}

TEST_F(Executor, ACurrentCommandThatIsGoneIsLetGo) {
    GameEntity& agent = FsmAgent();
    // The context holds no commands in this test, so the id leads nowhere. True from OneAction
    // here means there is nothing more to do for the agent.
    agent.AddCurrentCommand(InstanceId(424242));
    EXPECT_TRUE(fsm->OneAction(agent));
    EXPECT_FALSE(agent.hasCurrentCommand());
    // An idle agent without commands is done at once.
    EXPECT_TRUE(fsm->OneAction(agent));
}

TEST_F(Executor, ALaterStateOfTheSameValueWinsAndDisposeForgetsThem) {
    // Declared before the executor that points to it, so it outlives that executor.
    FakeState second(EHumanState::Wait, log);
    HumanFsm both({commands, actions}, {&State(EHumanState::Wait), &second});
    EXPECT_EQ(&both.FindState(EHumanState::Wait), &second);
    both.Dispose();
    EXPECT_THROW((void)both.FindState(EHumanState::Wait), Platform::Exception);
}

TEST_F(Executor, DefaultPauseResumesAtTheActionsProgress) {
    CoreTests::ManualTime time;
    time.SetRealtimeSinceStartup(10.0);
    Ecs::Clock clock(time);
    Ecs::Humans::DefaultPause pause(clock, actions);
    GameEntity& agent = Agent();
    ActionsEntity& action = Action({}, 0.0f);
    action.AddSignal(0.25);
    // The command only carries data for the pause and is not executed, so LongAnimation needs no
    // bound state and the agent no fsm mark.
    CommandEntity& command = *Batch(agent, {EHumanState::LongAnimation}).front();
    command.AddDuration(4.0f);
    command.AddTarget(action.id().Value);

    pause.CalculatePause(agent, command);
    EXPECT_FLOAT_EQ(agent.pause().BeginAt, 10.0f);
    EXPECT_FLOAT_EQ(agent.pause().Duration, 4.0f);
    command.isContinue(true);
    pause.CalculatePause(agent, command);
    // The signal is the share already done: 0.25 of 4 seconds is 1 second, so a continued command
    // begins at 10 - 1 = 9, while a fresh one begins at 10.
    EXPECT_FLOAT_EQ(agent.pause().BeginAt, 9.0f);
}

} // namespace
} // namespace CommandsTest
