// The health bar, power bar and player-name panels: the elements they write, the order they fire
// in when built, the rename through the name entry, and the combat-power button.

#include "HudScene.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/sound/SoundRequests.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/StandInWindows.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using HudTests::HudScene;
using Ui::Hud::HudWindow;

class HudPanels : public ::testing::Test {
protected:
    // The player named Ann, the HUD shown and its rename button pressed: the name entry's record.
    const Ui::ChangeNameData& PressRename() {
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(hud.contexts.shared(), "Player", "Ann");
        hud.Open<HudWindow>();
        hud.Click("Root.Hud.StatePanel.ChangeNameButton");
        hud.scene.Frames(20);
        const auto& opened = hud.Get<Ui::EnterNameWindow>().Opened;
        if (!opened.has_value()) throw std::runtime_error("the name entry did not open");
        return *opened;
    }

    HudScene hud;
};

TEST_F(HudPanels, AHealthOfPointFourOfAHundredShowsOneWithAProgressOfPointZeroZeroFour) {
    hud.Open<HudWindow>();
    Ui::Hud::HealthBarListener listener(hud.Get<Ui::Hud::HealthBarPresenter>());
    listener.OnHealth(0.4f, 100.0f);
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthCurrent"), "1");
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthMaximum"), "100");
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.HealthBarPanel.HealthProgress")->float_().Value, 0.004f);

    listener.OnHealth(37.2f, 99.5f);
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthCurrent"), "38");
    EXPECT_EQ(hud.String("Root.Hud.HealthBarPanel.HealthMaximum"), "100");
}

TEST_F(HudPanels, ABarBuiltAfterTheChangeShowsTheStoredValuesInActivationOrder) {
    auto& presenter = hud.Get<Ui::Hud::HealthBarPresenter>();
    Ui::Hud::HealthBarListener(presenter).OnHealth(50.0f, 80.0f);
    std::vector<std::string> order;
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
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.HealthBarPanel.HealthProgress")->float_().Value, 0.625f);
}

TEST_F(HudPanels, ThePowerAndItsArrowReachTheirElements) {
    hud.Open<HudWindow>();
    auto& presenter = hud.Get<Ui::Hud::PowerBarPanelPresenter>();
    presenter.Power.Value(1250);
    EXPECT_EQ(hud.Label("Root.Hud.PowerBarPanel.Power"), "1250");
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
    system.Execute();
    EXPECT_EQ(hud.Get<Ui::Hud::PowerBarPanelPresenter>().Power.Value(), 0);
    UmpireEntity& player = hud.Player();
    player.AddPower(40);
    system.Execute();
    player.ReplacePower(41);
    system.Execute();
    EXPECT_EQ(hud.Get<Ui::Hud::PowerBarPanelPresenter>().Power.Value(), 41);
}

TEST_F(HudPanels, ThePowerButtonOpensTheCombatPowerWindow) {
    hud.Open<HudWindow>();
    hud.Click("Root.Hud.PowerBarPanel.OpenPowerWindowButton");
    hud.scene.Frames(20);
    ASSERT_FALSE(hud.controller.Stack().empty());
    EXPECT_EQ(hud.controller.Stack().back()->Name(), "CombatPower");
}

TEST_F(HudPanels, TheRenameButtonIsFoundByItsTutorialNameAndOpensTheNameEntry) {
    const Ui::ChangeNameData& opened = PressRename();
    EXPECT_EQ(opened.Target, "Player");
    EXPECT_EQ(opened.CurrentName, "Ann");
    EXPECT_EQ(opened.CloseType, Ui::Organizers::ECloseType::Back);
    ASSERT_EQ(Support::Sound::Requests(hud.contexts.sound()).size(), 1u);
    EXPECT_EQ(Support::Sound::Requests(hud.contexts.sound()).front().Clip, Audio::SoundId("SimpleBtn"));
    EXPECT_EQ(Support::Sound::Requests(hud.contexts.sound()).front().Type, Ecs::Sound::ESoundType::Sound);
    EXPECT_EQ(Support::Sound::Requests(hud.contexts.sound()).front().Delay, 0.0f);
}

TEST_F(HudPanels, ACancelledRenameKeepsTheNameAndTheSoundPlayedOnce) {
    PressRename().Action(Ui::EnterNameResult{false, "Bob"});
    EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetPlayerName(hud.contexts.shared()), "Ann");
    EXPECT_EQ(Support::Sound::Requests(hud.contexts.sound()).size(), 1u);
}

TEST_F(HudPanels, AnAcceptedRenameReachesThePanelThroughTheNameFeed) {
    Ui::Hud::PlayerNameUpdateListener listener(hud.Get<Ui::Hud::PlayerNamePanelPresenter>());
    Ui::Hud::RefreshNameSystem names({{&listener}}, hud.sharedProvider);
    const Ui::ChangeNameData& opened = PressRename();
    names.Execute();
    EXPECT_EQ(hud.Label("Root.Hud.StatePanel.PlayerName"), "Ann");
    opened.Action(Ui::EnterNameResult{true, "Bob"});
    // Stored at once, shown once the name feed runs.
    EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetPlayerName(hud.contexts.shared()), "Bob");
    EXPECT_EQ(hud.Label("Root.Hud.StatePanel.PlayerName"), "Ann");
    names.Execute();
    EXPECT_EQ(hud.Label("Root.Hud.StatePanel.PlayerName"), "Bob");
}

TEST_F(HudPanels, ANewShowRefreshesTheNameFromTheStoredValue) {
    hud.Open<HudWindow>();
    // No name event: the name changes behind the panel's back.
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(hud.contexts.shared(), "Player", "Cid");
    EXPECT_NE(hud.Label("Root.Hud.StatePanel.PlayerName"), "Cid");
    hud.Open<HudTests::LocationResultWindow>();
    hud.Finish(hud.controller.OnRoot());
    EXPECT_EQ(hud.Label("Root.Hud.StatePanel.PlayerName"), "Cid");
}

} // namespace
