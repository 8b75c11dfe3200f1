// The background, title and popup parts of the common panels in a test window over the window
// stack.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/PopupController.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CommonPanels::CommonPanelScene;
using CommonPanels::HudWindow;
using CommonPanels::RootTestWindow;
using CommonPanels::TestWindow;
using Ecs::Duderos::DuderoContextExtensions;

// Drives the common panels through real window changes and reads the result from their views,
// presenters and the window stack. The fixture joins the test base with the shared panel scene,
// adds two icons and reads the title as a player would see it. Most tests open a HUD window first,
// so that going back has somewhere to land, and run frames until a transition is over before they
// look. The popup controller is tested apart from that scene, with a signal bus and listeners that
// write their calls into a log.
class CommonPanelsTest : public ::testing::Test, public CommonPanelScene {
protected:
    CommonPanelsTest() {
        // Both icons have to be known before a window shows its title. The key a panel uses
        // ("UiIcons.Test") differs from the sprite's name ("icon_test"), so a test can tell that
        // the key was really resolved.
        icons.sprites["UiIcons.Test"] = std::make_shared<Platform::Ui::Sprite>("icon_test", 32.0f, 32.0f);
        icons.sprites["UiIcons.Later"] = std::make_shared<Platform::Ui::Sprite>("icon_later", 32.0f, 32.0f);
    }
    const std::string& Title() const {
        // The view's field is the localized text, so the words on screen are read from the label
        // behaviour on the same object.
        return titleView->Label->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text();
    }
    std::string TitleIcon() const {
        const auto& sprite = titleView->Icon->GetSprite();
        // Without a sprite the name is empty, so a title that lacks its icon fails the comparison
        // instead of dereferencing null.
        return sprite != nullptr ? sprite->Name() : std::string();
    }
};

TEST_F(CommonPanelsTest, TheTestWindowShowsItsTitleCoinsAndCountdownAndItsBackButtonGoesBack) {
    Open<HudWindow>();
    Open<TestWindow>();
    EXPECT_EQ(Top(), "Test");
    EXPECT_EQ(Title(), "Ui.Test.Title");
    EXPECT_EQ(TitleIcon(), "icon_test");
    // Ticked by hand once, before the countdown's text is read.
    Currency().Tick();
    EXPECT_EQ(currencyView->Coins->Text(), "120");
    EXPECT_EQ(currencyView->EnergyRemain->Text(), "1:30");

    currencyView->AddCoinsButton->Click();
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"Open Coins"}));

    backView->Button->Click();
    // Going back is a transition that takes frames; the top window and the presenter are checked
    // once it has had time to end.
    scene.Frames(60);
    EXPECT_EQ(Top(), "Hud");
    EXPECT_FALSE(currencyPresenter.IsActive.Value());
    currencyView->AddCoinsButton->Click(); // a hidden button takes no click
    EXPECT_EQ(shop.calls.size(), 1u);
}

// Checks the buttons with a stack that holds the same window twice, and that these panels add no
// elements of their own for their widgets.
TEST_F(CommonPanelsTest, TheBackAndRootButtonsWorkFromTheFirstShowAndHaveNoWidgetElements) {
    Open<HudWindow>();
    Open<TestWindow>();
    Open<RootTestWindow>();
    Open<TestWindow>(); // the same window twice on the stack
    // Hud, Test, RootTest and Test: the second opening of the test window counts as its own entry.
    ASSERT_EQ(controller.Stack().size(), 4u);
    for (const char* panel :
         {"Root.Test.BackgroundBackPanel", "Root.RootTest.BackgroundRootPanel", "Root.Test.CurrencyPanel"}) {
        SCOPED_TRACE(panel);
        DuderoEntity* element = DuderoContextExtensions::Find(scene.dudero, panel);
        ASSERT_NE(element, nullptr);
        EXPECT_FALSE(element->hasCompositeDisposable());
        for (DuderoEntity* other : scene.dudero.GetEntities()) {
            if (other->hasName()) {
                // Searching backwards from position 0 can match at the start alone, so a result of
                // 0 means that the name begins with the panel's path.
                // "Root.Test.CurrencyPanel.Coins" would fail; the added dot keeps the panel's own
                // element out of it.
                EXPECT_NE(other->name().Value.rfind(std::string(panel) + ".", 0), 0u) << other->name().Value;
            }
        }
    }

    // Back removes one entry, from 4 to 3, and uncovers RootTest. The root button then drops all
    // entries above the first, from 3 to 1.
    backView->Button->Click();
    scene.Frames(60);
    EXPECT_EQ(controller.Stack().size(), 3u);
    EXPECT_EQ(Top(), "RootTest");

    rootView->Button->Click();
    scene.Frames(60);
    EXPECT_EQ(controller.Stack().size(), 1u);
    EXPECT_EQ(Top(), "Hud");
}

