// The popup window's panel: widgets taken per block and named after the panel, containers hidden
// at each show, the pop-in on real time, widgets returned a frame after a hide, and panels of two
// scenes kept apart.

#include "ui/framework/popups/PopupPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Task.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PopupTests::PopupScene;
using Ui::Popup::EPopupBlock;

// Opens the popup through the window controller in a test scene and moves time forward frame by
// frame, reading the panel's widgets, scale and alpha on the way. StartShow returns with the
// opening still under way, so a test can look at the pop-in before it passes the task to Finish.
// The pool's log of Get and Return lines shows when widgets leave and come back, and in which
// order. Hiding is split in two: the panel turns inactive at once, and its widgets go back a frame
// later.
class PopupPanelTest : public ::testing::Test, public PopupScene {
protected:
    // Starts opening the popup and runs frames until the panel shows; the transition runs on.
    Platform::Tasks::Task<> StartShow(std::shared_ptr<Ui::Popup::PopupData> data) {
        Platform::Tasks::Task<> open = controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Popup::PopupWindow>(),
                                                               Tarvesk::Windows::EOpenWindowType::Default,
                                                               Tarvesk::Windows::WindowArgument::Of(std::move(data)));
        // The limit of 100 frames ends the loop if the panel never shows, so the test fails on its
        // checks instead of hanging.
        for (int frame = 0; frame < 100 && !Presenter().IsActive->Value(); ++frame) scene.Frames(1);
        return open;
    }
};

TEST_F(PopupPanelTest, AnEmptyPopupShowsNoContainerAndStillPopsIn) {
    Platform::Tasks::Task<> open = StartShow(Data({}));
    ASSERT_TRUE(Presenter().IsActive->Value());
    // Both containers exist but stay hidden, as no block asked for one.
    EXPECT_EQ(ContainersActive(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(Panel().Widgets().empty());
    EXPECT_FALSE(view->Tween().IsComplete());
    Finish(std::move(open));
    // 25 frames are enough for the whole pop-in, which the next test sees finished after 23.
    scene.Frames(25);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Presenter().Containers.Value().size(), 2u);
}

TEST_F(PopupPanelTest, ThePopInStartsInvisibleAndGrowsInAFifthOfASecondOfRealTimeWhilePaused) {
    // Stops scaled time. A pop-in that ran on it would stay at its first step, and the checks on
    // growth would fail.
    scene.engine.time.TimeScale(0.0f);
    Platform::Tasks::Task<> open = StartShow(Data({EPopupBlock::Text}));
    // In the frame of the show the panel is still invisible; one frame later its alpha is 1 while
    // the scale is only starting to grow.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    scene.Frames(1);
    EXPECT_LT(Scale(), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 11 frames in, the scale is between its start and 1; after 12 more, 23 in all, it has
    // arrived.
    scene.Frames(10);
    EXPECT_GT(Scale(), 0.2f);
    EXPECT_LT(Scale(), 1.0f);
    scene.Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(view->Tween().IsComplete());
    Finish(std::move(open));
}

TEST_F(PopupPanelTest, WidgetsAreTakenPerBlockInTheShowsFrameAndGoBackAFrameAfterTheHide) {
    Platform::Tasks::Task<> open = StartShow(Data({EPopupBlock::Icon, EPopupBlock::Text, EPopupBlock::Button}));
    // A widget's name is the panel's path plus its position among the blocks, counted from 0.
    EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"Root.Popup.PopupPanel.0", "Root.Popup.PopupPanel.1",
                                                       "Root.Popup.PopupPanel.2"}));
    EXPECT_EQ(Panel().Widgets()[0]->label().Value, "Icon");
    Finish(std::move(open));
    // A widget destroyed meanwhile is left alone.
    Panel().Widgets()[1]->Destroy();
    // The destroyed widget leaves the list at once, and the log below has no Return for number 1.
    EXPECT_EQ(Panel().Widgets().size(), 2u);

    Platform::Tasks::Task<> hide = Panel().Hide();
    EXPECT_FALSE(Presenter().IsActive->Value());
    // Still the three Get lines: the panel is inactive, but the widgets wait for the next frame.
    EXPECT_EQ(pool.log.size(), 3u);
    scene.Frames(1);
    EXPECT_EQ(pool.log, (std::vector<std::string>{"Get Root.Popup.PopupPanel.0", "Get Root.Popup.PopupPanel.1",
                                                  "Get Root.Popup.PopupPanel.2", "Return Root.Popup.PopupPanel.0",
                                                  "Return Root.Popup.PopupPanel.2"}));
    EXPECT_TRUE(Panel().Widgets().empty());
    scene.Run(hide);
}

