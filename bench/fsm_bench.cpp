// One frame of the state machines: the brain update and the state update over 500 and 5,000
// brains, idle (every condition fails) or switching between two states every frame, beside a plain
// array walk that makes the same condition and state calls. A counting allocator reports
// allocations per frame, which must stay 0 after warm-up.

#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Container.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace Ecs::Fsm;

// A state that only counts its calls, so the walk itself is what is measured.
class CountingState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;
    explicit CountingState(EFsmState kind) : _kind(kind) {}
    EFsmState StateId() const override { return _kind; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override { ++calls; }
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override { ++calls; }
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override { ++calls; }
    // Enter, Update and Exit share this one count, which the benchmarks read after their last
    // frame so that the calls have a visible result.
    std::int64_t calls = 0;

private:
    EFsmState _kind;
};

// The answer is set at construction and ignores the entities, so one object can serve both
// transitions as well as the whole plain array.
class FixedCondition final : public FsmTransitionCondition {
public:
    explicit FixedCondition(bool passes) : _passes(passes) {}
    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override { return _passes; }

private:
    bool _passes;
};

class Node final : public FsmStateBlueprint {
public:
    explicit Node(EFsmState kind) : _kind(kind) {}
    EFsmState Type() const override { return _kind; }

private:
    EFsmState _kind;
};

// Two states that lead to each other, by a condition that always or never passes.
FsmBlueprintRef TwoStates(bool switching) {
    auto blueprint = std::make_shared<FsmBlueprint>();
    // Must match an id given in the loop below; 1 is the Idle node.
    blueprint->Root = 1;
    auto condition = std::make_shared<FixedCondition>(switching);
    for (std::uint32_t id : {1u, 2u}) {
        auto node = std::make_shared<Node>(id == 1 ? EFsmState::Idle : EFsmState::Patrol);
        node->Id = id;
        node->Name = id == 1 ? "A" : "B";
        // Node 1 leads to 2 and node 2 back to 1, so a condition that passes never runs out of
        // transitions.
        node->Transitions.push_back({id == 1 ? 2u : 1u, "", {condition}});
        blueprint->States.push_back(node);
    }
    return blueprint;
}

// The members are declared in dependency order, because each is constructed from those above it:
// the container goes into the implementations, those into the builder, and that into the factory.
// Moving one above what it takes would hand over an object not yet constructed.
struct Scene {
    explicit Scene(int brains, bool switching) {
        fsm.InitializeEntityIndices();
        states.InitializeEntityIndices();
        game.InitializeEntityIndices();
        // The implementations already hold the container by now, but the states must be bound
        // before the first Create below.
        container.BindInstance(idle);
        container.BindInstance(patrol);
        FsmBlueprintRef blueprint = TwoStates(switching);
        for (int i = 0; i < brains; ++i) {
            GameEntity& agent = *game.CreateEntity();
            agent.AddId(InstanceId(i));
            FsmEntity& brain = factory.Create(blueprint);
            // The agent's id and the brain's owner are the same number, which pairs brain i with
            // agent i.
            brain.AddOwner(InstanceId(i));
            brain.isActive(true);
        }
    }

    void Frame() {
        // A fixed step of a 60th of a second keeps frames alike however long they really take.
        time.BeginFrame(1.0 / 60.0);
        brainUpdate.Execute();
        stateUpdate.Execute();
    }

    FsmContext fsm;
    FsmStateContext states;
    GameContext game;
    Platform::Engine::EngineTime time;
    Platform::Di::Container container{"Bench"};
    CountingState idle{EFsmState::Idle};
    CountingState patrol{EFsmState::Patrol};
    FsmImplementationsDatabase implementations{container};
    FsmStatesBuilder builder{fsm, states, implementations};
    FsmFactory factory{builder};
    FsmStateStrategy strategy;
    FsmBrainUpdateSystem brainUpdate{{strategy, time}, fsm, game, states};
    FsmStateUpdateSystem stateUpdate{{strategy}, fsm, game, states};
};

template <typename TFrame>
void RunFrames(benchmark::State& state, TFrame&& frame) {
    for (int i = 0; i < 10; ++i) frame();
    // Taken after the ten warm-up frames, so buffers that grow in those are not counted.
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // Read before the counters are filled in, since adding a counter can itself allocate.
    const auto allocations = static_cast<double>(Support::Counting::allocations - before);
    // An item is one brain in one frame: 100 frames of 500 brains make 50,000 items.
    state.SetItemsProcessed(frames * state.range(0));
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / static_cast<double>(frames) : 0.0;
}

void BM_FsmFrame(benchmark::State& state, bool switching) {
    Scene scene(static_cast<int>(state.range(0)), switching);
    RunFrames(state, [&] { scene.Frame(); });
    benchmark::DoNotOptimize(scene.idle.calls);
}

// The same calls on a plain array: each brain checks its one condition, switches when it passes
// (exit, enter) and updates its state.
void BM_FsmFrameReference(benchmark::State& state, bool switching) {
    // One brain is enough here: its entities only serve as arguments, which the states and the
    // condition ignore, so the whole array can share them.
    Scene scene(1, switching);
    FsmEntity* brainEntity = scene.fsm.GetEntities().at(0);
    GameEntity* agentEntity = scene.game.GetEntities().at(0);
    FsmStateEntity* stateEntity = scene.states.GetEntities().at(0);
    if (brainEntity == nullptr || agentEntity == nullptr || stateEntity == nullptr) {
        state.SkipWithError("the scene has no brain");
        return;
    }
    FsmEntity& brain = *brainEntity;
    GameEntity& agent = *agentEntity;
    FsmStateEntity& a = *stateEntity;
    struct Brain {
        IFsmState* current;
        IFsmState* other;
        const IFsmTransitionCondition* condition;
    };
    FixedCondition condition(switching);
    // Allocated before RunFrames takes its count. Each brain starts in idle with patrol as the
    // other state.
    std::vector<Brain> brains(static_cast<std::size_t>(state.range(0)), Brain{&scene.idle, &scene.patrol, &condition});
    RunFrames(state, [&] {
        for (Brain& b : brains) {
            if (b.condition->Check(brain, a, &a, agent)) {
                b.current->Exit(brain, a, agent);
                // Exit must reach the old state and Enter the new one, so the swap stands between
                // them. A switching brain thus makes three state calls a frame, an idle one just
                // its Update.
                std::swap(b.current, b.other);
                b.current->Enter(brain, a, agent);
            }
        }
        // A second pass, as in Scene::Frame, so every switch is done before the first Update.
        for (Brain& b : brains) b.current->Update(brain, a, agent);
    });
    benchmark::DoNotOptimize(scene.idle.calls);
}

// The word after the function becomes part of the benchmark's name, the bool is passed as
// switching, and Arg is the brain count read through range(0).
BENCHMARK_CAPTURE(BM_FsmFrame, Idle, false)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FsmFrameReference, Idle, false)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FsmFrame, Switching, true)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FsmFrameReference, Switching, true)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
