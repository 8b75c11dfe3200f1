// A gameplay-sized scene container: 2,500 single bindings in six ordered groups (2,000 systems,
// 500 services), the system list resolved, and the kernel ticking the 2,000 systems.

#include "di_bench_scene.h"

#include "platform/di/Container.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using namespace DiBench;

void BM_BuildSceneAndResolveSystems(benchmark::State& state) { BuildScene(state, BindAll); }
BENCHMARK(BM_BuildSceneAndResolveSystems)->Unit(benchmark::kMillisecond);

// The world is bound and the project built before the child scene exists, because each system's
// constructor takes a World reference.
void BM_TickTwoThousandSystems(benchmark::State& state) {
    Di::Container project("Project");
    World world;
    project.BindInstance(world);
    project.Build();
    Di::Container& scene = project.CreateChild("Gameplay");
    BindAll(scene);
    scene.Build();
    scene.Kernel().Initialize();
    scene.Kernel().Tick(); // warm-up

    std::size_t frames = 0;
    std::size_t allocations = 0;
    {
        // Opened after the warm-up tick, so allocations made by building or by the first tick stay
        // out of the count.
        Support::Counting::Scope scope;
        for (auto _ : state) {
            scene.Kernel().Tick();
            ++frames;
        }
        allocations = scope.Count();
    }
    // One pass over all systems adds 0 + 1 + ... + 1999 = 1,999,000 to this total; using it keeps
    // the ticks' work observable.
    benchmark::DoNotOptimize(world.ticks);
    // The guard avoids dividing by zero when no frame ran.
    state.counters["allocs_per_tick"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_TickTwoThousandSystems)->Unit(benchmark::kMicrosecond);

} // namespace
