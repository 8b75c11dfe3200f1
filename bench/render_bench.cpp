// The recorder's per-frame work beside plain loops: stepping particle systems that emit every
// frame, and rewriting a line's points and a material's property.
#include "platform/engine/SceneHost.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Systems = 256;
constexpr int PerFrame = 4;

void BM_ParticleSteps(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    host.AddScene("Bench");
    std::vector<Platform::Render::ParticleSystem*> systems;
    for (int i = 0; i < Systems; ++i) {
        auto& system = host.CreateObject("Fx").AddBehaviour<Platform::Render::ParticleSystem>();
        system.Configure({1.0f, true, 0.5f, 1000});
        system.Play(false);
        // The pointers stay usable for the whole run because host is declared before this vector
        // and so outlives it.
        systems.push_back(&system);
    }
    Platform::Render::EmitParams params;
    params.Position = Platform::Vector3{1.0f, 2.0f, 3.0f};
    // Simulates before emitting, so particles added in one frame are first aged in the next. The
    // reference keeps the same order.
    const auto frame = [&] {
        for (auto* system : systems) {
            system->Simulate(1.0f / 60.0f);
            system->Emit(params, PerFrame);
        }
    };
    // Two simulated seconds at 60 steps each, run before the allocation count is read so that
    // early buffer growth is not charged to the timed frames.
    for (int i = 0; i < 120; ++i) frame();
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) frame();
    // One item is one system stepped for one frame, so each iteration counts as 256.
    state.SetItemsProcessed(state.iterations() * Systems);
    // The average flag divides the total by the iterations, giving allocations for a frame of all
    // 256 systems together.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Support::Counting::allocations - before), benchmark::Counter::kAvgIterations);
}

// The same ageing over plain arrays of floats, one per system.
void BM_ParticleStepsReference(benchmark::State& state) {
    std::vector<std::vector<float>> ages(Systems);
    const auto frame = [&] {
        for (auto& list : ages) {
            // An age starts at 0.5 and loses 1/60 per frame, so it lasts about 30 frames. With 4
            // added per frame, each list settles near 120 floats, well within the 120 warm-up
            // frames.
            for (float& age : list) age -= 1.0f / 60.0f;
            std::erase_if(list, [](float age) { return age <= 0.0f; });
            list.insert(list.end(), PerFrame, 0.5f);
        }
    };
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) {
        frame();
        // Forces the pending writes to memory, so the ageing cannot be optimised away.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Systems);
}

void BM_LineAndMaterial(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    host.AddScene("Bench");
    auto& line = host.CreateObject("Line").AddBehaviour<Platform::Render::LineRenderer>();
    Platform::Render::Material material("Trail");
    // Computed at compile time, so the loop passes a ready number and spends no time turning the
    // name into an id.
    constexpr std::int32_t offset = Platform::Render::PropertyToId("_MainTex");
    material.SetFloat("_Alpha", 1.0f);
    float t = 0.0f;
    for (auto _ : state) {
        // Moving t each pass gives every point and the texture offset new values, so no iteration
        // rewrites what the last one wrote.
        t += 0.01f;
        line.PositionCount(64);
        for (std::size_t i = 0; i < 64; ++i) line.SetPosition(i, {static_cast<float>(i), t, 0.0f});
        material.SetTextureOffset(offset, {t, 0.0f});
        benchmark::DoNotOptimize(line.Positions().data());
    }
    // Counts the 64 points only; the single material write is part of the time but not of the
    // items.
    state.SetItemsProcessed(state.iterations() * 64);
}

// The same writes into a plain array.
void BM_LineAndMaterialReference(benchmark::State& state) {
    std::vector<Platform::Vector3> points(64);
    Platform::Vector2 textureOffset;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (std::size_t i = 0; i < 64; ++i) points[i] = {static_cast<float>(i), t, 0.0f};
        textureOffset = {t, 0.0f};
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(textureOffset);
    }
    state.SetItemsProcessed(state.iterations() * 64);
}

} // namespace

// Benchmarks run in the order they are registered, which prints each one next to its reference.
BENCHMARK(BM_ParticleSteps);
BENCHMARK(BM_ParticleStepsReference);
BENCHMARK(BM_LineAndMaterial);
BENCHMARK(BM_LineAndMaterialReference);
