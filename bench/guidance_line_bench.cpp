// The guidance line's redraw, run every frame while a target is set: a short path (3 points, spread
// over the line's 20) and a long one (30 points, the first 20 drawn), each beside the references of
// handing 20 ready points to the line (directly and through the line's handle) and of a plain copy
// of 20 points.
#include "platform/engine/SceneHost.h"
#include "platform/render/Renderers.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/guidance/GuidanceTemplates.h"
#include "ui/guidance/PathBehaviour.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using Platform::Vector3;

std::vector<Vector3> Points(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 0.0f, static_cast<float>(i % 3)});
    return points;
}

struct Line {
    Line() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("PlayerPath");
        Ui::Guidance::BuildPlayerPath(object, engine.loop);
        path = object.GetBehaviour<Ui::Guidance::PathBehaviour>();
    }
    Support::Engine::HeadlessEngine engine;
    Ui::Guidance::PathBehaviour* path = nullptr;
};

void SetPath(benchmark::State& state) {
    Line line;
    const std::vector<Vector3> points = Points(static_cast<int>(state.range(0)));
    line.path->SetPath(points);
    // Read through the kept pointer, as the reference does, so only the redraw is timed.
    const Platform::Render::LineRenderer& drawn = *line.path->_line.Get();
    for (auto _ : state) {
        line.path->SetPath(points);
        benchmark::DoNotOptimize(drawn.Positions().data());
    }
}
BENCHMARK(SetPath)->Arg(3)->Arg(30);

// Reference: the line given 20 ready points.
void LineSetPositions(benchmark::State& state) {
    Line line;
    const std::vector<Vector3> points = Points(20);
    Platform::Render::LineRenderer& drawn = *line.path->_line.Get();
    for (auto _ : state) {
        drawn.PositionCount(points.size());
        drawn.SetPositions(points);
        benchmark::DoNotOptimize(drawn.Positions().data());
    }
}
BENCHMARK(LineSetPositions);

// Reference: the same, reaching the line through its handle each time as the behaviour must.
void LineThroughHandle(benchmark::State& state) {
    Line line;
    const std::vector<Vector3> points = Points(20);
    for (auto _ : state) {
        Platform::Render::LineRenderer* drawn = line.path->_line.Get();
        drawn->PositionCount(points.size());
        drawn->SetPositions(points);
        benchmark::DoNotOptimize(drawn->Positions().data());
    }
}
BENCHMARK(LineThroughHandle);

// Reference: a plain copy of 20 points into a kept array.
void PlainCopy(benchmark::State& state) {
    const std::vector<Vector3> points = Points(20);
    std::vector<Vector3> target(20);
    for (auto _ : state) {
        std::copy(points.begin(), points.end(), target.begin());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopy);

} // namespace
