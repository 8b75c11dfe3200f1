// Tearing a scene down against freeing as many bare objects: releasing a root is constant time, so
// an unload is linear in the scene's objects.

#include "platform/engine/SceneHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneHost;
using Platform::Engine::SceneObject;

// Unloads a scene of that many roots, each told it is destroyed, then frees them at frame end.
void BM_UnloadScene(benchmark::State& state) {
    SceneHost host;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::Engine::Scene& scene = host.AddScene("Level");
        for (std::int64_t i = 0; i < state.range(0); ++i) scene.CreateObject("Crate");
        state.ResumeTiming();
        host.UnloadSceneImmediate(scene);
        host.CollectDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Roots destroyed one by one from the middle out, as gameplay does, leaving the scene loaded.
void BM_DestroyRootsOneByOne(benchmark::State& state) {
    SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Level");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<SceneObject*> roots;
        roots.reserve(static_cast<std::size_t>(state.range(0)));
        for (std::int64_t i = 0; i < state.range(0); ++i) roots.push_back(&scene.CreateObject("Crate"));
        state.ResumeTiming();
        const std::size_t half = roots.size() / 2;
        for (std::size_t i = 0; i < half; ++i) {
            roots[half - 1 - i]->Destroy();
            roots[half + i]->Destroy();
        }
        host.CollectDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: as many bare objects made the same way, freed from a plain array.
void BM_FreeObjects(benchmark::State& state) {
    SceneHost host;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<SceneObject>> objects;
        objects.reserve(static_cast<std::size_t>(state.range(0)));
        for (std::int64_t i = 0; i < state.range(0); ++i)
            objects.push_back(std::make_shared<SceneObject>(host, "Crate", static_cast<std::int32_t>(i + 1)));
        state.ResumeTiming();
        objects.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FreeObjects)->Arg(10'000)->Arg(150'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadScene)->Arg(10'000)->Arg(150'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyRootsOneByOne)->Arg(10'000)->Arg(150'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
