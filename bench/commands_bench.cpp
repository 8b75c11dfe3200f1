// One frame of the human state machine over 50 and 500 agents, each polling a running command of a
// four-command batch (a newer batch never comes), beside a plain array walk that makes the same
// state call per agent. The executor's extra cost is its per-step look-ups: the agent's current
// command by id and its commands by owner, sorted by id, to see whether a newer batch exists.

#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Ecs::Humans::Enums::EHumanState;

// Never completes, so every frame polls every agent once.
class PollingState final : public Ecs::Humans::IHumanState {
public:
    EHumanState Id() const override { return EHumanState::Wait; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override {
        ++polls;
        return false;
    }
    std::int64_t polls = 0;
};

struct World {
    explicit World(int agents) : fsm({commands, actions}, {&state}), execute({game, fsm}) {
        commands.InitializeEntityIndices();
        game.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        for (int i = 0; i < agents; ++i) {
            GameEntity& agent = *game.CreateEntity();
            agent.AddId(Gaming::InstanceIdGenerator::GetNext());
            agent.isFsm(true);
            Ecs::Handlers::CommandContextExtensions::CreateBatch(commands, batches, agent.id().Value, EHumanState::Wait,
                                                                 false);
            for (int c = 0; c < 3; ++c) {
                Ecs::Handlers::CommandContextExtensions::AddCommand(commands, batches, EHumanState::Wait);
            }
            Ecs::Handlers::CommandContextExtensions::Finish(batches);
            walked.push_back(&agent);
            first.push_back(nullptr);
        }
        execute.Execute(); // every agent enters its first command
        for (std::size_t i = 0; i < walked.size(); ++i) {
            first[i] = GetEntityWithId(commands, walked[i]->currentCommand().Id);
        }
    }

    Ecs::Handlers::CommandBatchState batches;
    CommandContext commands;
    GameContext game;
    ActionsContext actions;
    PollingState state;
    Ecs::Humans::HumanFsm fsm;
    Ecs::Humans::HumanFsmExecuteSystem execute;
    std::vector<GameEntity*> walked;
    std::vector<CommandEntity*> first;
};

void BM_HumanFsmFrame(benchmark::State& run) {
    World world(static_cast<int>(run.range(0)));
    for (auto _ : run) world.execute.Execute();
    benchmark::DoNotOptimize(world.state.polls);
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_HumanFsmFrame)->Arg(50)->Arg(500);

// Reference: the same poll per agent over a plain array of (agent, command) pairs.
void BM_PlainPollWalk(benchmark::State& run) {
    World world(static_cast<int>(run.range(0)));
    Ecs::Humans::IHumanState& state = world.state;
    for (auto _ : run) {
        for (std::size_t i = 0; i < world.walked.size(); ++i) {
            benchmark::DoNotOptimize(state.UntilComplete(*world.walked[i], *world.first[i]));
        }
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_PlainPollWalk)->Arg(50)->Arg(500);

} // namespace
