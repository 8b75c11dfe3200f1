// The multi-key gradient on a mesh rebuild: a nine-sliced image (54 stream vertices) re-cut at
// eight keys and coloured, and coloured only. References in the same run: the toolkit's own round
// trip of the same mesh through its vertex stream (what every re-cut starts from), and a plain walk
// that multiplies every vertex colour by one colour.

#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/UiAdvancedGradient.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Platform::Tween::Gradient;
using Platform::Tween::GradientAlphaKey;
using Platform::Tween::GradientColorKey;
using Platform::Ui::VertexHelper;
using Zelk::UiAdvancedGradient;

// The sliced image's mesh and a gradient beside it, kept for the whole run.
struct Slice {
    Slice() {
        host.AddScene("Bench");
        auto& object = host.CreateObject("Sliced");
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        image.SetSprite(std::make_shared<Platform::Ui::Sprite>("Frame", 30.0f, 30.0f, Platform::Rect{10, 10, 10, 10}));
        image.Type(Platform::Ui::EImageType::Sliced);
        image.GetRectTransform().SizeDelta({200.0f, 60.0f});
        mesh = image.Mesh();
        std::vector<GradientColorKey> keys{{{0, 0, 0, 1}, 0.0f}};
        for (float time : {0.1f, 0.2f, 0.3f, 0.4f, 0.55f, 0.7f, 0.8f, 0.9f}) keys.push_back({{0, 1, 0, 1}, time});
        keys.push_back({{1, 1, 1, 1}, 1.0f});
        Gradient gradient(keys, {GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}});
        recut = &host.CreateObject("Recut").AddBehaviour<UiAdvancedGradient>(
            UiAdvancedGradient::SceneValues{.effectGradient = gradient});
        colourOnly = &host.CreateObject("Colour").AddBehaviour<UiAdvancedGradient>(
            UiAdvancedGradient::SceneValues{.modifyVertices = false, .effectGradient = gradient});
    }

    Platform::Engine::SceneHost host;
    VertexHelper mesh;
    UiAdvancedGradient* recut = nullptr;
    UiAdvancedGradient* colourOnly = nullptr;
};

Slice& Shared() {
    static Slice slice;
    return slice;
}

void BM_GradientRecutSliced(benchmark::State& state) {
    auto& slice = Shared();
    for (auto _ : state) {
        VertexHelper mesh = slice.mesh;
        slice.recut->ModifyMesh(mesh);
        benchmark::DoNotOptimize(mesh.CurrentVertCount());
    }
}
BENCHMARK(BM_GradientRecutSliced);

void BM_StreamRoundTripSliced(benchmark::State& state) {
    auto& slice = Shared();
    for (auto _ : state) {
        VertexHelper mesh = slice.mesh;
        mesh.AddUIVertexTriangleStream(mesh.GetUIVertexStream());
        benchmark::DoNotOptimize(mesh.CurrentVertCount());
    }
}
BENCHMARK(BM_StreamRoundTripSliced);

void BM_GradientColourOnlySliced(benchmark::State& state) {
    auto& slice = Shared();
    for (auto _ : state) {
        VertexHelper mesh = slice.mesh;
        slice.colourOnly->ModifyMesh(mesh);
        benchmark::DoNotOptimize(mesh.CurrentVertCount());
    }
}
BENCHMARK(BM_GradientColourOnlySliced);

void BM_PlainColourWalkSliced(benchmark::State& state) {
    auto& slice = Shared();
    const Platform::Color tint{0.5f, 0.25f, 1.0f, 1.0f};
    for (auto _ : state) {
        VertexHelper mesh = slice.mesh;
        for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
            auto vertex = mesh.GetVertex(i);
            const auto colour = Zelk::ToColor(vertex.color);
            vertex.color =
                Platform::Ui::ToColor32({colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a});
            mesh.SetVertex(i, vertex);
        }
        benchmark::DoNotOptimize(mesh.CurrentVertCount());
    }
}
BENCHMARK(BM_PlainColourWalkSliced);

} // namespace
