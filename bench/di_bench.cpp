// A gameplay-sized scene container: 2,500 single bindings in six ordered groups (2,000 systems,
// 500 services), the system list resolved, and the kernel ticking the 2,000 systems.

#include "di_bench_scene.h"

#include "platform/di/Container.h"

#include "support/core/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using namespace DiBench;

// Urgent, High, Normal, Low, None, VeryLow.
void InstallGroups(Di::Container& c) {
    BindPart0(c);
    BindPart1(c);
    BindPart2(c);
    BindPart3(c);
    BindPart4(c);
    BindPart5(c);
}

void BM_BuildSceneAndResolveSystems(benchmark::State& state) {
    Di::Container project("Project");
    World world;
    project.BindInstance(world);
    project.Build();
    for (auto _ : state) {
        Di::Container& scene = project.CreateChild("Gameplay");
        InstallGroups(scene);
        scene.Build();
        auto systems = scene.ResolveAll<ISystem>();
        benchmark::DoNotOptimize(systems.data());
        state.PauseTiming();
        if (systems.size() != 2000 || scene.BindingCount() != 2500) state.SkipWithError("wrong scene");
        project.DestroyChild(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSceneAndResolveSystems)->Unit(benchmark::kMillisecond);

void BM_TickTwoThousandSystems(benchmark::State& state) {
    Di::Container project("Project");
    World world;
    project.BindInstance(world);
    project.Build();
    Di::Container& scene = project.CreateChild("Gameplay");
    InstallGroups(scene);
    scene.Build();
    scene.Kernel().Initialize();
    scene.Kernel().Tick(); // warm-up

    std::size_t frames = 0;
    std::size_t allocations = 0;
    {
        Support::Counting::Scope scope;
        for (auto _ : state) {
            scene.Kernel().Tick();
            ++frames;
        }
        allocations = scope.Count();
    }
    benchmark::DoNotOptimize(world.ticks);
    state.counters["allocs_per_tick"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_TickTwoThousandSystems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
