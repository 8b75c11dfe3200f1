// The HUD store column's frame: the group rule over the gameplay scene's eight buttons, the offer's
// clock rewritten each frame. Reference in the same run: the same clock text written with
// std::snprintf into a fixed buffer, the least a frame can do to show the clock.

#include "support/ui/hud/paid/PaidColumnScene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

namespace {

void BM_HudPaidButtonsPanelTick(benchmark::State& state) {
    PaidScene::PaidColumnScene column;
    Ui::Hud::HudPaidButtonsPanel& panel = column.Panel();
    const std::int64_t start = column.clock.now;
    std::int64_t frame = 0;
    for (auto _ : state) {
        // A second passes every frame, so the clock text changes every time.
        column.clock.now = start + (frame++ % 3000);
        panel.Tick();
    }
    benchmark::DoNotOptimize(column.View().GetButton(Ui::Hud::EHudPaidButton::Offer).Text->Text().data());
}
BENCHMARK(BM_HudPaidButtonsPanelTick);

void BM_ClockTextSnprintf(benchmark::State& state) {
    char text[32];
    std::int64_t frame = 0;
    for (auto _ : state) {
        const std::int64_t left = 3600 - (frame++ % 3000);
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                      static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ClockTextSnprintf);

} // namespace
