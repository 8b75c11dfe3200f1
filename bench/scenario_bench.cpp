// One frame of the scenario machines: the brain step and the state update over 200 brains, idle
// or with one posted trigger each (which the state does not know, so it is consumed), beside a
// plain walk over the same brains' trigger lists. A counting allocator reports allocations per
// frame, which must stay 0 after warm-up.

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/dialogues/scenario/ScenarioSystems.h"
#include "support/core/CountingScope.h"
#include "support/core/ManualTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Ecs::Scenario;

// An Idle state that only counts its calls.
class CountingState final : public IScenarioFsmState {
public:
    EScenarioFsmState StateId() const override { return EScenarioFsmState::Idle; }
    void Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override { ++calls; }
    void Update(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override { ++calls; }
    void Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override { ++calls; }
    std::int64_t calls = 0;
};

// Two states; A has a trigger arrow and a condition arrow whose condition never holds.
constexpr const char* Blueprint = R"({"Root": 1, "Type": "Scenario", "States": [
    {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [
        {"To": 2, "Trigger": "Go", "Conditions": [{"Kind": "ScenarioCompleteStateCondition"}]},
        {"To": 2, "Conditions": [{"Kind": "ScenarioCompleteStateCondition"}]}]},
    {"Kind": "Idle", "Id": 2, "Name": "B"}]})";

struct Scene {
    explicit Scene(int count) {
        brains.InitializeEntityIndices();
        states.InitializeEntityIndices();
        RegisterScenarioReaders(readers, nullptr);
        database = Ecs::Fsm::FsmBlueprintsDatabase::Parse({{"Bench", Blueprint}}, readers);
        Scenario scenario;
        scenario.Id = ScenarioId("Bench");
        scenario.Blueprint = database->Find("Bench");
        for (int i = 0; i < count; ++i) all.push_back(&builder.Build(scenario));
    }
    void Frame(bool trigger) {
        if (trigger)
            for (ScenarioFsmEntity* brain : all) ScenarioFsmContextExtensions::AddTrigger(*brain, "Unknown");
        step.Execute();
        update.Execute();
    }

    CountingState idle;
    ScenarioFsmContext brains;
    ScenarioFsmStateContext states;
    CoreTests::ManualTime time;
    ScenarioFsmStateStrategy strategy;
    ScenarioFsmStatesBuilder statesBuilder{{brains, states}, {&idle}};
    ScenarioFsmFactory factory{statesBuilder};
    ScenarioFsmBuilder builder{factory, states, strategy, time};
    Ecs::Fsm::FsmBlueprintReaders readers;
    std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase> database;
    std::vector<ScenarioFsmEntity*> all;
    ScenarioFsmBrainUpdateSystem step{{strategy, time}, brains, states};
    ScenarioFsmStateUpdateSystem update{{strategy}, brains, states};
};

template <typename TFrame>
void RunFrames(benchmark::State& state, TFrame&& frame) {
    for (int i = 0; i < 10; ++i) frame();
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const auto allocations = static_cast<double>(Support::Counting::allocations - before);
    state.SetItemsProcessed(frames * state.range(0));
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / static_cast<double>(frames) : 0.0;
}

void BM_ScenarioFrame(benchmark::State& state, bool trigger) {
    Scene scene(static_cast<int>(state.range(0)));
    RunFrames(state, [&] { scene.Frame(trigger); });
    benchmark::DoNotOptimize(scene.idle.calls);
}

// The reference: the same brains' trigger lists walked plainly, each posted trigger looked up in
// the state's trigger arrows and the list cleared, then the state's update called.
void BM_ScenarioTriggerWalk(benchmark::State& state, bool trigger) {
    Scene scene(static_cast<int>(state.range(0)));
    RunFrames(state, [&] {
        for (ScenarioFsmEntity* brain : scene.all) {
            auto& triggers = brain->transitionTriggers().List;
            if (trigger) triggers.emplace_back("Unknown");
            ScenarioFsmStateEntity& current = *GetEntityWithId(scene.states, brain->currentState().Value);
            for (const std::string& name : triggers)
                benchmark::DoNotOptimize(current.scenarioFsmTriggerTransitions().Dictionary.Find(name));
            triggers.clear();
            scene.idle.Update(*brain, current);
        }
    });
    benchmark::DoNotOptimize(scene.idle.calls);
}

BENCHMARK_CAPTURE(BM_ScenarioFrame, Idle, false)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScenarioTriggerWalk, Idle, false)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScenarioFrame, OneTrigger, true)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScenarioTriggerWalk, OneTrigger, true)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
