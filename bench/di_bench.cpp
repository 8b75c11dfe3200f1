// A gameplay-sized scene container: 2,500 single bindings in six ordered groups (2,000 systems,
// 500 services), the system list resolved, and the kernel ticking the 2,000 systems.

#include "platform/di/Container.h"

#include "support/core/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

namespace Di = Platform::Di;

class ISystem {
public:
    virtual ~ISystem() = default;
};

class IService {
public:
    virtual ~IService() = default;
};

// Stands for the contexts every system is built with.
struct World {
    long ticks = 0;
};

template <int N>
class BenchSystem final : public ISystem, public Di::ITickable {
public:
    using Injection = Di::Injection<Di::Interfaces<ISystem, Di::ITickable>, World&>;
    explicit BenchSystem(World& world) : _world(world) {}
    void Tick() override { _world.ticks += N; }

private:
    World& _world;
};

template <int N>
class BenchService final : public IService {
public:
    using Injection = Di::Injection<Di::Interfaces<IService>, World&>;
    explicit BenchService(World&) {}
};

template <int Offset, int... I>
void BindSystems(Di::Container& container, std::integer_sequence<int, I...>) {
    (container.Bind<BenchSystem<Offset + I>>(), ...);
}

template <int Offset, int... I>
void BindServices(Di::Container& container, std::integer_sequence<int, I...>) {
    (container.Bind<BenchService<Offset + I>>(), ...);
}

// Urgent, High, Normal, Low, None, VeryLow.
void InstallGroups(Di::Container& c) {
    BindSystems<0>(c, std::make_integer_sequence<int, 100>{});
    BindSystems<100>(c, std::make_integer_sequence<int, 300>{});
    BindSystems<400>(c, std::make_integer_sequence<int, 400>{});
    BindServices<0>(c, std::make_integer_sequence<int, 250>{});
    BindSystems<800>(c, std::make_integer_sequence<int, 200>{});
    BindServices<250>(c, std::make_integer_sequence<int, 250>{});
    BindSystems<1000>(c, std::make_integer_sequence<int, 800>{});
    BindSystems<1800>(c, std::make_integer_sequence<int, 200>{});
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
