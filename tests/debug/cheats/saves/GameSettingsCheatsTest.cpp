// The frame-rate buttons, and the light and shadow switches over the lights of the loaded scenes.

#include "debug/cheats/saves/GameSettingsCheats.h"

#include "platform/engine/Application.h"
#include "platform/render/Renderers.h"
#include "support/debug/cheats/CheatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameSettingsCheatsTest {

using CheatFixture::Must;
using Platform::Render::ELightShadows;
using Platform::Render::Light;

// Presses the settings buttons and reads the result from the application's target frame rate or
// from lights made in the panel's host. The cheat takes that same host, so lights added by
// MakeLight are the ones its switches reach. Light and shadow switches alternate between turning
// off and restoring, which makes the number and order of presses matter in each test.
class GameSettings : public ::testing::Test {
protected:
    GameSettings() { cheats.Create(panel.drawer); }

    void Press(const std::string& label) {
        CheatFixture::Panel::Click(Must(CheatFixture::Panel::Find(panel.root, label)));
    }
    // Sets both the enabled state and the shadow mode, so a test can check that one switch leaves
    // the other property as it was.
    Light& MakeLight(const std::string& name, bool enabled, ELightShadows shadows) {
        Light& light = panel.host.CreateObject(name).AddBehaviour<Light>();
        light.IsEnabled(enabled);
        light.Shadows = shadows;
        return light;
    }

    CheatFixture::Panel panel;
    Platform::Engine::Application application{{}};
    Ui::Cheats::GameSettingsCheats cheats{application, panel.host};
};

TEST_F(GameSettings, EachButtonSetsItsTargetFrameRate) {
    struct Case {
        const char* label;
        int rate;
    };
    // 2147483647 is the largest 32-bit signed value and serves as the unlocked rate.
    for (const Case& row : {Case{"UnlockFps", 2147483647}, Case{"30 fps", 30}, Case{"15 fps", 15}, Case{"10 fps", 10},
                            Case{"5 fps", 5}, Case{"3 fps", 3}}) {
        // Adds the label to a failure message, as the cases share the same assertion.
        SCOPED_TRACE(row.label);
        Press(row.label);
        EXPECT_EQ(application.TargetFrameRate(), row.rate);
    }
}

TEST_F(GameSettings, SwitchingLightTwiceRestoresEachLightAsFirstSeen) {
    Light& on = MakeLight("Sun", true, ELightShadows::Soft);
    // Starts disabled, which tells restoring apart from simply enabling: it must still be off
    // after the second press.
    Light& off = MakeLight("Lamp", false, ELightShadows::Hard);
    Press("Switch\nlight");
    EXPECT_FALSE(on.IsEnabled());
    EXPECT_FALSE(off.IsEnabled());
    // A light made after the first switch is not in the record.
    Light& later = MakeLight("Torch", true, ELightShadows::Hard);
    Press("Switch\nlight");
    EXPECT_TRUE(on.IsEnabled());
    EXPECT_FALSE(off.IsEnabled());
    Press("Switch\nlight");
    // Torch has been through the second and third presses and is still on, so the switch does not
    // reach a light outside the record.
    EXPECT_TRUE(later.IsEnabled());
    EXPECT_EQ(on.Shadows, ELightShadows::Soft);
}

TEST_F(GameSettings, SwitchingShadowsTurnsThemOffThenBackToTheirModes) {
    Light& soft = MakeLight("Sun", true, ELightShadows::Soft);
    Light& hard = MakeLight("Lamp", false, ELightShadows::Hard);
    Press("Switch\nshadows");
    EXPECT_EQ(soft.Shadows, ELightShadows::None);
    EXPECT_EQ(hard.Shadows, ELightShadows::None);
    Press("Switch\nshadows");
    EXPECT_EQ(soft.Shadows, ELightShadows::Soft);
    EXPECT_EQ(hard.Shadows, ELightShadows::Hard);
    EXPECT_TRUE(soft.IsEnabled());
    // Lamp was disabled from the start, and changing its shadow mode twice must not enable it.
    EXPECT_FALSE(hard.IsEnabled());
}

TEST_F(GameSettings, ALightDestroyedSinceTheRecordIsPassedOver) {
    Light& kept = MakeLight("Sun", true, ELightShadows::Soft);
    Light& gone = MakeLight("Lamp", true, ELightShadows::Hard);
    Press("Switch\nlight");
    gone.Owner().Destroy();
    // Collecting actually removes the destroyed object, so the reference named gone must not be
    // used from here on.
    panel.host.CollectDestroyed();
    Press("Switch\nlight");
    // Presses the shadow switch as well, since it too has to cope with the missing light; being
    // its first press, it leaves the remaining light at None.
    Press("Switch\nshadows");
    EXPECT_TRUE(kept.IsEnabled());
    EXPECT_EQ(kept.Shadows, ELightShadows::None);
}

} // namespace GameSettingsCheatsTest
