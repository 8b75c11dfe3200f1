// The per-frame runner over 2,000 trivial systems of mixed kinds.

#include "startup/MainBootstrap.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Ecs::Bootstrap;

// The systems below all add to this one counter, which gives their otherwise empty methods a
// visible effect. It is handed to DoNotOptimize once the loop is over.
int g_sink = 0;

struct ExecuteOnly : Platform::Ecs::IExecuteSystem {
    void Execute() override { ++g_sink; }
};
struct ExecuteAndCleanup : Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem {
    void Execute() override { ++g_sink; }
    void Cleanup() override { ++g_sink; }
};
struct LateAndGui : ILateSystem, IGuiSystem {
    void Late() override { ++g_sink; }
    void Gui() override { ++g_sink; }
};
struct FixedOnly : IFixedSystem {
    void Fixed() override { ++g_sink; }
};

void BM_RunnerFrameOverTwoThousandSystems(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0", false, {}, 30}};
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    PauseProvider pause{{time, application}, provider};
    // This list owns the systems, while the runner is given plain pointers to them. It is declared
    // before the runner and so outlives it. The objects sit on the heap, so growth of the vector
    // does not move them.
    std::vector<std::unique_ptr<Platform::Ecs::ISystem>> owned;
    std::vector<Platform::Ecs::ISystem*> systems;
    for (int i = 0; i < 2000; ++i) {
        // The remainder interleaves the kinds, 500 systems of each, so neighbours in the list
        // differ in the interfaces they offer.
        switch (i % 4) {
        case 0:
            owned.push_back(std::make_unique<ExecuteOnly>());
            break;
        case 1:
            owned.push_back(std::make_unique<ExecuteAndCleanup>());
            break;
        case 2:
            owned.push_back(std::make_unique<LateAndGui>());
            break;
        default:
            owned.push_back(std::make_unique<FixedOnly>());
            break;
        }
        systems.push_back(owned.back().get());
    }
    MainBootstrap runner({NameContainer{"Bench"}, {}, systems, {}, {}, pause});
    // Initialisation runs once, ahead of the timed loop, so only the four frame calls are
    // measured.
    runner.Initialize();
    for (auto _ : state) {
        runner.FixedTick();
        runner.Tick();
        runner.LateTick();
        runner.GuiRender();
    }
    benchmark::DoNotOptimize(g_sink);
}
// The fixed count also bounds the counter: the systems offer 3,000 methods between them, and one
// call of each per frame over 10,000 frames adds 30,000,000, well within an int.
BENCHMARK(BM_RunnerFrameOverTwoThousandSystems)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
