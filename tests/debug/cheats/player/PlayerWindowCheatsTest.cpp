// The player-creation and name windows opened from the panel, and the animation switch.

#include "debug/cheats/player/PlayerWindowCheats.h"
#include "combat/weapons/WeaponSettings.h"
#include "debug/cheats/player/ReceivingWindow.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/LogSink.h"
#include "support/debug/cheats/CheatFixture.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/entername/ChangeNameData.h"
#include "ui/playercreation/CreateCharacterPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlayerWindowCheatsTest {

using Platform::Engine::SceneObject;
using Ui::EnterName::ChangeNameData;
using Ui::EnterName::EnterNameResult;

// The shared context holds two named characters, so a lookup has to pick by key: "Player" gives
// "Ann", not "Rex". The opener passes the cheat's ChangeNameData straight to its window, where a
// test can read it and call its Action as the real window would.
struct PlayerName : ::testing::Test {
    PlayerName() { shared.SetCharacterNames({{"Player", "Ann", ""}, {"Dog", "Rex", ""}}); }
    // The name is read afresh from the shared context on each call, so it shows what an Action has
    // stored since the last check.
    std::string Name() { return Ecs::Shared::SharedContextExtensions::GetCharacterName(shared, "Player").value_or(""); }

    Platform::LogCapture logs;
    SharedContext shared;
    Shared::SharedContextProvider sharedProvider{shared};
    PlayerCheatsTests::HandingOpener<ChangeNameData> opener;
    Ui::Cheats::PlayerNameWindowCheat cheat{opener, sharedProvider};
};

TEST_F(PlayerName, TheWindowGetsThePlayersNameAndOnlyAnAcceptedOneIsKept) {
    cheat.OpenNameWindow();
    // This has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(opener.window.received.has_value());
    const ChangeNameData& data = *opener.window.received;
    EXPECT_EQ(data.Target, "Player");
    EXPECT_EQ(data.CurrentName, "Ann");
    EXPECT_EQ(data.CloseType, Ui::Organizers::ECloseType::Back);
    // The refused answer goes first: the name is still "Ann", so a wrongly stored "Bob" would
    // show. After the accepted answer the two outcomes would look the same.
    data.Action(EnterNameResult{false, "Bob"});
    EXPECT_EQ(Name(), "Ann");
    data.Action(EnterNameResult{true, "Bob"});
    EXPECT_EQ(Name(), "Bob");
}

// The shared context is left without character names, so the cheat has no current name to put into
// the window's data.
TEST(PlayerNameWithoutNames, NothingOpensAndItIsLogged) {
    Platform::LogCapture logs;
    SharedContext shared;
    Shared::SharedContextProvider sharedProvider{shared};
    PlayerCheatsTests::HandingOpener<ChangeNameData> opener;
    Ui::Cheats::PlayerNameWindowCheat cheat{opener, sharedProvider};
    cheat.OpenNameWindow();
    // The opener records each OpenWindow call whether or not its window takes the argument, so an
    // empty list means the cheat never asked for a window.
    EXPECT_TRUE(opener.recorded.requests.empty());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST(PlayerCreation, TheButtonOpensTheCreationWindow) {
    CheatFixture::Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Ui::Cheats::PlayerCreationWindowCheat cheat{opener};
    cheat.Create(panel.drawer);
    const std::vector<SceneObject*> drawn = CheatFixture::Panel::Children(panel.root);
    // The size is asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(drawn.size(), 1u);
    SceneObject* button = drawn.front();
    auto* view = button != nullptr ? button->GetBehaviour<Ui::Styles::UiButtonBehaviour>() : nullptr;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LabelText(), "PlayerCreation");
    CheatFixture::Panel::Click(*button);
    ASSERT_EQ(opener.requests.size(), 1u);
    // The opener only records, so the window is identified by the type key of the request and no
    // real window is built.
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::PlayerCreation::CreateCharacterWindow>());
}

// The toggle starts at the switch's negation and each press flips the switch, whatever it shows.
TEST(AnimationSwitch, EachPressFlipsTheSettingFromWhereverItStarts) {
    // Both starting values run with a fresh panel, context and settings, so a switch that merely
    // forces one value fails in one of the passes.
    for (const bool start : {true, false}) {
        CheatFixture::Panel panel;
        GameContext game;
        Ui::Controls::SwitchWeaponSettings settings;
        settings.UseAnimation = start;
        Ui::Cheats::AnimationCheats cheat{game, settings};
        cheat.Create(panel.drawer);
        EXPECT_EQ(panel.toggle.Value(), !start);
        SceneObject* toggle = nullptr;
        // The panel's layout may hold other elements, so the toggle is found by the start of its
        // label. Elements whose object is gone or that have no button behaviour are skipped, and
        // the last match wins.
        for (const Ui::Cheats::CheatElementData& element : panel.layout.Elements().Values()) {
            SceneObject* object = element.SceneObject.Get();
            auto* view = object != nullptr ? object->GetBehaviour<Ui::Styles::UiButtonBehaviour>() : nullptr;
            if (view != nullptr && view->LabelText().starts_with("Animation Switch ")) toggle = object;
        }
        ASSERT_NE(toggle, nullptr);
        CheatFixture::Panel::Click(*toggle);
        EXPECT_EQ(settings.UseAnimation, !start);
        // The second press uses the object found before the first, so the toggle must survive
        // being pressed. With a start of true the setting runs true, false, true; a press that
        // stored a fixed value would pass the first check and fail this one.
        CheatFixture::Panel::Click(*toggle);
        EXPECT_EQ(settings.UseAnimation, start);
    }
}

} // namespace PlayerWindowCheatsTest
