// The executor's frame allocates nothing once warmed up: fifty agents polling their states, some
// finishing a command and starting the next of their batch, finished commands cleared and new
// batches planned in their place between the frames.

#include "CommandsFixture.h"

#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "support/core/CountingScope.h"

#include <vector>

namespace CommandsTest {
namespace {

using Ecs::Humans::Enums::EHumanState;

// Done on every third poll, so each frame some agents step on to their next command.
class EveryThirdPoll final : public Ecs::Humans::IHumanState {
public:
    EHumanState Id() const override { return EHumanState::Wait; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return ++_polls % 3 == 0; }

private:
    int _polls = 0;
};

TEST_F(CommandsFixture, AFrameOfFiftySteppingAgentsAllocatesNothingAfterWarmUp) {
    EveryThirdPoll wait;
    Ecs::Humans::HumanFsm fsm({commands, actions}, {&wait});
    Ecs::Humans::HumanFsmExecuteSystem execute({game, fsm});
    Ecs::Humans::ClearCommandSystem clear({commands});
    std::vector<GameEntity*> agents;
    for (int i = 0; i < 50; ++i) {
        agents.push_back(&Agent());
        agents.back()->isFsm(true);
    }
    // An agent that finished its batch plans the next, as the game's planners keep doing.
    auto plan = [&] {
        for (GameEntity* agent : agents) {
            if (Ecs::Handlers::CommandContextExtensions::HasAnyCommand(commands, agent->id().Value)) continue;
            Ecs::Handlers::CommandContextExtensions::CreateBatch(commands, batches, agent->id().Value,
                                                                 EHumanState::Wait, false);
            for (int c = 0; c < 3; ++c) {
                Ecs::Handlers::CommandContextExtensions::AddCommand(commands, batches, EHumanState::Wait);
            }
            Ecs::Handlers::CommandContextExtensions::Finish(batches);
        }
    };
    plan();
    for (int i = 0; i < 40; ++i) {
        execute.Execute();
        clear.Execute();
        plan();
    }
    const std::int32_t batchesBefore = batches.Index();
    // The executor's part of each frame; the planning between frames files new batch ids in the
    // context's index, which is the planners' cost.
    std::size_t stepping = 0;
    for (int i = 0; i < 20; ++i) {
        {
            Support::Counting::Scope allocations;
            execute.Execute();
            clear.Execute();
            stepping += allocations.Count();
        }
        plan();
    }
    EXPECT_EQ(stepping, 0u);
    // The frames did step: batches finished and new ones were planned.
    EXPECT_GT(batches.Index(), batchesBefore);
}

} // namespace
} // namespace CommandsTest
