#pragma once

// The classes of the gameplay-sized scene container of di_bench.cpp: 2,000 systems and 500
// services. Their 2,500 bindings are spread over several files (di_bench_bind*.cpp), each a few
// hundred, as the generated installers are: a binding instantiates the container's templates, and
// all of them in one file took minutes and gigabytes to compile.

#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace DiBench {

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

// The bindings in the groups' order: Urgent, High, Normal, Low, None, VeryLow.
void BindPart0(Di::Container& container);
void BindPart1(Di::Container& container);
void BindPart2(Di::Container& container);
void BindPart3(Di::Container& container);
void BindPart4(Di::Container& container);
void BindPart5(Di::Container& container);

// The 2,500 bindings in the groups' order.
inline void BindAll(Di::Container& container) {
    BindPart0(container);
    BindPart1(container);
    BindPart2(container);
    BindPart3(container);
    BindPart4(container);
    BindPart5(container);
}

// Per iteration: a scene container under a built project, its 2,500 bindings made by install, the
// scene built and its system list resolved.
template <typename TInstall>
void BuildScene(benchmark::State& state, TInstall install) {
    Di::Container project("Project");
    World world;
    project.BindInstance(world);
    project.Build();
    for (auto _ : state) {
        Di::Container& scene = project.CreateChild("Gameplay");
        install(scene);
        scene.Build();
        auto systems = scene.ResolveAll<ISystem>();
        benchmark::DoNotOptimize(systems.data());
        state.PauseTiming();
        if (systems.size() != 2000 || scene.BindingCount() != 2500) state.SkipWithError("wrong scene");
        project.DestroyChild(scene);
        state.ResumeTiming();
    }
}

} // namespace DiBench
