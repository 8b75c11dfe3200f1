/*
 * Runs the arena's countdown and its win and lose banner through their presenters and built views,
 * with time moved by hand. Countdown opens a load panel model over a recording window opener; a
 * frame begins on the clock first and then ticks the model, and a request to close shows up in
 * windows.backs. The view tests build a panel on a scene object and read its labels, or tap the
 * canvas and see what gets the touch.
 */
#include "ArenaBoardWorld.h"

#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/UiFixture.h"
#include "ui/events/ArenaHud.h"
#include "ui/events/ArenaTimer.h"
#include "ui/hud/arena/ArenaHudPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ArenaScreenTests {
namespace {

struct Countdown {
    Countdown() { model.OnOpen(); }
    // Frames of that many seconds of game time each, until the window asks to close.
    int FramesToClose(float step, int limit = 1000) {
        // Counting from 1 makes the result include the closing frame: a close on the second tick
        // returns 2. backs is not reset here, so the wait has to start while the window is still
        // open.
        for (int frame = 1; frame <= limit; ++frame) {
            time.BeginFrame(step);
            model.Tick();
            if (windows.backs > 0) return frame;
        }
        return -1;
    }

    Ui::Arena::ArenaTimerPanelPresenter presenter;
    Support::Windows::RecordingWindowOpener windows;
    Platform::Engine::EngineTime time;
    // Built from the three members above, so it stays after them: members are initialised in
    // declaration order.
    Ui::Arena::ArenaLoadPanelModel model{{presenter, windows, time}};
};

TEST(ArenaCountdown, OpeningCountsFourSecondsFromAlmostOne) {
    Countdown countdown;
    EXPECT_EQ(countdown.presenter.CountdownSeconds.Value(), 4);
    EXPECT_TRUE(countdown.presenter.IsActive->Value());
    // Starting at 0.95 of 4 leaves 3.05 s of game time until the close.
    EXPECT_FLOAT_EQ(countdown.model.Elapsed(), 0.95f);
}

TEST(ArenaCountdown, TheWindowClosesOnceAfterThreePointZeroFiveSecondsOfGameTime) {
    Countdown countdown;
    // Countdown leaves OnClose unbound, so a test that waits for the close binds it to the model
    // itself.
    countdown.presenter.OnClose.Subscribe(
        Dudero::Delegate<void()>::Bind<&Ui::Arena::ArenaLoadPanelModel::OnClose>(countdown.model));
    // 3.05 s: open after 3 s, closed within the next frames of 0.05 s.
    for (int frame = 0; frame < 60; ++frame) {
        countdown.time.BeginFrame(0.05);
        countdown.model.Tick();
    }
    EXPECT_EQ(countdown.windows.backs, 0);
    // Sixty frames brought the count to 0.95 + 60 x 0.05 = 3.95, one frame short of 4. A second
    // frame is allowed because 0.05 has no exact binary form and the sum may land just under 4.
    EXPECT_LE(countdown.FramesToClose(0.05f), 2);
    EXPECT_FALSE(countdown.presenter.IsActive->Value());
    // Five more seconds of ticks must not ask for a second step back.
    for (int frame = 0; frame < 100; ++frame) {
        countdown.time.BeginFrame(0.05);
        countdown.model.Tick();
    }
    EXPECT_EQ(countdown.windows.backs, 1);
}

TEST(ArenaCountdown, APauseHoldsTheCount) {
    Countdown countdown;
    countdown.presenter.OnClose.Subscribe(
        Dudero::Delegate<void()>::Bind<&Ui::Arena::ArenaLoadPanelModel::OnClose>(countdown.model));
    // At scale 0 the 500 frames add nothing; at full scale their 25 s would run well past the
    // close.
    countdown.time.TimeScale(0.0f);
    for (int frame = 0; frame < 500; ++frame) {
        countdown.time.BeginFrame(0.05);
        countdown.model.Tick();
    }
    EXPECT_EQ(countdown.windows.backs, 0);
    EXPECT_FLOAT_EQ(countdown.model.Elapsed(), 0.95f);
    countdown.time.TimeScale(1.0f);
    EXPECT_GT(countdown.FramesToClose(0.05f), 60);
}

TEST(ArenaCountdown, TheViewCountsDownAndFinishesAtOne) {
    BoardWorld world;
    Platform::Engine::SceneObject& object = world.scene.engine.host.CreateObject("Countdown");
    Ui::Arena::BuildArenaTimerPanelView(object, world.scene.tweens, world.scene.scheduler);
    auto* view = object.GetBehaviour<Ui::Arena::ArenaTimerPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Time(), 10);
    // Time() runs one behind the number on screen: 4 is shown as the current second, while 3 is
    // the next one and what Time() returns.
    view->SetTimer(4);
    EXPECT_EQ(view->Time(), 3);
    std::map<std::string, Platform::Ui::Label*> labels;
    // Keyed by the owner's name, so two labels of one name would merge and fail the size check
    // below.
    for (auto* label : object.GetBehavioursInChildren<Platform::Ui::Label>(true)) labels[label->Owner().Name()] = label;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels["CurrentSecond"]->Text(), "4");
    EXPECT_EQ(labels["NextSecond"]->Text(), "3");
    view->OnCount();
    view->OnCount();
    view->OnCount();
    EXPECT_EQ(view->Time(), 0);
    EXPECT_EQ(labels["CurrentSecond"]->Text(), "1");
    EXPECT_EQ(labels["NextSecond"]->Text(), "0");
}

