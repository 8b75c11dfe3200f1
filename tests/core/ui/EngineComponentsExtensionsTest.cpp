// The scroll position that centres a point of a scroll view's content, moved by an offset.

#include "core/ui/EngineComponentsExtensions.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using Zelk::Extensions::EngineComponentsExtensions;

// Scroll object and content under test. The members after the host are references into objects it
// creates, so the host has to stay declared first, and each object before the components added to
// it.
class FocusedScrollPositionTest : public ::testing::Test {
protected:
    // A viewport of 300 × 400 over a content of 300 × 1000 that starts at the top.
    FocusedScrollPositionTest() {
        contentObject.SetParent(&viewObject);
        viewport.SizeDelta({300.0f, 400.0f});
        // Anchors and pivot share the top left corner, so SizeDelta is the plain size of the
        // content and does not depend on the viewport.
        content.AnchorMin({0.0f, 1.0f});
        content.AnchorMax({0.0f, 1.0f});
        content.Pivot({0.0f, 1.0f});
        content.SizeDelta({300.0f, 1000.0f});
        scroll.Content(&content);
        scroll.Vertical(true);
        scroll.Horizontal(false);
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& viewObject = host.CreateObject("Scroll");
    Platform::Ui::RectTransform& viewport = viewObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Engine::SceneObject& contentObject = host.CreateObject("Content");
    Platform::Ui::RectTransform& content = contentObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::ScrollRect& scroll = viewObject.AddBehaviour<Platform::Ui::ScrollRect>();
};

// For the unscaled content the expected value is (focus + offset − 200) ÷ 600, where 200 is half
// the viewport and 600 the content height beyond it. So 500 gives 300 ÷ 600 = 0.5, and 200 moved
// by 60 gives 60 ÷ 600 = 0.1. A focus of 100 gives a negative value and 950 gives 1.25, which are
// clamped to 0 and 1.
TEST_F(FocusedScrollPositionTest, TheVerticalPositionCentresThePointMovedByTheOffsetClamped) {
    struct Case {
        float focus, offset, scale, expected;
    };
    for (const Case c : {Case{500.0f, 0.0f, 1.0f, 0.5f}, Case{200.0f, 60.0f, 1.0f, 0.1f},
                         Case{100.0f, 0.0f, 1.0f, 0.0f}, Case{950.0f, 0.0f, 1.0f, 1.0f},
                         // Twice as tall: (400 × 2 − 200) ÷ (2000 − 400).
                         Case{400.0f, 0.0f, 2.0f, 0.375f}}) {
        // The scale is set on the content object, so the calculation must measure the content as
        // it is shown and not by its SizeDelta alone.
        contentObject.LocalScale({1.0f, c.scale, 1.0f});
        const Platform::Vector2 position =
            EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {0.0f, c.focus}, c.offset);
        EXPECT_FLOAT_EQ(position.y, c.expected) << "focus " << c.focus << " offset " << c.offset;
    }
}

TEST_F(FocusedScrollPositionTest, AnAxisThatDoesNotScrollOrFitsKeepsItsCurrentPosition) {
    scroll.VerticalNormalizedPosition(0.25f);
    const Platform::Vector2 before = scroll.NormalizedPosition();
    // Horizontal scrolling is off and the content is as wide as the viewport.
    Platform::Vector2 position =
        EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {900.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(position.x, before.x);

    // With the axis switched on, the hidden width is 300 − 300 = 0, so the calculation must keep
    // the current position instead of dividing by zero.
    scroll.Horizontal(true);
    position = EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {900.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(position.x, before.x);

    // A content shorter than its viewport does not scroll either.
    content.SizeDelta({300.0f, 300.0f});
    position = EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {0.0f, 150.0f}, 0.0f);
    // Compared with the position read afresh, since the content has just been resized. Here the
    // hidden height would be negative, 300 − 400.
    EXPECT_FLOAT_EQ(position.y, scroll.VerticalNormalizedPosition());

    // The tall content is back, so a scrolling axis would give 0.5 for this focus; the switched
    // off axis alone has to keep the position.
    scroll.Vertical(false);
    content.SizeDelta({300.0f, 1000.0f});
    position = EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {0.0f, 500.0f}, 0.0f);
    EXPECT_FLOAT_EQ(position.y, scroll.VerticalNormalizedPosition());
}

TEST_F(FocusedScrollPositionTest, AWiderContentScrollsHorizontallyToo) {
    scroll.Horizontal(true);
    content.SizeDelta({900.0f, 1000.0f});
    // (450 − 150) ÷ (900 − 300).
    const Platform::Vector2 position =
        EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {450.0f, 500.0f}, 0.0f);
    EXPECT_FLOAT_EQ(position.x, 0.5f);
    // One call answers for both axes independently: (500 − 200) ÷ (1000 − 400) here.
    EXPECT_FLOAT_EQ(position.y, 0.5f);
}

} // namespace
