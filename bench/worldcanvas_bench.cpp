// One frame of the world canvas over 50, 200 and 1,000 health bars (half shown, a quarter
// rotatable): the owners' positions and the camera-update pass (projection, border arrows, object
// placement and turn), and the value-listener run after every bar took a hit. Reference in the same
// run: a plain loop projecting the shown bars' points with the camera model into an array.
#include "support/ui/hud/WorldCanvasFrame.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

using Support::WorldCanvas::WorldCanvasFrame;

void CameraUpdatePass(benchmark::State& state) {
    WorldCanvasFrame frame(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) frame.CameraFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CameraUpdatePass)->Arg(50)->Arg(200)->Arg(1'000);

void ValueListenerRun(benchmark::State& state) {
    WorldCanvasFrame frame(static_cast<std::size_t>(state.range(0)));
    frame.CameraFrame();
    for (auto _ : state) frame.ListenerRun();
    benchmark::DoNotOptimize(frame.Heard());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ValueListenerRun)->Arg(50)->Arg(200)->Arg(1'000);

// The floor: the same shown points through the same camera, written as canvas positions.
void PlainProjectionReference(benchmark::State& state) {
    WorldCanvasFrame frame(static_cast<std::size_t>(state.range(0)));
    const std::vector<Platform::Vector3> points = frame.ShownPoints();
    std::vector<Platform::Vector3> placed(points.size());
    Platform::Engine::SceneObject& lens = Platform::Cameras::Camera::Main(frame.host)->Owner();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % WorldCanvasFrame::SweepFrames;
        lens.LocalPosition(WorldCanvasFrame::LensAt(step));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Platform::Vector3 viewport = frame.camera.ToScreen(points[i]);
            placed[i] = {WorldCanvasFrame::Width * viewport.x, WorldCanvasFrame::Height * viewport.y, 0.0f};
        }
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainProjectionReference)->Arg(50)->Arg(200)->Arg(1'000);

} // namespace