TEST_F(PopupPanelTest, ASecondShowWhileTheWidgetsAreOutReturnsThemFirst) {
    Show(Data({EPopupBlock::Text, EPopupBlock::Icon}));
    // Clears the first show's Get lines, so the log holds just what the second show causes.
    pool.log.clear();
    // The window shown again with new data while the old widgets are still out.
    Panel().Open(Data({EPopupBlock::Button}));
    // Hide and Show start with no frame between them, so the hide's delayed clearing is still
    // pending when the show begins. The show returns the old widgets itself, and the late clearing
    // must not take the new one.
    Platform::Tasks::Task<> hide = Panel().Hide();
    Platform::Tasks::Task<> show = Panel().Show();
    scene.Run(hide);
    scene.Run(show);
    scene.Frames(2);
    // Both returns come before the Get, and numbering starts again at 0 for the new widget.
    EXPECT_EQ(pool.log, (std::vector<std::string>{"Return Root.Popup.PopupPanel.0", "Return Root.Popup.PopupPanel.1",
                                                  "Get Root.Popup.PopupPanel.0"}));
    EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"Root.Popup.PopupPanel.0"}));
    EXPECT_EQ(Panel().Widgets()[0]->label().Value, "Button");
}

TEST_F(PopupPanelTest, ABlockWithoutAPoolStopsThePopupThereAndItsWidgetsStillGoBack) {
    // The header has no pool. The text before it is already out, and the icon after it is never
    // taken.
    Show(Data({EPopupBlock::Text, EPopupBlock::Header, EPopupBlock::Icon}));
    EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"Root.Popup.PopupPanel.0"}));
    // The failure doesn't reach the caller of Show; it ends up in the log as an exception.
    const auto failures = Logged(Platform::ELogLevel::Exception);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("No pool for Header"), std::string::npos) << failures[0];
    Back();
    scene.Frames(2);
    EXPECT_TRUE(Panel().Widgets().empty());
    EXPECT_EQ(pool.log.back(), "Return Root.Popup.PopupPanel.0");
}

TEST_F(PopupPanelTest, AClearPendingWhenItsPanelIsDisposedDoesNothing) {
    Show(Data({EPopupBlock::Text}));
    Platform::Tasks::Task<> hide = Panel().Hide();
    // Disposes the panel while the clearing still waits for its frame. The delayed step then has
    // to do nothing, so no Return line appears even after five frames.
    Panel().Dispose();
    scene.Frames(5);
    EXPECT_EQ(pool.log, (std::vector<std::string>{"Get Root.Popup.PopupPanel.0"}));
    EXPECT_TRUE(Panel().Widgets().empty());
}

TEST(PopupPanelScenesTest, TwoScenesKeepTheirWidgetsApartAndAGoneSceneHoldsNone) {
    // Held by a pointer so that it can be destroyed while the second scene lives on.
    auto first = std::make_unique<PopupScene>();
    PopupScene second;
    first->Show(PopupScene::Data({EPopupBlock::Text, EPopupBlock::Icon}));
    second.Show(PopupScene::Data({EPopupBlock::Button}));
    EXPECT_EQ(first->Panel().Widgets().size(), 2u);
    ASSERT_EQ(second.Panel().Widgets().size(), 1u);
    EXPECT_EQ(second.Panel().Widgets()[0]->label().Value, "Button");

    first->scene.EndScene();
    first.reset();
    // The second popup is closed after the first scene is gone, which shows that its widgets don't
    // depend on the other scene.
    second.Back();
    second.scene.Frames(2);
    // The second pool has one Get and one Return of its own, although both panels use the same
    // widget names.
    EXPECT_EQ(second.pool.log,
              (std::vector<std::string>{"Get Root.Popup.PopupPanel.0", "Return Root.Popup.PopupPanel.0"}));
}

} // namespace
