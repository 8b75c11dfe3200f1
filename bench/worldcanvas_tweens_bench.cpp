// One frame of running mini tweens (the fading widgets and world-canvas bars each step one), 1,000
// and 10,000 of them. References in the same run: the bare curve evaluation and interpolation the
// tween wraps, over plain arrays, and a plain linear interpolation walk.
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr double FrameStep = 1.0 / 60.0;
// Long enough that no tween of the run completes: every update does the full work.
constexpr float Duration = 1.0e6f;

void MiniTweens(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    std::vector<Ecs::WorldCanvas::MiniTween> tweens;
    tweens.reserve(static_cast<std::size_t>(state.range(0)));
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Ecs::WorldCanvas::MiniTween& tween = tweens.emplace_back(time);
        tween.From = static_cast<float>(i % 7);
        tween.To = 1.0f;
        tween.Duration(Duration);
        tween.Play();
    }
    double now = 0.0;
    for (auto _ : state) {
        now += FrameStep;
        time.SetRealtimeSinceStartup(now);
        float sum = 0.0f;
        for (Ecs::WorldCanvas::MiniTween& tween : tweens) sum += tween.Update();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MiniTweens)->Arg(1'000)->Arg(10'000);

// The library call the tween makes, with the same arithmetic around it, over plain arrays.
void CurveReference(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const Platform::Tween::AnimationCurve curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<float> from(count), to(count, 1.0f);
    std::vector<double> start(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) from[i] = static_cast<float>(i % 7);
    double now = 0.0;
    for (auto _ : state) {
        now += FrameStep;
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float w = std::clamp(curve.Evaluate(static_cast<float>(now - start[i]) / Duration), 0.0f, 1.0f);
            sum += from[i] + (to[i] - from[i]) * w;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CurveReference)->Arg(1'000)->Arg(10'000);

// A straight line with no curve: the floor of any per-tween step.
void LinearReference(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> from(count), to(count, 1.0f);
    std::vector<double> start(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) from[i] = static_cast<float>(i % 7);
    double now = 0.0;
    for (auto _ : state) {
        now += FrameStep;
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float w = std::clamp(static_cast<float>(now - start[i]) / Duration, 0.0f, 1.0f);
            sum += from[i] + (to[i] - from[i]) * w;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LinearReference)->Arg(1'000)->Arg(10'000);

} // namespace

BENCHMARK_MAIN();
