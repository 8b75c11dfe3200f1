// The resolution control: the button's label, its steps of a tenth round to near zero, and the
// render buffers following the wanted scale, clamped, once it moves.

#include "ui/behaviours/DynamicScaleBehaviour.h"

#include "platform/engine/DebugRecorders.h"
#include "platform/render/RenderRecorder.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace DynamicScaleBehaviourTest {
namespace {

// Drives the scale control through a recorded debug GUI and reads the result back from a recorded
// renderer. A click handled in OnGui moves the wanted _scaleFactor, and Update then carries it,
// clamped, to both buffer scales and to _current. The engine is declared first because the
// recorder and the behaviour are both built from it.
struct DynamicScale : ::testing::Test {
    Support::Engine::HeadlessEngine engine;
    Platform::Render::RenderRecorder render{engine.loop, engine.time};
    Behaviours::DynamicScaleBehaviour& scale =
        engine.host.CreateObject("Scale").AddBehaviour<Behaviours::DynamicScaleBehaviour>(render);
};

TEST_F(DynamicScale, TheButtonStepsATenthAndWrapsToNearZero) {
    Platform::Engine::DebugGuiRecorder gui;
    EXPECT_EQ(scale.ButtonText(), "Change  F100)");
    const float expected[] = {0.1f, 0.2f, 0.3f};
    for (const float step : expected) {
        // The label changes with the scale, so each click has to take it anew.
        gui.Click(scale.ButtonText());
        scale.OnGui(gui);
        EXPECT_NEAR(scale._scaleFactor, step, 1e-5f);
    }
    EXPECT_EQ(scale.ButtonText(), "Change  F30)");
    // 0.9 + 0.1 gives 0, while 1.0 + 0.1 gave 0.1 above: only the part past a whole is kept.
    scale._scaleFactor = 0.9f;
    gui.Click(scale.ButtonText());
    scale.OnGui(gui);
    EXPECT_NEAR(scale._scaleFactor, 0.0f, 1e-5f);
    scale.Update();
    EXPECT_EQ(render.WidthScaleFactor(), 0.01f) << "near zero is clamped";
    EXPECT_EQ(render.HeightScaleFactor(), 0.01f);
    EXPECT_EQ(scale._current, 0.01f);
}

TEST_F(DynamicScale, SmallDifferencesLeaveTheBuffersAlone) {
    // 0.0005 from the 1.0 in use is too little to act on, and the wanted value stays as set.
    scale._scaleFactor = 1.0005f;
    scale.Update();
    EXPECT_EQ(render.WidthScaleFactor(), 1.0f);
    EXPECT_EQ(scale._scaleFactor, 1.0005f);
    scale._scaleFactor = 0.5f;
    scale.Update();
    EXPECT_EQ(render.WidthScaleFactor(), 0.5f);
    EXPECT_EQ(scale._current, 0.5f);
}

} // namespace
} // namespace DynamicScaleBehaviourTest