TEST(ArenaHudBanner, WinAndLoseShowTheirCaptionPictureAndTokens) {
    BoardWorld world;
    world.Build();
    Testing::TextTable texts;
    texts.texts["Ui.Arena.Hud.Description.Win"] = "You won {0} tokens";
    texts.texts["Ui.Arena.Hud.Description.Lose"] = "You lost {0} tokens";
    Ui::Arena::ArenaHudPanelPresenter presenter;
    Ui::Arena::ArenaHudPanelModel banner{{presenter, texts, *world.model}};
    world.Progress(0, "A");
    world.inventory.Set(Item("Arena.Token"), 20);

    banner.Win();
    EXPECT_TRUE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.Caption.Value(), "Ui.Arena.Hud.Caption.Win");
    EXPECT_EQ(presenter.Icon.Value(), "Arena.Win.A");
    EXPECT_EQ(presenter.Description.Value(), "You won 15 tokens");

    // Follows Win with no Disable between, so the caption, picture and text must all be
    // overwritten.
    banner.Lose();
    EXPECT_EQ(presenter.Caption.Value(), "Ui.Arena.Hud.Caption.Lose");
    EXPECT_EQ(presenter.Icon.Value(), "Arena.Lose");
    // Half of the batch's 15, truncated.
    EXPECT_EQ(presenter.Description.Value(), "You lost 7 tokens");

    banner.Disable();
    EXPECT_FALSE(presenter.IsActive->Value());
}

// The banner lies over the middle of the play screen, where the move stick is touched: shown or
// not, a touch there goes through it to what lies below.
class ArenaHudBannerTouches : public Tests::UiFixture {
protected:
    Platform::Tween::TweenManager tweens{engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
};

TEST_F(ArenaHudBannerTouches, ATouchOnTheBannerReachesWhatLiesBelow) {
    int stickPresses = 0;
    // Made before the banner, which is therefore the later child and lies on top at the tapped
    // point.
    Box(*canvasObject, "Stick", 960, 540, 1920, 1080).AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&] {
        ++stickPresses;
    });
    auto& banner = canvasObject->CreateChild("ArenaPanel");
    Ui::Arena::BuildArenaHudPanelView(banner, tweens, scheduler);
    ui.RefreshCanvases();
    driver.Tap({960, 540});
    EXPECT_EQ(stickPresses, 1);
}

} // namespace
} // namespace ArenaScreenTests
