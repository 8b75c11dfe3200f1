// After warm-up a world-canvas frame (owners' positions, the camera-update pass and the value
// listeners after every bar changed) allocates nothing.

#include "support/core/CountingScope.h"
#include "support/ui/hud/WorldCanvasFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldCanvasAllocation, AFrameOfTwoHundredBarsAllocatesNothingAfterWarmUp) {
    Support::WorldCanvas::WorldCanvasFrame frame(200);
    // One full sweep of the camera: every list has reached the size it needs.
    for (int i = 0; i < Support::WorldCanvas::WorldCanvasFrame::SweepFrames; ++i) {
        frame.CameraFrame();
        frame.ListenerRun();
    }
    const std::size_t heard = frame.Heard();
    std::size_t onScreen = 0;
    std::size_t arrows = 0;
    for (const WorldCanvasEntity* element : frame.elements) {
        if (element->isVisible() && element->isOnScreen()) ++onScreen;
        if (element->hasRotation() && element->rotation().Angle != 0.0f) ++arrows;
    }
    // The scene shows what it should measure: bars on screen, arrows at the border.
    EXPECT_GT(onScreen, 0u);
    EXPECT_GT(arrows, 0u);

    Support::Counting::Scope scope;
    for (int i = 0; i < Support::WorldCanvas::WorldCanvasFrame::SweepFrames; ++i) {
        frame.CameraFrame();
        frame.ListenerRun();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GE(frame.Heard() - heard, std::size_t{Support::WorldCanvas::WorldCanvasFrame::SweepFrames} * 200u * 3u)
        << "every bar heard its numbers, flags and level";
}

} // namespace
