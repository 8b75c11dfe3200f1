// A popup of ten blocks opened and closed on warm pools: the window transitions, the widgets taken,
// filled, placed and given back, per cycle. The reference runs the same cycles on pools that build
// a fresh widget for every block and destroy it on return, which is what the pools spare.

#include "support/core/CountingScope.h"
#include "support/ui/framework/popups/PooledPopupScene.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using namespace Ui::Popup;

// Builds each widget anew and destroys it when it comes back.
template <class TWidget, EPopupBlock TYPE>
class FreshWidgetPool final : public APopupWidgetPool<TWidget> {
public:
    using Injection = typename PopupWidgetPool<TWidget, TYPE>::Injection;
    FreshWidgetPool(PopupWidgetFactory<TWidget>& factory, DuderoContext& butler,
                    const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : APopupWidgetPool<TWidget>(TYPE, factory, butler, canvasProvider) {}

    void Return(DuderoEntity& value) override {
        Platform::Engine::SceneObject& object = value.rectTransform().Reference.Get()->Owner();
        value.Destroy();
        object.Destroy();
    }
};

template <class TScene>
struct Cycle {
    Cycle() : popup(scene.popup.scene.container.template Resolve<Tarvesk::Windows::IWindowOpener>()) {
        popup.Create();
        IconPopupBlockBuilderExtension::AddIcon(popup, EIconBlockPosition::TopCenter).SetIcon("Kit").SetCount(5);
        StarsBlockBuilderExtension::AddStars(popup, EStarsBlockPosition::BehindIcon).SetCount(3);
        LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::MiddleCenterCaption).SetLabel("Kit.Name");
        LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::BottomCenter).SetString("Five kits");
        TimerPopupBlockBuilderExtension::AddTimer(popup, ETimerBlockPosition::MiddleCenter).SetTime(30);
        ClosePopupBlockBuilderExtension::AddCloseButton(popup, true, ECloseButtonBlockPosition::TopRight);
        ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
            .SetLabel("Ui.Buttons.Buy", false)
            .SetCount(120);
        ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
            .SetLabel("Yes", true);
        ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
            .SetLabel("No", true);
    }

    void Run() {
        scene.popup.Show(popup.data);
        scene.popup.Back();
        scene.Frames(2); // the widgets go back a frame after the hide
    }

    TScene scene;
    PopupTests::KeptPopup popup;
};

template <class TScene>
void OpenAndClose(benchmark::State& state) {
    Cycle<TScene> cycle;
    if (cycle.popup.data->Blocks.size() != 10) {
        state.SkipWithError("the popup was not built with its ten blocks");
        return;
    }
    cycle.Run();
    cycle.Run();
    std::size_t allocations = 0;
    std::size_t cycles = 0;
    for (auto _ : state) {
        const Support::Counting::Scope counted;
        cycle.Run();
        allocations += counted.Count();
        ++cycles;
    }
    state.counters["allocations/cycle"] =
        static_cast<double>(allocations) / static_cast<double>(cycles == 0 ? 1 : cycles);
}

void PopupOnWarmPools(benchmark::State& state) { OpenAndClose<PopupTests::PooledPopupScene>(state); }
BENCHMARK(PopupOnWarmPools)->Unit(benchmark::kMicrosecond);

// The reference: every widget built from its template and destroyed again.
void PopupOnFreshWidgets(benchmark::State& state) {
    OpenAndClose<PopupTests::BasicPooledPopupScene<FreshWidgetPool>>(state);
}
BENCHMARK(PopupOnFreshWidgets)->Unit(benchmark::kMicrosecond);

} // namespace
