// One frame of running mini tweens (the fading widgets and world-canvas bars each step one), 1,000
// and 10,000 of them. References in the same run: the bare curve evaluation and interpolation the
// tween wraps, over plain arrays, and a plain linear interpolation walk. Then one frame of 1,000
// tween behaviours of four tracks each (the damage numbers and speech lines on screen at once),
// against the same four curve evaluations and writes over plain arrays.
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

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

// Four tracks a behaviour: two scales, an alpha and a canvas group, each on its own object.
void TweenBehaviours(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Engine::SceneHost host;
    std::vector<Ecs::WorldCanvas::TweenBehaviour*> tweens;
    using Ecs::WorldCanvas::ETweenGetter;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Platform::Engine::SceneObject& root = host.CreateObject("DamageMessage");
        auto& tween = root.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(time);
        tween.Duration(Duration);
        for (ETweenGetter target :
             {ETweenGetter::ScaleX, ETweenGetter::ScaleY, ETweenGetter::CanvasGroupAlpha, ETweenGetter::ScaleZ}) {
            Platform::Engine::SceneObject& part = root.CreateChild("Part");
            part.AddBehaviour<Platform::Ui::RectTransform>();
            part.AddBehaviour<Platform::Ui::CanvasGroup>();
            auto& track = tween._curves.emplace_back();
            track._gameObject = part.GetRef();
            track._target = target;
        }
        tween.Play(0.0f);
        tweens.push_back(&tween);
    }
    double now = 0.0;
    for (auto _ : state) {
        now += FrameStep;
        for (Ecs::WorldCanvas::TweenBehaviour* tween : tweens) tween->Refresh(now);
        benchmark::DoNotOptimize(tweens.front()->Current());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenBehaviours)->Arg(1'000);

// The same work over plain arrays: the progress curve, then each track's curve written to a value.
void TweenBehaviourReference(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const Platform::Tween::AnimationCurve curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<double> start(count, 0.0);
    std::vector<float> values(count * 4, 0.0f);
    double now = 0.0;
    for (auto _ : state) {
        now += FrameStep;
        for (std::size_t i = 0; i < count; ++i) {
            const float progress = curve.Evaluate(static_cast<float>(now - start[i]) / Duration);
            for (std::size_t track = 0; track < 4; ++track) values[i * 4 + track] = curve.Evaluate(progress);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenBehaviourReference)->Arg(1'000);

} // namespace
