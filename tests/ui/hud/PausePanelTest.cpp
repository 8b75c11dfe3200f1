// The pause for inactivity: idle time on the play screen, a touch resuming, and windows over the
// HUD restarting the count.

#include "ui/hud/panels/PausePanel.h"
#include "HudScene.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "services/settings/GameSettings.h"
#include "startup/PauseProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/HudWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the current state and the order of calls apart. A test can set the flag directly to stand
// for a pause from elsewhere, and the list still shows just what the panel asked for.
class RecordingPause final : public Ecs::Bootstrap::IPauseProvider {
public:
    bool IsPaused() const override { return paused; }
    void Pause() override {
        paused = true;
        calls.push_back("pause");
    }
    void Resume() override {
        paused = false;
        calls.push_back("resume");
    }
    bool paused = false;
    std::vector<std::string> calls;
};

class InactivityPause : public ::testing::Test {
protected:
    // Puts the panel in the state where it counts: the HUD element is active and the location has
    // loaded. Without the last call the panel does nothing, as the final test of this file shows.
    InactivityPause() {
        hud.Open<Ui::Hud::HudWindow>();
        // The play screen shown, as the window stack leaves it on top.
        hud.Find("Root.Hud")->isActive(true);
        panel.OnLocationLoaded();
    }

    // Real time passes in frames of a second, each checked once.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            time.AdvanceRealtime(1.0);
            panel.Execute();
        }
    }
    void Touch() {
        // The touch lasts for one check. It is lifted without another Execute, so the next frame
        // the panel sees is already idle.
        input.SetTouches({Behaviours::Touch{}});
        panel.Execute();
        input.SetTouches({});
    }

    HudTests::HudScene hud;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    RecordingPause pause;
    GameSettings::MiscellaneousSettings settings{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    // Takes the members above as its services, so it has to be declared after them.
    Ui::Hud::PausePanel panel{{hud.scene.dudero, pause, settings, input, time}};
};

TEST_F(InactivityPause, OneHundredTwentySecondsAreNotYetIdleJustPastThemAre) {
    Seconds(120);
    EXPECT_FALSE(pause.paused);
    // The limit itself does not count as idle: 120 seconds leave the game running, and 120.01
    // pause it.
    time.AdvanceRealtime(0.01);
    panel.Execute();
    EXPECT_TRUE(pause.paused);
    EXPECT_EQ(pause.calls, (std::vector<std::string>{"pause"}));
}

TEST_F(InactivityPause, ATouchResumesAtOnceAndStartsTheCountAgain) {
    // One frame past the limit, so the pause is there for the touch to end.
    Seconds(121);
    ASSERT_TRUE(pause.paused);
    Touch();
    EXPECT_FALSE(pause.paused);
    // Counted from the touch: had the old 121 seconds been kept, the first of these frames would
    // pause again.
    Seconds(120);
    EXPECT_FALSE(pause.paused);
    Seconds(1);
    EXPECT_TRUE(pause.paused);
}

TEST_F(InactivityPause, EveryKindOfInputCountsAsActivity) {
    // Three stretches of 100 seconds make 300 in all, far beyond the limit. A mouse button and a
    // key break them up, so no single stretch reaches 120.
    Seconds(100);
    input.SetMouseButton(0, true);
    panel.Execute();
    input.SetMouseButton(0, false);
    Seconds(100);
    input.SetKey(Behaviours::EKeyCode::LeftShift, true);
    panel.Execute();
    input.SetKey(Behaviours::EKeyCode::LeftShift, false);
    Seconds(100);
    EXPECT_FALSE(pause.paused);
}

TEST_F(InactivityPause, AWindowOverTheHudForTenMinutesNeverPausesAndClosingItStartsTheCount) {
    DuderoEntity* root = hud.Find("Root.Hud");
    ASSERT_NE(root, nullptr);
    // An inactive HUD element is how the panel learns that another window lies on top.
    root->isActive(false);
    Seconds(600);
    EXPECT_FALSE(pause.paused);
    root->isActive(true);
    // The 600 seconds under the window are not carried over: the count starts when the HUD is
    // active again, so the pause comes at the 121st second.
    Seconds(120);
    EXPECT_FALSE(pause.paused);
    Seconds(1);
    EXPECT_TRUE(pause.paused);
}

TEST_F(InactivityPause, APauseBySomethingElseIsResumedByTheFirstTouch) {
    // Sets the flag without going through Pause, so the call list stays empty. The 500 idle
    // seconds must not add a second pause to one already in force.
    pause.paused = true;
    Seconds(500);
    EXPECT_TRUE(pause.calls.empty());
    Touch();
    EXPECT_FALSE(pause.paused);
    EXPECT_EQ(pause.calls, (std::vector<std::string>{"resume"}));
}

TEST(InactivityPauseBeforeLoading, NothingHappensBeforeTheLocationHasLoaded) {
    HudTests::HudScene hud;
    hud.Open<Ui::Hud::HudWindow>();
    hud.Find("Root.Hud")->isActive(true);
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    RecordingPause pause;
    GameSettings::MiscellaneousSettings settings{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    Ui::Hud::PausePanel panel{{hud.scene.dudero, pause, settings, input, time}};
    // Far past the limit with the HUD active, so the missing OnLocationLoaded call is all that
    // holds the pause back.
    time.AdvanceRealtime(1000.0);
    panel.Execute();
    EXPECT_FALSE(pause.paused);
}

} // namespace
