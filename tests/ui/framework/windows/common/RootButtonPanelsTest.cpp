// The organiser windows' close buttons: their elements under each window that shows them, and each
// close asking for a save before it leaves the window.

#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CommonPanels::CommonPanelScene;
using CommonPanels::HudWindow;
using CommonPanels::OrganizerWindow;
using CommonPanels::OtherOrganizerWindow;
using CommonPanels::SimpleOrganizerWindow;
using CommonPanels::TestWindow;
using Ecs::Duderos::DuderoContextExtensions;
using Ui::Organizers::ECloseType;
using Ui::Organizers::RootButtonPanel;

class RootButtonPanelsTest : public ::testing::Test, public CommonPanelScene {
protected:
    // Names are full dotted paths from the root, and a path without an element gives null, so
    // callers assert on the result before they read through it.
    DuderoEntity* Element(const std::string& name) { return DuderoContextExtensions::Find(scene.dudero, name); }
    // The press is followed by 60 frames because the save and the window change need frames to
    // finish; a stack read straight after the press could still show the old windows.
    void Click(const Platform::Engine::Ref<Platform::Ui::Button>& button) {
        button.Get()->Click();
        scene.Frames(60);
    }
    // The names run from the bottom of the stack to the top, so the main window comes first and
    // the current one last.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& window : controller.Stack()) names.push_back(window->Name());
        return names;
    }
};

TEST_F(RootButtonPanelsTest, TheClosePanelAndItsButtonLieUnderTheWindowWithTheirGuidance) {
    Open<HudWindow>();
    Open<OrganizerWindow>();
    DuderoEntity* panel = Element("Root.Organizer.ClosePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiType().Value, Ecs::Duderos::EUiType::Panel);
    ASSERT_TRUE(panel->hasRectTransform());
    // The element has to point at the transform of the very view the scene built, not at an equal
    // one, so the pointers are compared.
    EXPECT_EQ(panel->rectTransform().Reference.Get(), rootButtonView->Transform.Get());
    DuderoEntity* close = Element("Root.Organizer.ClosePanel.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->uiType().Value, Ecs::Duderos::EUiType::Button);
    ASSERT_TRUE(close->hasRectTransform());
    // The element refers to a transform and the view to a button, two behaviours of different
    // types. What they share is the scene object that owns them, so the owners' addresses are
    // compared.
    EXPECT_EQ(&close->rectTransform().Reference.Get()->Owner(), &rootButtonView->RootButton.Get()->Owner());
    EXPECT_FALSE(close->hasUiElement());
    EXPECT_EQ(close->joint().Value, "Root.Hud");
    EXPECT_EQ(close->quadrant().Value, Zelk::Extensions::EQuadrant::Backward);
    EXPECT_EQ(close->quadrant().Angle, 90.0f);
    EXPECT_EQ(close->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
}

// Each way out asks for a plain save first; a close of None only saves.
TEST_F(RootButtonPanelsTest, ACloseSavesThenLeavesTheWayItsActionSays) {
    struct Case {
        ECloseType action;
        std::vector<std::string> after;
    };
    // Each round starts from Hud, Test, Organizer. Root drops the upper two, Back drops Organizer
    // alone, and None keeps all three. Test lies in between so that Root and Back give different
    // stacks.
    const Case cases[] = {
        {ECloseType::Root, {"Hud"}},
        {ECloseType::Back, {"Hud", "Test"}},
        {ECloseType::None, {"Hud", "Test", "Organizer"}},
    };
    // The panel is resolved once and serves all the rounds, so an action set in one round stays in
    // force until the next SetAction replaces it.
    auto& panel = scene.container.Resolve<RootButtonPanel>();
    Open<HudWindow>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // A round can leave windows behind: after Back the stack is Hud, Test. Without this return
        // to the root the next round would start on top of them and its expected stack would not
        // match.
        Finish(controller.OnRoot());
        scene.Frames(60);
        // Cleared after the return to the root has settled, so that a save recorded on the way
        // there is not counted as one made by the click.
        saves.calls.clear();
        Open<TestWindow>();
        Open<OrganizerWindow>();
        panel.SetAction(c.action);
        Click(rootButtonView->RootButton);
        EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
        EXPECT_EQ(Stack(), c.after);
    }
}

// One panel in two windows: elements under each, and one click leaves once.
TEST_F(RootButtonPanelsTest, TwoWindowsShareThePanelAndItsOneClick) {
    Open<HudWindow>();
    Open<OrganizerWindow>();
    Open<OtherOrganizerWindow>();
    EXPECT_NE(Element("Root.Organizer.ClosePanel.CloseButton"), nullptr);
    EXPECT_NE(Element("Root.OtherOrganizer.ClosePanel.CloseButton"), nullptr);
    // Shown again, a window keeps the elements it has.
    Finish(controller.OnBack());
    scene.Frames(60);
    // At this point the stack is Hud, Organizer. The address is kept before the other window opens
    // again and compared afterwards, because a lookup by name alone would also succeed for a panel
    // element that had been built anew.
    const DuderoEntity* kept = Element("Root.Organizer.ClosePanel");
    Open<OtherOrganizerWindow>();
    EXPECT_EQ(Element("Root.Organizer.ClosePanel"), kept);

    // Both organizer windows are on the stack and share this button. If each had added its own
    // click handler, the list would hold two saves. No action is set in this test, and the click
    // goes past Organizer down to Hud instead of one step back.
    Click(rootButtonView->RootButton);
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud"}));
}

TEST_F(RootButtonPanelsTest, TheSimplePanelAlwaysLeavesToTheRootWindow) {
    Open<HudWindow>();
    // The window in the middle tells the two ways out apart: one step back would end at Hud, Test,
    // while leaving to the root ends at Hud.
    Open<TestWindow>();
    Open<SimpleOrganizerWindow>();
    DuderoEntity* panel = Element("Root.SimpleOrganizer.ClosePanel");
    ASSERT_NE(panel, nullptr);
    // Unlike the full close panel, the simple one has an element without a transform, so code that
    // reads the transform must ask hasRectTransform first.
    EXPECT_FALSE(panel->hasRectTransform());
    ASSERT_NE(Element("Root.SimpleOrganizer.ClosePanel.CloseButton"), nullptr);
    Click(rootButtonSimpleView->RootButton);
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud"}));
}

} // namespace
