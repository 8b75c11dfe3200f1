// One pointing frame over 2,000 interface elements: the interface path of two names (its first a
// selectable cell, found by name), the point-at choice among five flagged elements with its gesture
// to the overlay's presenter, and the drag-and-drop check; beside it, in the same run, a plain walk
// of the flagged group with the same window-name test. "allocs/frame" counts what the frame
// allocates once warm.
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "support/core/CountingScope.h"
#include "support/ui/framework/windows/NamedWindow.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/pointing/PointAtSystems.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"
#include "ui/guidance/pointing/UiPathPointing.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class Panel final : public Ecs::Duderos::ITutorialPanel {
public:
    void DragAndDrop(DuderoEntity&, DuderoEntity&) override { ++calls; }
    void StopDragAndDrop() override { ++calls; }
    void ActivatePanel(std::string_view) override {}
    void DeactivatePanel() override {}
    int calls = 0;
};

// 2,000 elements: the play screen and the inventory, each with panels of buttons and cells.
struct World {
    World() {
        DuderoEntity& root = *DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        root.isActive(true);
        int made = 1;
        for (const char* name : {"Hud", "Inventory"}) {
            DuderoEntity& open = *DuderoContextExtensions::Create(dudero, root, name, EUiType::Window);
            open.isActive(true);
            open.isUiContainer(true);
            ++made;
            for (int p = 0; p < 19; ++p) {
                DuderoEntity& group =
                    *DuderoContextExtensions::Create(dudero, open, "Panel" + std::to_string(p), EUiType::Panel);
                group.isActive(true);
                ++made;
                for (int c = 0; c < 52 && made < 2'000; ++c, ++made) {
                    DuderoEntity& cell =
                        *DuderoContextExtensions::Create(dudero, group, "Cell" + std::to_string(c), EUiType::Cell);
                    cell.isActive(true);
                    cell.isSelectable(true);
                }
            }
        }
        for (int i = 0; i < 5; ++i) {
            DuderoEntity* element = GetEntityWithName(dudero, "Root.Inventory.Panel" + std::to_string(i) + ".Cell7");
            element->isPointAt(true);
            flagged.push_back(element);
        }
        dudero.ReplaceUiPath(std::vector<std::string>{"Root.Inventory.Panel3.Cell9", "Root.Inventory.Panel4.Cell1"});
        DuderoContextExtensions::SetDragAndDropSource(dudero, GetEntityWithName(dudero, "Root.Hud.Panel0.Cell0"));
        DuderoContextExtensions::SetDragAndDropDestination(dudero, GetEntityWithName(dudero, "Root.Hud.Panel1.Cell0"));
        pointAt.OnWindowChange(&window);
        presenter.TapAt.Subscribe(Dudero::MutableProperty<Ecs::Duderos::HeldElement>::Listener::Of(
                                      presenter, [this](const Ecs::Duderos::HeldElement& held) { shown = held.Get(); }),
                                  false);
    }

    void Frame() {
        path.Execute();
        pointAt.Execute();
        drag.Execute();
    }

    IndexedDudero dudero;
    Ecs::Duderos::TutorialPanelPresenter presenter;
    Panel panel;
    Support::Windows::NamedWindow window{"Inventory"};
    Ecs::Duderos::TutorialPathSystem path{{dudero}};
    Ecs::Duderos::PointAtTutorialSystem pointAt{{dudero}, presenter};
    Ecs::Duderos::DragAndDropTutorialSystem drag{dudero, panel};
    std::vector<DuderoEntity*> flagged;
    DuderoEntity* shown = nullptr;
};

void PointingFrame(benchmark::State& state) {
    World world;
    for (int warm = 0; warm < 10; ++warm) world.Frame();
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        world.Frame();
        benchmark::DoNotOptimize(world.shown);
    }
    const std::size_t allocations = Support::Counting::allocations - before;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["elements"] = static_cast<double>(world.dudero.count());
}
BENCHMARK(PointingFrame)->Unit(benchmark::kNanosecond);

// The same window-name test over every element of the flagged group, nothing more.
void FlaggedGroupWalk(benchmark::State& state) {
    World world;
    world.Frame(); // the path's target is flagged too
    Platform::Ecs::Group<DuderoEntity>& group = world.dudero.GetGroup(DuderoMatcher::PointAt());
    const std::string& windowName = world.window.Name();
    for (auto _ : state) {
        int matching = 0;
        for (DuderoEntity* element : group) {
            if (element->hasName() && element->name().Value.find(windowName) != std::string::npos) ++matching;
        }
        benchmark::DoNotOptimize(matching);
    }
    state.counters["flagged"] = static_cast<double>(group.count());
}
BENCHMARK(FlaggedGroupWalk)->Unit(benchmark::kNanosecond);

} // namespace