TEST_F(CommonPanelsTest, ATitleSetWhileHiddenShowsOnTheNextShow) {
    Open<HudWindow>();
    Open<TestWindow>();
    Finish(controller.OnBack());
    auto& title = scene.container.Resolve<Ui::Hud::TopLabelPanel>();
    title.Set("UiIcons.Later", "Ui.Later");
    EXPECT_EQ(Title(), "Ui.Later"); // the view hears the change, hidden or not

    // Written past the presenter, so the title can be right after the next opening only if showing
    // the panel writes it again.
    titleView->Label->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text("stale");
    // Cleared before reopening, because the test then expects the title set through the panel and
    // not the "Ui.Test.Title" of the first opening.
    scene.container.Resolve<TestWindow>().openKey.clear();
    Open<TestWindow>();
    EXPECT_EQ(Title(), "Ui.Later");
    EXPECT_EQ(TitleIcon(), "icon_later");

    // With one argument Set changes the key and leaves the icon as it was.
    title.Set("Ui.Only.Key");
    EXPECT_EQ(titlePresenter.Icon.Value(), "UiIcons.Later");
    EXPECT_EQ(Title(), "Ui.Only.Key");
}

TEST_F(CommonPanelsTest, PresentersStartEmptyAndForgetTheirListenersWhenDisposed) {
    Ui::Hud::TopLabelPanelPresenter title;
    Ui::Hud::CurrencyPanelPresenter currency;
    EXPECT_EQ(title.Icon.Value(), "");
    EXPECT_EQ(title.LocalizationKey.Value(), "");
    EXPECT_FALSE(currency.IsActive.Value());
    EXPECT_FALSE(currency.CurrencyButtonBlocked.Value());
    int calls = 0;
    // The last argument is false and the subscription brings no call for the current value. The
    // final count of 1 is therefore the first Value(true) alone, with nothing added by subscribing
    // or by the write after Dispose.
    currency.IsActive.Subscribe(Dudero::Delegate<void(const bool&)>::Of(*this, [&](const bool&) { ++calls; }), false);
    currency.IsActive.Value(true);
    currency.Dispose();
    currency.IsActive.Value(true);
    EXPECT_EQ(calls, 1);
}

