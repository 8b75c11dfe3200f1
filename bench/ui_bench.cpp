// The interface toolkit's per-frame paths beside the plain loops they stand on: the pointer's hit
// test over a canvas of graphics, text layout, a layout group's rebuild, and the interface's whole
// frame with windows open beside the same frame with none.
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Platform::Ui;

constexpr int Columns = 40;
constexpr int Rows = 25; // 1000 graphics

struct CanvasOfBoxes {
    CanvasOfBoxes() {
        host.AddScene("Bench");
        auto& root = host.CreateObject("Canvas");
        root.AddBehaviour<Canvas>();
        root.AddBehaviour<GraphicRaycaster>();
        auto& events = host.CreateObject("Events");
        system = &events.AddBehaviour<EventSystem>(ui);
        ui.RefreshCanvases();
        for (int y = 0; y < Rows; ++y) {
            for (int x = 0; x < Columns; ++x) {
                auto& box = root.CreateChild("Box");
                auto& rect = box.AddBehaviour<RectTransform>();
                rect.AnchorMin({0, 0});
                rect.AnchorMax({0, 0});
                rect.SizeDelta({60, 60});
                rect.AnchoredPosition({24.0f + 48.0f * static_cast<float>(x), 21.0f + 43.0f * static_cast<float>(y)});
                box.AddBehaviour<Image>();
            }
        }
    }

    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    UiSystem ui{host, input, time};
    EventSystem* system = nullptr;
};

void BM_RaycastCanvas(benchmark::State& state) {
    CanvasOfBoxes scene;
    PointerEventData data;
    data.position = {960, 540};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        hits.clear();
        scene.system->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * Columns * Rows);
}
BENCHMARK(BM_RaycastCanvas);

// The reference: the same rectangles in an array, tested and the hits ordered topmost first.
void BM_RaycastPlainArray(benchmark::State& state) {
    std::vector<Platform::Rect> rects;
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            rects.push_back({24.0f + 48.0f * static_cast<float>(x) - 30.0f,
                             21.0f + 43.0f * static_cast<float>(y) - 30.0f, 60.0f, 60.0f});
        }
    }
    std::vector<std::size_t> hits;
    const Platform::Vector2 p{960, 540};
    for (auto _ : state) {
        hits.clear();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto& r = rects[i];
            if (p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax()) hits.push_back(i);
        }
        std::sort(hits.begin(), hits.end(), std::greater<>());
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * Columns * Rows);
}
BENCHMARK(BM_RaycastPlainArray);

std::string Paragraph() {
    std::string text;
    for (int i = 0; i < 200; ++i) text += i % 7 == 0 ? "<b>word</b> " : "words ";
    return text;
}

