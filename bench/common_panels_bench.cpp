// The currency panel's frame: coins, the movement product's purchase method, energy and the refill
// countdown written into their labels, beside the bare countdown write the frame cannot avoid.

#include "core/text/TimeFormatExtensions.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/windows/common/CurrencyPanel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CurrencyPanelTick(benchmark::State& state) {
    CommonPanels::CommonPanelScene scene;
    scene.Open<CommonPanels::HudWindow>();
    scene.Open<CommonPanels::TestWindow>();
    Ui::Hud::CurrencyPanel& panel = scene.Currency();
    scene.time.delta = 0.016f;
    for (auto _ : state) {
        panel.Tick();
        // The countdown restarts now and then, as refills arrive.
        if (scene.currencyPresenter.IsActive.Value() && (state.iterations() & 1023) == 0) {
            ++scene.inventory.counts["Currency.Energy"];
            if (scene.inventory.counts["Currency.Energy"] > 12) scene.inventory.counts["Currency.Energy"] = 0;
        }
    }
    benchmark::DoNotOptimize(scene.currencyView->EnergyRemain->Text().data());
}
BENCHMARK(BM_CurrencyPanelTick);

// Reference: the countdown's time format written into one label, the least a frame does.
void BM_CountdownLabelWrite(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    Platform::Ui::Label& label = host.CreateObject("Label").AddBehaviour<Platform::Ui::Label>();
    float remaining = 90.0f;
    for (auto _ : state) {
        Zelk::Extensions::TimeFormatExtensions::SetTime(label, remaining,
                                                        Zelk::Extensions::ETimeFormat::DigitalMinutesRequired);
        remaining -= 0.016f;
        if (remaining < 0.0f) remaining = 90.0f;
    }
    benchmark::DoNotOptimize(label.Text().data());
}
BENCHMARK(BM_CountdownLabelWrite);

} // namespace
