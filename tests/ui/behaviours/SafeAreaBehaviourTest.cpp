// The full-screen container fitted to the screen's safe area.

#include "ui/behaviours/SafeAreaBehaviour.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

namespace {

using Platform::Rect;
using Platform::Vector2;

// Checks how a container's anchors follow the safe area of a screen. The headless input holds the
// area and the canvas its pixel size; the behaviour divides one by the other, on Start and on
// later dimension changes, and remembers the last area it applied. That memory lets a repeated
// change do nothing, so it must be filled only once the anchors are really set. Input is declared
// before host, and so outlives the behaviour that was given it.
struct SafeArea : ::testing::Test {
    SafeArea() {
        host.AddScene("Safe");
        auto& canvasObject = host.CreateObject("Canvas");
        canvas = &canvasObject.AddBehaviour<Platform::Ui::Canvas>();
        auto& container = canvasObject.CreateChild("Container");
        rect = &container.AddBehaviour<Platform::Ui::RectTransform>();
        behaviour = &container.AddBehaviour<Zelk::SafeAreaBehaviour>(input);
    }

    Behaviours::HeadlessInput input;
    Platform::Engine::SceneHost host;
    Platform::Ui::Canvas* canvas = nullptr;
    Platform::Ui::RectTransform* rect = nullptr;
    Zelk::SafeAreaBehaviour* behaviour = nullptr;
};

// With the canvas fitted to the 1920 x 1080 screen.
struct FittedSafeArea : SafeArea {
    // The base constructor has run by now, so canvas is set.
    FittedSafeArea() { canvas->Refresh(input); }
};

TEST_F(FittedSafeArea, TheContainerFollowsTheSafeAreaWithTheRightHundredthKeptFree) {
    struct Case {
        const char* name;
        Rect area;
        Vector2 min;
        Vector2 max;
    };
    // The right anchor is capped, not shifted: (100 + 1820) / 1920 = 1 becomes 0.99, but (80 +
    // 1600) / 1920 = 0.875 stays.
    const Case cases[] = {
        {"the whole screen", {0, 0, 1920, 1080}, {0.0f, 0.0f}, {0.99f, 1.0f}},
        {"a cut-out on the left", {100, 0, 1820, 1080}, {100.0f / 1920.0f, 0.0f}, {0.99f, 1.0f}},
        {"cut-outs on both sides and below",
         {80, 40, 1600, 1000},
         {80.0f / 1920.0f, 40.0f / 1080.0f},
         {1680.0f / 1920.0f, 1040.0f / 1080.0f}},
    };
    behaviour->Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.SetSafeArea(c.area);
        behaviour->OnRectTransformDimensionsChange();
        EXPECT_NEAR(rect->AnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().y, c.max.y, 1e-5f);
        // With no size or offset of its own, the container has its edges exactly on the anchors.
        EXPECT_EQ(rect->SizeDelta(), (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(behaviour->LastSafeArea(), c.area);
    }
}

TEST_F(FittedSafeArea, AnUnchangedSafeAreaTouchesNothing) {
    input.SetSafeArea({100, 0, 1820, 1080});
    behaviour->Start();
    EXPECT_NEAR(rect->AnchorMin().x, 0.052f, 1e-3f);
    // A value this area would not give: if it survives, the anchors were not written again.
    rect->AnchorMin({0.3f, 0.3f});
    behaviour->OnRectTransformDimensionsChange();
    behaviour->OnRectTransformDimensionsChange();
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0.3f, 0.3f}));
}

TEST_F(FittedSafeArea, BeforeStartNothingHappens) {
    input.SetSafeArea({100, 0, 1820, 1080});
    const auto before = rect->AnchorMin();
    behaviour->OnRectTransformDimensionsChange();
    EXPECT_EQ(rect->AnchorMin(), before);
    // Nothing is recorded either, so Start still finds the area new and applies it.
    EXPECT_EQ(behaviour->LastSafeArea(), (Rect{}));
    behaviour->Start();
    EXPECT_NEAR(rect->AnchorMin().x, 100.0f / 1920.0f, 1e-5f);
}

TEST_F(SafeArea, AZeroSizeCanvasLeavesTheAnchorsForTheNextChange) {
    // Not fitted to the screen yet: no pixels.
    ASSERT_EQ(canvas->PixelRect().width, 0.0f);
    input.SetSafeArea({100, 0, 1820, 1080});
    const auto before = rect->AnchorMin();
    behaviour->Start();
    EXPECT_EQ(rect->AnchorMin(), before);
    // Had the area been recorded here, the change below would look like a repeat and the anchors
    // would stay wrong.
    EXPECT_EQ(behaviour->LastSafeArea(), (Rect{}));

    canvas->Refresh(input);
    behaviour->OnRectTransformDimensionsChange();
    EXPECT_NEAR(rect->AnchorMin().x, 100.0f / 1920.0f, 1e-5f);
}

TEST_F(FittedSafeArea, TheCanvasIsTheRootAboveANestedOne) {
    auto& nested = canvas->Owner().CreateChild("Nested");
    nested.AddBehaviour<Platform::Ui::RectTransform>();
    nested.AddBehaviour<Platform::Ui::Canvas>();
    auto& inner = nested.CreateChild("Inner");
    // The search goes on past the nested canvas to the topmost one; an object with no canvas above
    // it gives null.
    EXPECT_EQ(Zelk::FindRootCanvas(inner), canvas);
    EXPECT_EQ(Zelk::FindRootCanvas(host.CreateObject("Loose")), nullptr);
}

} // namespace
