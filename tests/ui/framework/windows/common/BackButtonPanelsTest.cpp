// The organiser windows' back buttons: one element that moves from window to window, a save request
// before every step back, and a blocked button that cannot be pressed.

#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CommonPanels::BackOrganizerWindow;
using CommonPanels::CommonPanelScene;
using CommonPanels::HudWindow;
using CommonPanels::OtherBackOrganizerWindow;
using CommonPanels::SimpleBackOrganizerWindow;
using CommonPanels::TestWindow;
using Ecs::Duderos::DuderoContextExtensions;
using Ui::Organizers::BackButtonPanel;
using Ui::Organizers::BackButtonPanelPresenter;

class BackButtonPanelsTest : public ::testing::Test, public CommonPanelScene {
protected:
    // Names are full paths from the root, and the result is null if no element has that name. A
    // moved element is found under its new path, no longer under the old one.
    DuderoEntity* Element(const std::string& name) { return DuderoContextExtensions::Find(scene.dudero, name); }
    // A tap on the element, handed to its click subscribers as the scene's subscriber system does.
    void Tap(const std::string& name) {
        DuderoEntity* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        // A failed ASSERT leaves just this helper, and the calling test carries on; its later
        // checks on saves and stack then fail too.
        ASSERT_TRUE(element->hasOnClickedSubscribers());
        // Copied before the loop, because a callback can close the window and change the element's
        // subscribers while they are being called.
        const auto callbacks = element->onClickedSubscribers().List;
        for (const auto& callback : callbacks) callback(*element);
        // The click merely starts the step back, so frames are run to let the transition finish
        // before the stack is read.
        scene.Frames(60);
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& window : controller.Stack()) names.push_back(window->Name());
        return names;
    }
};

TEST_F(BackButtonPanelsTest, TheButtonSavesThenGoesOneWindowBack) {
    Open<HudWindow>();
    // With two windows below the organiser, a single step back is told apart from a jump to the
    // bottom: the expected result is Hud and Test, not Hud alone.
    Open<TestWindow>();
    Open<BackOrganizerWindow>();
    DuderoEntity* panel = Element("Root.BackOrganizer.ClosePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_EQ(scene.container.Resolve<BackButtonPanel>().Panel(), "Root.BackOrganizer.ClosePanel");
    ASSERT_NE(Element("Root.BackOrganizer.ClosePanel.CloseButton"), nullptr);

    Tap("Root.BackOrganizer.ClosePanel.CloseButton");
    // Exactly one entry, so a click that saved twice would fail as well.
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "Test"}));
}

// Built under a second window, the one panel's elements move there and keep working.
TEST_F(BackButtonPanelsTest, ASecondWindowTakesTheSameElementsRenamed) {
    Open<HudWindow>();
    Open<BackOrganizerWindow>();
    // These pointers are taken before the move. Comparing them afterwards proves that the elements
    // were renamed and not destroyed and built anew.
    DuderoEntity* panel = Element("Root.BackOrganizer.ClosePanel");
    DuderoEntity* button = Element("Root.BackOrganizer.ClosePanel.CloseButton");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(button, nullptr);
    Open<OtherBackOrganizerWindow>();
    EXPECT_EQ(Element("Root.BackOrganizer.ClosePanel"), nullptr);
    EXPECT_EQ(Element("Root.BackOrganizer.ClosePanel.CloseButton"), nullptr);
    EXPECT_EQ(Element("Root.OtherBackOrganizer.ClosePanel"), panel);
    EXPECT_EQ(Element("Root.OtherBackOrganizer.ClosePanel.CloseButton"), button);
    DuderoEntity* window = Element("Root.OtherBackOrganizer");
    ASSERT_NE(window, nullptr);
    // The path in the name and the parent link are separate data, so the link is checked on its
    // own: a rename alone would leave the panel attached to the old window.
    EXPECT_EQ(panel->parent().Id, window->id().Value);

    Tap("Root.OtherBackOrganizer.ClosePanel.CloseButton");
    // One save for one tap shows that the move did not subscribe the button a second time.
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "BackOrganizer"}));
}

TEST_F(BackButtonPanelsTest, ABlockedButtonIsNotInteractableWhereverThePanelIs) {
    // Taken from the same container as the panel, so setting the flag here reaches the button on
    // screen.
    auto& presenter = scene.container.Resolve<BackButtonPanelPresenter>();
    Open<HudWindow>();
    Open<BackOrganizerWindow>();
    // Called with an argument, Value sets the flag; called without one, it reads it.
    presenter.IsButtonBlocked.Value(true);
    DuderoEntity* button = Element("Root.BackOrganizer.ClosePanel.CloseButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isInteractable());
    Open<OtherBackOrganizerWindow>();
    // Changed after the panel has moved: the pointer from the first window is still the live
    // button, and it must keep following the flag in both directions.
    presenter.IsButtonBlocked.Value(false);
    EXPECT_TRUE(button->isInteractable());
    presenter.IsButtonBlocked.Value(true);
    EXPECT_FALSE(button->isInteractable());
}

TEST_F(BackButtonPanelsTest, TheSimplePanelBuildsItsElementOnceAndGoesBack) {
    Open<HudWindow>();
    Open<TestWindow>();
    Open<SimpleBackOrganizerWindow>();
    DuderoEntity* panel = Element("Root.SimpleBackOrganizer.BackButtonSimplePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->hasRectTransform());
    // This panel is pressed through its view's own button control, not through click subscribers
    // on the element, so Tap does not apply.
    backButtonSimpleView->CloseButton.Get()->Click();
    scene.Frames(60);
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "Test"}));
}

TEST_F(BackButtonPanelsTest, ThePresenterForgetsItsListenersWhenDisposed) {
    // Built by hand rather than resolved, so disposing it does not touch the one the scene uses.
    BackButtonPanelPresenter presenter;
    EXPECT_FALSE(presenter.IsButtonBlocked.Value());
    int fired = 0;
    presenter.OnButton.Subscribe(Dudero::Delegate<void()>::Of(fired, [&fired] { ++fired; }));
    presenter.OnButton.Fire();
    presenter.Dispose();
    // Firing after disposal is allowed and reaches nobody, so the count stays at 1 instead of
    // becoming 2.
    presenter.OnButton.Fire();
    EXPECT_EQ(fired, 1);
}

} // namespace
