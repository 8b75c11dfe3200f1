// 10,000 running tweens stepped per frame: the cost per tween and the allocations per frame
// (which must be 0 once warmed up).
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Platform::Tween::EEase;
using Platform::Tween::ELoopType;

// Fills a tween manager with looping tweens and times how long it takes to step them all. Each
// benchmark builds its own clock, manager and target values, then hands clock and manager to
// RunFrames, which runs a few untimed frames before the measured loop. The manager is built on
// that same clock, so each frame begins on the clock before the manager steps.
constexpr int TweenCount = 10000;

// Frames of 1/60 s: steps the manager count times and reports per tween and per frame.
void RunFrames(benchmark::State& state, Platform::Engine::EngineTime& time, Platform::Tween::TweenManager& tweens,
               int tweenCount) {
    for (int i = 0; i < 10; ++i) { // warm up
        time.BeginFrame(1.0 / 60.0);
        tweens.Step();
    }
    // Read after the untimed frames, so allocations made by setup and warm-up stay out of
    // allocs_per_frame.
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        time.BeginFrame(1.0 / 60.0);
        tweens.Step();
        ++frames;
    }
    const auto allocations = static_cast<double>(Support::Counting::allocations - before);
    state.SetItemsProcessed(frames * tweenCount);
    // kIsRate divides by the elapsed time and kInvert turns that over, giving seconds per tween:
    // 1,000 frames of 10,000 tweens in 0.5 s show as 50 ns.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(frames) * tweenCount,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / static_cast<double>(frames) : 0.0;
}

void BM_FloatTweens(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens(time);
    // Sized once and never grown, because the lambdas below hold references to its elements.
    std::vector<float> values(TweenCount, 0.0f);
    for (int i = 0; i < TweenCount; ++i) {
        float& value = values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 s to 10.499 s and eases cycle through 1 to 35, so the tweens
        // don't turn over in step: i = 36 gets ease 2, loop type 0 and 0.536 s.
        tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f + 0.001f * i)
            .SetEase(static_cast<EEase>(1 + i % 35))
            .SetLoops(-1, static_cast<ELoopType>(i % 3));
    }
    RunFrames(state, time, tweens, TweenCount);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_Vector3TweensInSequences(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens(time);
    std::vector<Platform::Vector3> positions(TweenCount / 2);
    int calls = 0;
    for (auto& position : positions) {
        auto getter = [&position] { return position; };
        auto setter = [&position](const Platform::Vector3& v) { position = v; };
        // Two tweens per sequence over 5,000 positions make the 10,000 that RunFrames is told to
        // divide by.
        tweens.Sequence()
            .Append(tweens.To<Platform::Vector3>(getter, setter, Platform::Vector3{1.0f, 2.0f, 3.0f}, 0.4f))
            .AppendCallback([&calls] { ++calls; })
            .Append(tweens.To<Platform::Vector3>(getter, setter, Platform::Vector3{}, 0.4f).SetEase(EEase::OutBack))
            .SetLoops(-1, ELoopType::Restart);
    }
    RunFrames(state, time, tweens, TweenCount);
    benchmark::DoNotOptimize(positions.data());
}
BENCHMARK(BM_Vector3TweensInSequences)->Unit(benchmark::kMicrosecond);

} // namespace
