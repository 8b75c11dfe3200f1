// A pooled grid of 10,000 items scrolled one row at a time, beside the least work a scroll must do:
// rotating the shown run over a plain array and writing each moved element's data index.
#include "platform/engine/SceneHost.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/pooledlist/APooledScrollRectGridBehaviour.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Times one row step of a pooled scroll grid against a bare rotation of sixteen pointers. The
// scene wires a scroll rect, a grid layout and the pooled list to a mediator, which supplies the
// item count and builds drawers over child objects of the content. Setting the scroll position
// drives the list, which reaches the elements through the mediator and each drawer's sibling
// index. Both benchmarks bounce between rows 0 and 50, so their times per step can be set side by
// side.
struct Item {};

class Drawer final : public Zelk::PooledScrollList::IElementDrawer<Item> {
public:
    explicit Drawer(Platform::Engine::SceneObject& owner) : _object(owner) {}
    std::int32_t GetSiblingIndex() const override { return static_cast<std::int32_t>(_object.SiblingIndex()); }
    void SetSiblingIndex(std::int32_t index) override { _object.SetSiblingIndex(static_cast<std::size_t>(index)); }
    std::int32_t dataIndex = 0;

private:
    Platform::Engine::SceneObject& _object;
};

class Mediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<Item> {
public:
    // Room for 32 is twice the 16 elements shown, so the list can add a row before dropping one
    // without a reallocation.
    explicit Mediator(Platform::Engine::SceneObject& content) : _content(content) { _active.reserve(32); }
    std::vector<Zelk::PooledScrollList::IElementDrawer<Item>*>& ActiveElements() override { return _active; }
    std::int32_t Count() const override { return 10000; }
    void RedrawElement(Zelk::PooledScrollList::IElementDrawer<Item>& drawer, std::int32_t index) override {
        // The downcast holds because GetElement hands out nothing but Drawer objects.
        static_cast<Drawer&>(drawer).dataIndex = index;
    }
    void UpdateActiveElement(Zelk::PooledScrollList::IElementDrawer<Item>& drawer, std::int32_t index) override {
        static_cast<Drawer&>(drawer).dataIndex = index;
    }
    Zelk::PooledScrollList::IElementDrawer<Item>* GetElement(std::int32_t index) override {
        auto& object = _content.CreateChild("Element");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        _all.push_back(std::make_unique<Drawer>(object));
        _all.back()->dataIndex = index;
        return _all.back().get();
    }
    // A returned drawer stays owned by _all and is not handed out again; the next GetElement
    // builds another.
    void ReturnElement(std::int32_t, Zelk::PooledScrollList::IElementDrawer<Item>&) override {}

private:
    Platform::Engine::SceneObject& _content;
    std::vector<Zelk::PooledScrollList::IElementDrawer<Item>*> _active;
    std::vector<std::unique_ptr<Drawer>> _all;
};

using Grid = Zelk::PooledScrollList::APooledScrollRectGridBehaviour<Item>;

// 4 columns of 100, a view of 3 rows: 16 elements shown.
struct Scene {
    Scene() {
        host.AddScene("Bench");
        auto& view = host.CreateObject("ScrollView");
        // A cell of 90 plus a gap of 10 gives a pitch of 100, so 300 of height holds 3 rows and
        // 400 of width fits the 4 columns, which take 390.
        view.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({400.0f, 300.0f});
        auto& contentObject = view.CreateChild("Content");
        auto& content = contentObject.AddBehaviour<Platform::Ui::RectTransform>();
        content.AnchorMin({0.0f, 1.0f});
        content.AnchorMax({0.0f, 1.0f});
        content.Pivot({0.0f, 1.0f});
        auto& grid = contentObject.AddBehaviour<Platform::Ui::GridLayoutGroup>();
        grid.CellSize({90.0f, 90.0f});
        grid.Spacing({10.0f, 10.0f});
        grid.ConstraintCount(4);
        scroll = &view.AddBehaviour<Platform::Ui::ScrollRect>();
        scroll->Content(&content);
        scroll->Horizontal(false);
        mediator = std::make_unique<Mediator>(contentObject);
        auto& list = view.AddBehaviour<Grid>();
        list.ScrollRect(*scroll);
        list.Grid(grid);
        list.Initialize(*mediator);
    }
    // Declared before the mediator so that it is destroyed after it: the drawers hold references
    // to objects the host owns.
    Platform::Engine::SceneHost host;
    Platform::Ui::ScrollRect* scroll = nullptr;
    std::unique_ptr<Mediator> mediator;
};

// Back and forth over the first 50 rows, one row a step.
constexpr int Rows = 50;
// Tied to the mediator's count, the 4 columns and the view height; a change to one of them changes
// this divisor.
constexpr float RowStep = 1.0f / 2497.0f; // the 2,500 rows less the 3 in view

void BM_PooledGridScrollByRow(benchmark::State& state) {
    Scene scene;
    int row = 0;
    int direction = 1;
    for (int i = 0; i < Rows; ++i) scene.scroll->VerticalNormalizedPosition(1.0f - RowStep * static_cast<float>(i));
    for (auto _ : state) {
        row += direction;
        if (row == Rows || row == 0) direction = -direction;
        // The half row keeps the position away from a row boundary, where rounding could pick
        // either row. At row 1 the view spans 1.5 to 4.5, touching rows 1 to 4, which are items 4
        // to 19.
        scene.scroll->VerticalNormalizedPosition(1.0f - (static_cast<float>(row) + 0.5f) * RowStep);
    }
    state.SetItemsProcessed(state.iterations());
}

// The shown run of 16 rotated by one row on a plain array, each moved element given its index.
void BM_PooledGridScrollByRowReference(benchmark::State& state) {
    std::array<std::int32_t, 16> shown{};
    std::array<std::int32_t*, 16> run{};
    // The rotation moves these pointers while the values stay put, as reused elements change order
    // but not identity.
    for (std::size_t i = 0; i < shown.size(); ++i) run[i] = &shown[i];
    int row = 0;
    int direction = 1;
    for (auto _ : state) {
        row += direction;
        if (row == Rows || row == 0) direction = -direction;
        if (direction > 0) {
            std::rotate(run.begin(), run.begin() + 4, run.end());
            // Going forward, the first four pointers wrap to the end and take the new last row: at
            // row 1 they get 16 to 19.
            for (std::size_t i = 12; i < 16; ++i) *run[i] = row * 4 + static_cast<std::int32_t>(i);
        } else {
            std::rotate(run.begin(), run.end() - 4, run.end());
            // Going back, the last four come to the front and take the new first row: at row 49
            // they get 196 to 199.
            for (std::size_t i = 0; i < 4; ++i) *run[i] = row * 4 + static_cast<std::int32_t>(i);
        }
        benchmark::DoNotOptimize(run.data());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PooledGridScrollByRow);
BENCHMARK(BM_PooledGridScrollByRowReference);

} // namespace
