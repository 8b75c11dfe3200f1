#pragma once

// The classes of the gameplay-sized scene container of di_bench.cpp: 2,000 systems and 500
// services. Their bindings are made in blocks of a hundred or so, a compile each or a few to one
// (di.cmake writes the sources that instantiate them from di_bench_block.h), as the generated
// installers are: a binding instantiates the container's templates, and all of them in one file took
// minutes and gigabytes to compile. Each block also hands out its classes one by one, so the row
// walk of composition_bench binds the same classes through the same instantiations instead of
// compiling them again.

#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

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
    using Injection = Di::Interfaces<ISystem, Di::ITickable>;
    explicit BenchSystem(World& world) : _world(world) {}
    void Tick() override { _world.ticks += N; }

private:
    World& _world;
};

template <int N>
class BenchService final : public IService {
public:
    using Injection = Di::Interfaces<IService>;
    explicit BenchService(World&) {}
};

// One class of a block: its type, and its binding made alone.
struct BenchClass {
    Di::TypeKey type = nullptr;
    void (*bind)(Di::Container&) = nullptr;
};

// Consecutive classes of one kind: bound one after another by the typed path, or one by one.
struct Block {
    std::string_view kind;
    int first = 0;
    void (*bindAll)(Di::Container&) = nullptr;
    std::span<const BenchClass> classes;
};

inline constexpr int SystemBlockSize = 100;
inline constexpr int ServiceBlockSize = 125;

// The block of systems (or services) from First on; each block's compile instantiates its own.
template <int First>
Block SystemBlock();
template <int First>
Block ServiceBlock();

// The 2,500 classes in the groups' order: Urgent (systems 0-99), High (100-399), Normal (400-799
// and services 0-249), Low (systems 800-999), None (services 250-499, systems 1000-1799) and
// VeryLow (1800-1999). Kept out of line: a block's file, which sees the blocks' definitions, would
// otherwise instantiate every block named here.
const std::vector<Block>& Blocks();

// The 2,500 bindings in the groups' order.
inline void BindAll(Di::Container& container) {
    for (const Block& block : Blocks()) block.bindAll(container);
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