void BM_TextLayout(benchmark::State& state) {
    const std::string text = Paragraph();
    TextSettings settings;
    settings.width = 300;
    for (auto _ : state) {
        const auto visible = StripTags(text);
        auto lines = LayoutLines(visible, settings);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextLayout);

// The reference: one standard-library pass that finds every space of the same text.
void BM_TextSpaceScan(benchmark::State& state) {
    const std::string text = Paragraph();
    for (auto _ : state) {
        std::vector<std::size_t> spaces;
        for (auto at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) spaces.push_back(at);
        benchmark::DoNotOptimize(spaces.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextSpaceScan);

constexpr int Children = 200;

void BM_VerticalGroupRebuild(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    host.AddScene("Bench");
    auto& panel = host.CreateObject("Panel");
    auto& rect = panel.AddBehaviour<RectTransform>();
    rect.SizeDelta({300, 8000});
    auto& group = panel.AddBehaviour<VerticalLayoutGroup>();
    group.Spacing(4);
    group.ChildForceExpandHeight(false);
    for (int i = 0; i < Children; ++i) {
        auto& child = panel.CreateChild("Row");
        child.AddBehaviour<RectTransform>();
        child.AddBehaviour<LayoutElement>().PreferredHeight(30.0f + static_cast<float>(i % 3));
    }
    for (auto _ : state) {
        group.Spacing(static_cast<float>(state.iterations() % 2) + 4.0f);
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    state.SetItemsProcessed(state.iterations() * Children);
}
BENCHMARK(BM_VerticalGroupRebuild);

// The reference: the same stacking over an array of heights.
void BM_PlainStack(benchmark::State& state) {
    std::vector<float> heights, positions(Children);
    for (int i = 0; i < Children; ++i) heights.push_back(30.0f + static_cast<float>(i % 3));
    for (auto _ : state) {
        float y = 0.0f;
        const float spacing = static_cast<float>(state.iterations() % 2) + 4.0f;
        for (int i = 0; i < Children; ++i) {
            positions[static_cast<std::size_t>(i)] = y;
            y += heights[static_cast<std::size_t>(i)] + spacing;
        }
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * Children);
}
BENCHMARK(BM_PlainStack);

// The interface's frame as the frame loop runs it (canvases fitted, the event system run, layouts
// rebuilt where they changed) over a screen with that many windows open: each a nested canvas with
// a column of a title, three rows and a button, in a scene with a world of plain objects beside.
struct OpenWindows {
    explicit OpenWindows(int windows) {
        host.AddScene("Bench");
        for (int i = 0; i < 200; ++i) {
            auto& prop = host.CreateObject("Prop");
            for (int j = 0; j < 4; ++j) prop.CreateChild("Part");
        }
        auto& screen = host.CreateObject("Screen");
        screen.AddBehaviour<Canvas>();
        screen.AddBehaviour<GraphicRaycaster>();
        auto& events = host.CreateObject("Events");
        events.AddBehaviour<EventSystem>(ui);
        events.AddBehaviour<PointerInputModule>(input);
        for (int w = 0; w < windows; ++w) {
            auto& window = screen.CreateChild("Window");
            window.AddBehaviour<RectTransform>().SizeDelta({300, 400});
            window.AddBehaviour<Canvas>();
            window.AddBehaviour<Image>();
            window.AddBehaviour<VerticalLayoutGroup>().Spacing(4);
            for (int r = 0; r < 5; ++r) {
                auto& row = window.CreateChild("Row");
                row.AddBehaviour<RectTransform>();
                row.AddBehaviour<LayoutElement>().PreferredHeight(40);
                if (r == 0) {
                    row.AddBehaviour<Label>().Text("Window");
                } else {
                    row.AddBehaviour<Image>();
                }
            }
        }
        Frame(); // the first layout of every window
    }

    void Frame() {
        ui.Update();
        ui.RebuildLayouts();
    }

    Platform::Engine::SceneObject* FirstRow() {
        for (auto* root : host.ActiveScene()->RootObjects()) {
            if (root->Name() == "Screen" && root->ChildCount() > 0) return &root->Child(0).Child(1);
        }
        return nullptr;
    }

    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    UiSystem ui{host, input, time};
};

void BM_InterfaceFrame(benchmark::State& state) {
    OpenWindows screen(static_cast<int>(state.range(0)));
    for (auto _ : state) screen.Frame();
    state.counters["windows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_InterfaceFrame)->Arg(0)->Arg(1)->Arg(10)->Arg(100);

// The same frame when one row of the first window comes or goes each frame: the screen's canvas is
// laid out again, every window of it.
void BM_InterfaceFrameWithAChange(benchmark::State& state) {
    OpenWindows screen(static_cast<int>(state.range(0)));
    Platform::Engine::SceneObject* row = screen.FirstRow();
    bool active = true;
    for (auto _ : state) {
        if (row != nullptr) {
            active = !active;
            row->SetActive(active);
        }
        screen.Frame();
    }
    state.counters["windows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_InterfaceFrameWithAChange)->Arg(1)->Arg(10)->Arg(100);

} // namespace
