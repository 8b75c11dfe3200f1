// A touch on the tap-to-go surface allocates nothing: the surface's queue and the panel's four
// signal objects are reused for every event once warm.

#include "TouchScene.h"

#include "platform/di/SignalBus.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace {

// Feeds synthetic touches to the surface and counts both the allocations and the signals that
// reach the bus. The subscribers only raise a counter, so they add no allocations of their own.
TEST(TapToGoAllocationTest, ATouchAllocatesNothing) {
    TouchTests::TouchScene s;
    Platform::Di::SignalBus& bus = s.scene.container.Bus();
    bus.DeclareSignal<Ui::Hud::OnScreenClickSignal>();
    bus.DeclareSignal<Ui::Hud::OnScreenDragSignal>();
    bus.DeclareSignal<Ui::Hud::OnScreenSwipeSignal>();
    int heard = 0;
    bus.Subscribe<Ui::Hud::OnScreenClickSignal>([&heard](const Ui::Hud::OnScreenClickSignal&) { ++heard; });
    bus.Subscribe<Ui::Hud::OnScreenDragSignal>([&heard](const Ui::Hud::OnScreenDragSignal&) { ++heard; });
    bus.Subscribe<Ui::Hud::OnScreenSwipeSignal>([&heard](const Ui::Hud::OnScreenSwipeSignal&) { ++heard; });
    s.Build(s.TapToGo());
    Ui::Controls::DragBehaviour& surface = *s.tapView->Panel.Get();

    Platform::Ui::PointerEventData data;
    // One touch gives five signals over three steps: the click; the drag's begin and move; the
    // swipe and the drag's end. Press and release give none.
    auto touch = [&](float x) {
        data.position = {x, 100.0f};
        surface.OnPointerDown(data);
        surface.OnPointerUp(data);
        surface.OnPointerClick(data);
        surface.Step();
        surface.OnBeginDrag(data);
        surface.OnDrag(data);
        surface.Step();
        surface.OnEndDrag(data);
        surface.Step();
    };
    // The first touch may allocate while storage grows, so it runs before the counting scope
    // opens, and its signals are cleared from the tally.
    touch(10.0f); // warm-up
    heard = 0;
    Support::Counting::Scope scope;
    for (int i = 0; i < 20; ++i) touch(20.0f + static_cast<float>(i));
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(heard, 20 * 5) << "click, begin, move, swipe, end";
}

} // namespace
