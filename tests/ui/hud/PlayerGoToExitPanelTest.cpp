// The go-to-exit button on the play screen: its element as guidance finds it, a press that walks
// the player out, the colour that follows the walk, and the Boolean that shows and hides it.

#include "HudScene.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Controls.h"
#include "ui/elements/keys/EPointerType.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"

#include <gtest/gtest.h>

namespace {

using HudTests::HudScene;

class PlayerGoToExitButton : public ::testing::Test {
protected:
    // The player is created before the window opens. Its id, 11, comes back later as the owner of
    // the command that a press sends.
    PlayerGoToExitButton() {
        GameEntity& player = *hud.contexts.game().CreateEntity();
        player.isPlayer(true);
        player.AddId(InstanceId(11));
        player.AddPosition(Platform::Vector3{});
        hud.Open<Ui::Hud::HudWindow>();
    }

    static constexpr const char* Button = "Root.Hud.PlayerGoToExitPanel.Button";
    Ui::Hud::PlayerGoToExitPanelView& View() {
        return *hud.Get<Ui::Hud::PlayerGoToExitPanel>().GetView<Ui::Hud::PlayerGoToExitPanelView>();
    }
    // Counts every command in the context, whatever its kind, so an unexpected extra one also
    // fails the test.
    int Commands() { return static_cast<int>(hud.contexts.command().GetEntities().size()); }

    HudScene hud;
};

TEST_F(PlayerGoToExitButton, TheButtonsElementIsPointedAtFromTheRightAndForward) {
    DuderoEntity* button = hud.Find(Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->uiType().Value, Ecs::Duderos::EUiType::Button);
    EXPECT_EQ(button->quadrant().Value, Zelk::Extensions::EQuadrant::RightForward);
    EXPECT_FLOAT_EQ(button->quadrant().Angle, 225.0f);
    EXPECT_FLOAT_EQ(button->scale().Value, 1.4f);
    EXPECT_EQ(button->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    // The Boolean is true from the first build, and the last test of this file relies on that when
    // it changes Active alone.
    EXPECT_TRUE(button->boolean().Value);
}

TEST_F(PlayerGoToExitButton, APressWalksToTheExitAndTheButtonIsOrangeWhileTheWalkLasts) {
    EXPECT_EQ(View().Colored->Type, Ui::Styles::ETextType::GrayDBDBDB);
    // The engine button's click reaches the element's subscribers.
    View().Button->Click();
    // The click reaches the element's subscribers when this system runs, so the commands are
    // counted after it.
    hud.clicks.Execute();
    // Stops the test here if no command was made, since front() on an empty list would be
    // undefined.
    ASSERT_EQ(Commands(), 1);
    CommandEntity& command = *hud.contexts.command().GetEntities().front();
    EXPECT_EQ(command.interactAction().Type, Plan::EActionType::GoToExit);
    EXPECT_EQ(command.owner().Id, InstanceId(11));

    auto& presenter = hud.Get<Ui::Hud::PlayerGoToExitPresenter>();
    // The walk is played by setting the value by hand; nothing in this test moves the player.
    presenter.IsMoving.Value(true);
    EXPECT_EQ(View().Colored->Type, Ui::Styles::ETextType::Orange);
    hud.Click(Button);
    // The first press's command is still in the context, so a count that stays at 1 means the
    // second press added nothing.
    EXPECT_EQ(Commands(), 1) << "a press while walking does nothing";
    presenter.IsMoving.Value(false);
    EXPECT_EQ(View().Colored->Type, Ui::Styles::ETextType::GrayDBDBDB);
}

TEST_F(PlayerGoToExitButton, TheButtonShowsOnlyWhileItsElementIsActiveWithBooleanTrue) {
    DuderoEntity& button = *hud.Find(Button);
    Platform::Engine::SceneObject& object = View().ButtonElement->Owner();
    auto& panel = hud.Get<Ui::Hud::PlayerGoToExitPanel>();
    struct Case {
        bool active, boolean, shown;
    };
    // Both flags are needed, and each false case lacks just one. The expected result changes from
    // case to case, so a button that never moved would fail.
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.active) + std::to_string(c.boolean));
        button.isActive(c.active);
        button.ReplaceBoolean(c.boolean);
        // The handler is called by hand, after both flags are in place, because it decides from
        // the two together.
        panel.OnBooleanChanged(button);
        EXPECT_EQ(object.ActiveSelf(), c.shown);
    }
}

TEST_F(PlayerGoToExitButton, AButtonHiddenWhileItsWindowWasAwayShowsWhenItsElementIsActiveAgain) {
    DuderoEntity& button = *hud.Find(Button);
    Platform::Engine::SceneObject& object = View().ButtonElement->Owner();
    auto& panel = hud.Get<Ui::Hud::PlayerGoToExitPanel>();
    // The Boolean is told while another window is the current one: the button hides.
    button.isActive(false);
    // The Boolean is still true here; the button hides because its element is not active.
    panel.OnBooleanChanged(button);
    EXPECT_FALSE(object.ActiveSelf());
    // The window comes back and gives the element Active: its listener shows the button again.
    button.isActive(true);
    // Guards the next line, which calls through the listener's reference.
    ASSERT_TRUE(button.hasOnActiveChangedListener());
    // Calls the registered listener directly to play the change of Active. With the Boolean still
    // true, that alone must bring the button back, with no second OnBooleanChanged.
    button.onActiveChangedListener().Reference->OnActiveChanged(button);
    EXPECT_TRUE(object.ActiveSelf());
}

} // namespace
