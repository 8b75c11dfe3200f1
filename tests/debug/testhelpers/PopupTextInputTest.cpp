// The text popup on a scene's window stack over its shipped view: the field's starting text, the
// button that hands the text on and closes, and the two ways out that hand nothing on.

#include "debug/testhelpers/PopupTextInput.h"

#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PopupTextInputTest {

using Tarvesk::Windows::EOpenWindowType;
using Ui::TestHelpers::PopupTextInputPanel;
using Ui::TestHelpers::PopupTextInputPanelView;
using Ui::TestHelpers::PopupTextInputWindow;
using Ui::TestHelpers::TextInputAction;

// Runs the popup through the real window controller above an open HUD, so a closed popup is
// recognised by "Hud" being on top again. Text handed to the action ends up in a list that each
// test inspects.
class TextPopup : public ::testing::Test {
protected:
    TextPopup() {
        auto& scene = common.scene;
        // The panels are registered with the scene's assets first, since the binding below refers
        // to the popup by its address.
        Ui::TestHelpers::RegisterTestHelperToolPanels(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.BindPanel<PopupTextInputPanel>(std::string(Ui::TestHelpers::PopupTextInputPanelAddress));
        scene.container.Bind<PopupTextInputWindow>();
        // The window has to be bound before this point, because the initializer's arguments
        // resolve it from the container.
        Tarvesk::Windows::WindowsInitializer(
            {common.controller, {&scene.container.Resolve<PopupTextInputWindow>()}, scene.container, scene.dudero})
            .Initialize();
        common.Open<CommonPanels::HudWindow>();
    }

    // Each call appends, so an action that ran twice would show up as two entries.
    TextInputAction Record() {
        return [this](const std::string& text) { entered.push_back(text); };
    }
    // Runs enough frames for an opening or closing to finish before the top window is read.
    void Settle() { common.scene.Frames(60); }
    // A missing view throws, so the test fails with a message instead of dereferencing null.
    PopupTextInputPanelView& View() {
        auto* view = common.scene.container.Resolve<PopupTextInputPanel>().GetView<PopupTextInputPanelView>();
        if (view == nullptr) throw Platform::Exception("the popup has no view");
        return *view;
    }
    Platform::Ui::InputField& Field() { return *View().Input; }

    // Declared before the scene and so destroyed after it, because the recorded action keeps a
    // pointer to this fixture.
    std::vector<std::string> entered;
    CommonPanels::CommonPanelScene common;
};

// The window accepts two argument forms, a bare action or a pair of action and starting text.
TEST_F(TextPopup, OpenedWithAnActionAloneTheFieldIsEmptyAndWithATextItShowsIt) {
    common.Opener().OpenWindow<PopupTextInputWindow>(Record(), EOpenWindowType::Default);
    Settle();
    ASSERT_EQ(common.Top(), "PopupTextInput");
    EXPECT_EQ(Field().Text(), "");
    EXPECT_TRUE(Field().IsFocused());
    // The first popup is closed so that the second one opens from the HUD with its own argument.
    View().CloseButton->Click();
    Settle();

    common.Opener().OpenWindow<PopupTextInputWindow>(std::pair<TextInputAction, std::string>(Record(), "5"),
                                                     EOpenWindowType::Default);
    Settle();
    ASSERT_EQ(common.Top(), "PopupTextInput");
    EXPECT_EQ(Field().Text(), "5");
    // Covers both openings: the first was dismissed with the close button and the second is still
    // open.
    EXPECT_TRUE(entered.empty());
}

TEST_F(TextPopup, TheButtonHandsTheFieldsTextToTheActionAndCloses) {
    common.Opener().OpenWindow<PopupTextInputWindow>(std::pair<TextInputAction, std::string>(Record(), "5"),
                                                     EOpenWindowType::Default);
    Settle();
    // The text differs from the starting "5", so the result proves that the field is read at the
    // click.
    Field().Text("12");
    View().Button->Button->Click();
    Settle();
    EXPECT_EQ(entered, std::vector<std::string>{"12"});
    EXPECT_EQ(common.Top(), "Hud");
}

TEST_F(TextPopup, TheBackgroundAndTheCloseButtonCloseWithoutCallingTheAction) {
    // The ways out are stored as functions because the view must be looked up after the popup has
    // opened, not while this list is built.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"background", [this] { common.backView->Button->Click(); }},
        {"close button", [this] { View().CloseButton->Click(); }},
    };
    // Both rounds share one fixture, so the second also shows that the popup opens again after the
    // background closed it.
    for (const auto& [name, close] : ways) {
        common.Opener().OpenWindow<PopupTextInputWindow>(Record(), EOpenWindowType::Default);
        Settle();
        ASSERT_EQ(common.Top(), "PopupTextInput") << name;
        // Gives the field something to hand on, so an unwanted call of the action would leave an
        // entry.
        Field().Text("typed");
        close();
        Settle();
        EXPECT_EQ(common.Top(), "Hud") << name;
        EXPECT_TRUE(entered.empty()) << name;
    }
}

} // namespace PopupTextInputTest
