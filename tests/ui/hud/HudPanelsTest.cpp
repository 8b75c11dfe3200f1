// The health bar, power bar and player-name panels: the elements they write, the order they fire
// in when built, and the combat-power button. The rename is tested with the name entry.

#include "HudScene.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/comics/ComicsPanel.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HudTests::HudScene;
using Ui::Hud::HudWindow;

// Drives the health, power and name panels of a headless HUD, then reads back what their elements
// hold. The fixture is built anew for each test, so no value carries over. Most tests open the HUD
// window first, so that the panels exist when a presenter or listener is given values; one stores
// the values first and builds afterwards, to show that a late panel still receives them.
class HudPanels : public ::testing::Test {
protected:
    HudScene hud;
};

TEST_F(HudPanels, AHealthOfPointFourOfAHundredShowsOneWithAProgressOfPointZeroZeroFour) {
    hud.Open<HudWindow>();
    Ui::Hud::HealthBarListener listener(hud.Get<Ui::Hud::HealthBarPresenter>());
    listener.OnHealth(0.4f, 100.0f);
    // The text rounds up, so 0.4 shows as 1, while the progress keeps the unrounded ratio 0.4 /
    // 100 = 0.004.
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthCurrent"), "1");
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthMaximum"), "100");
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.HealthBarPanel.HealthProgress")->float_().Value, 0.004f);

    // 37.2 tells rounding up (38) from rounding to nearest (37); 99.5 gives 100 either way.
    listener.OnHealth(37.2f, 99.5f);
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthCurrent"), "38");
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthMaximum"), "100");
}

TEST_F(HudPanels, ABarBuiltAfterTheChangeShowsTheStoredValuesInActivationOrder) {
    auto& presenter = hud.Get<Ui::Hud::HealthBarPresenter>();
    // The listener is a temporary and gone after this statement, so the values must survive in the
    // presenter.
    Ui::Hud::HealthBarListener(presenter).OnHealth(50.0f, 80.0f);
    std::vector<std::string> order;
    // The list has to stay empty until the prebuild: an entry made at subscription would break the
    // exact comparison below.
    presenter.HealthProgress.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("HealthProgress"); }),
        false);
    presenter.HealthMaximum.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("HealthMaximum"); }),
        false);
    presenter.HealthValue.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(order, [&](const float&) { order.push_back("HealthValue"); }), false);
    presenter.StatePosition.Subscribe(
        Dudero::Delegate<void(const Ui::Hud::EStatePositionType&)>::Of(
            order, [&](const Ui::Hud::EStatePositionType&) { order.push_back("StatePosition"); }),
        false);
    hud.Prebuild();
    EXPECT_EQ(order, (std::vector<std::string>{"HealthProgress", "HealthMaximum", "HealthValue", "StatePosition"}));
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthCurrent"), "50");
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthMaximum"), "80");
    // 50 / 80 = 0.625.
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.HealthBarPanel.HealthProgress")->float_().Value, 0.625f);
}

TEST_F(HudPanels, ThePowerAndItsArrowReachTheirElements) {
    hud.Open<HudWindow>();
    auto& presenter = hud.Get<Ui::Hud::PowerBarPanelPresenter>();
    presenter.Power.Value(1250);
    EXPECT_EQ(hud.Label("Root.Hud.PowerBarPanel.Power"), "1250");
    // Both directions are tried, so an element that merely kept its default would fail one of
    // them.
    for (bool active : {true, false}) {
        presenter.UpgradeArrowActive.Value(active);
        EXPECT_EQ(hud.Find("Root.Hud.PowerBarPanel.UpgradeArrow")->boolean().Value, active);
        EXPECT_EQ(hud.Find("Root.Hud.PowerBarPanel.ArrowScale")->boolean().Value, active);
    }
}

TEST_F(HudPanels, ThePlayersPowerIsSentWhenSetAndACreaturesIsNot) {
    Ui::Hud::PowerChangedUpdateSystem system({hud.Get<Ui::Hud::PowerBarPanelPresenter>()}, hud.contexts.umpire());
    UmpireEntity* creature = hud.contexts.umpire().CreateEntity();
    creature->AddPower(900);
    // Runs with the creature alone first; otherwise the player's value could overwrite a wrongly
    // sent 900 unnoticed.
    system.Execute();
    EXPECT_EQ(hud.Get<Ui::Hud::PowerBarPanelPresenter>().Power.Value(), 0);
    UmpireEntity& player = hud.Player();
    player.AddPower(40);
    system.Execute();
    player.ReplacePower(41);
    system.Execute();
    // 41 shows that a replaced power is sent as well as an added one.
    EXPECT_EQ(hud.Get<Ui::Hud::PowerBarPanelPresenter>().Power.Value(), 41);
}

TEST_F(HudPanels, ThePowerButtonOpensTheCombatPowerWindow) {
    hud.Open<HudWindow>();
    hud.Click("Root.Hud.PowerBarPanel.OpenPowerWindowButton");
    // The click returns before the window has opened, so frames are run before the stack is read.
    hud.scene.Frames(20);
    // Must stop the test on failure, since back() on an empty stack is undefined.
    ASSERT_FALSE(hud.controller.Stack().empty());
    EXPECT_EQ(hud.controller.Stack().back()->Name(), "CombatPower");
}

TEST_F(HudPanels, ANewShowRefreshesTheNameFromTheStoredValue) {
    hud.Open<HudWindow>();
    // No name event: the name changes behind the panel's back.
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(hud.contexts.shared(), "Player", "Cid");
    // Proves the label is stale, so the match at the end can come only from the new show.
    EXPECT_NE(hud.Label("Root.Hud.StatePanel.PlayerName"), "Cid");
    hud.Open<HudTests::LocationResultWindow>();
    // Leaving the result window for the root shows the HUD again, which is the refresh under test.
    hud.Finish(hud.controller.OnRoot());
    EXPECT_EQ(hud.Label("Root.Hud.StatePanel.PlayerName"), "Cid");
}

} // namespace