// Answers with a fixed yes or no and writes what it is asked into a log shared with the other
// listeners, which makes the order between them visible. It holds the log by reference, so the log
// has to outlive it.
class Listener final : public Ui::Hud::IPopupListener {
public:
    Listener(std::vector<std::string>& log, std::string name, bool accepts)
        : _log(log), _name(std::move(name)), _accepts(accepts) {}
    bool IsAccept(const Ui::Hud::OnPopUpSignal& signal) override {
        // Logs the caption here and the text in Show, so an entry also tells which of the signal's
        // fields arrived.
        _log.push_back(_name + ".IsAccept " + signal.Caption);
        return _accepts;
    }
    void Show(const Ui::Hud::OnPopUpSignal& signal) override { _log.push_back(_name + ".Show " + signal.Text); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _accepts;
};

TEST(PopupController, OnlyTheFirstAcceptingListenerShowsTheSignalFromTheScenesStartOn) {
    std::vector<std::string> log;
    Listener refuses(log, "Refuses", false);
    Listener accepts(log, "Accepts", true);
    Listener later(log, "Later", true);
    Platform::Di::SignalBus bus("Scene");
    // The listeners are asked in the order given here. Construction declares the signal on the bus
    // but doesn't subscribe; that waits for Initialize.
    Ui::Hud::PopupController controller({{&refuses, &accepts, &later}, bus});
    EXPECT_TRUE(bus.IsDeclared<Ui::Hud::OnPopUpSignal>());
    EXPECT_EQ(bus.SubscriberCount<Ui::Hud::OnPopUpSignal>(), 0u); // not before the scene starts
    controller.Initialize();
    bus.Fire(Ui::Hud::OnPopUpSignal{"Caption", "Text", "Image", 2});
    // "Later" would accept too, but has no entry at all: the asking stops at the first listener
    // that accepts.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Refuses.IsAccept Caption", "Accepts.IsAccept Caption", "Accepts.Show Text"}));

    controller.Dispose();
    EXPECT_EQ(bus.SubscriberCount<Ui::Hud::OnPopUpSignal>(), 0u);
}

TEST(PopupController, ASignalNobodyAcceptsIsDropped) {
    std::vector<std::string> log;
    Listener refuses(log, "Refuses", false);
    Platform::Di::SignalBus bus("Scene");
    Ui::Hud::PopupController controller({{&refuses}, bus});
    controller.Initialize();
    // A signal that finds no taker is no error for the sender: the listener is asked once, isn't
    // shown anything, and Fire returns normally.
    EXPECT_NO_THROW(bus.Fire(Ui::Hud::OnPopUpSignal{"Caption", "Text", "", 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Refuses.IsAccept Caption"}));
    controller.Dispose();
}

} // namespace

namespace {

// The panel has a single element that is renamed and moved to the window that builds it. A second
// BuildHierarchy must return the same element, not make another.
TEST_F(CommonPanelsTest, TheCurrencyPanelsElementStandsUnderTheWindowThatBuildsItLast) {
    Open<HudWindow>();
    Open<TestWindow>();
    DuderoEntity* element = DuderoContextExtensions::Find(scene.dudero, "Root.Test.CurrencyPanel");
    ASSERT_NE(element, nullptr);
    // It carries the view's rectangle, so a tap finds the panel's buttons.
    EXPECT_TRUE(element->hasRectTransform());
    DuderoEntity* testWindow = DuderoContextExtensions::Find(scene.dudero, "Root.Test");
    ASSERT_NE(testWindow, nullptr);

    // Another window shows it: the one element moves there, active as that window is.
    DuderoEntity* root = scene.dudero.uiRootEntity();
    // Made active first, so that the check after the move can see the element active under its new
    // parent.
    root->isActive(true);
    EXPECT_EQ(Currency().BuildHierarchy(scene.dudero, root), element);
    EXPECT_EQ(element->name().Value, "Root.CurrencyPanel");
    EXPECT_EQ(element->parent().Id, root->id().Value);
    EXPECT_TRUE(element->isActive());
    // The path follows the parent, so after the move the old name must lead nowhere. Otherwise a
    // lookup by path could reach the element through a window that no longer holds it.
    EXPECT_EQ(DuderoContextExtensions::Find(scene.dudero, "Root.Test.CurrencyPanel"), nullptr);

    // Building again under the test window brings back the old path and parent, still with the
    // same element.
    EXPECT_EQ(Currency().BuildHierarchy(scene.dudero, testWindow), element);
    EXPECT_EQ(element->name().Value, "Root.Test.CurrencyPanel");
    EXPECT_EQ(element->parent().Id, testWindow->id().Value);
}

} // namespace
