// The full-screen text input on a scene's window stack with its real panel and template: what an
// opening shows, what accept hands the callback, the back button, and the title at every showing.

#include "TextEntryScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InputFullscreenWindowTest {

using Ui::InputFullscreen::InputFullscreenArgument;
using Ui::InputFullscreen::InputFullscreenWindow;
using Ui::InputFullscreen::TextCallback;

// Element names are dotted paths from the root, so a part of the panel is reached by appending to
// this one, as in Panel + ".Caption".
const std::string Panel = "Root.InputFullscreen.Panel";
const std::string Field = Panel + ".InputField";
const std::string Accept = Panel + ".AcceptButton";

class InputFullscreenScreen : public ::testing::Test {
protected:
    // The input needs a window beneath it. With NameHud opened first, finding "NameHud" on top
    // later shows that the input has gone back.
    InputFullscreenScreen() { screen.common.Open<TextEntryTests::NameHudWindow>(); }

    // The callback appends instead of overwriting, so a text handed over twice would show as two
    // entries. It captures the fixture, whose accepted list the tests clear between openings.
    TextCallback Recording() {
        return [this](const std::string& text) { accepted.push_back(text); };
    }
    void Open(TextCallback callback, std::string caption, std::string description, std::string text) {
        screen.Opener().OpenWindow<InputFullscreenWindow, InputFullscreenArgument>(
            InputFullscreenArgument{std::move(callback), std::move(caption), std::move(description), std::move(text)},
            Tarvesk::Windows::EOpenWindowType::Default);
        // The opening transition runs on the frames, so the checks on Top() and the elements have
        // to come after them.
        screen.Frames();
    }
    std::string Key(const std::string& element) { return screen.Element(Panel + element).localizationKey().Value; }

    TextEntryTests::TextEntryScene screen;
    std::vector<std::string> accepted;
};

TEST_F(InputFullscreenScreen, EachOpeningShowsItsTextsAndAcceptHandsTheTypedTextOnceThenGoesBack) {
    struct Case {
        std::string caption;
        std::string description;
        std::string initial;
        std::string typed;
    };
    const std::vector<Case> cases{{"Ui.ChestName.Header", "Ui.ChestName.Description", "Box", "Crate"},
                                  {"Ui.Other.Header", "Ui.Other.Description", "", "Shed"}};
    // Both cases run on the same scene, so the second opening has to replace what the first left.
    // Its empty initial text would expose a "Box" or "Crate" still in the field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        accepted.clear();
        Open(Recording(), c.caption, c.description, c.initial);
        ASSERT_EQ(screen.Top(), "InputFullscreen");
        EXPECT_EQ(screen.Field(Field).Text(), c.initial);
        EXPECT_EQ(Key(".Caption"), c.caption);
        EXPECT_EQ(Key(".Description"), c.description);
        EXPECT_EQ(screen.Shown(Panel + ".Caption"), c.caption) << "a key without a text shows itself";
        // Type ends with Enter, and the click on accept follows. One entry in accepted shows that
        // the two together hand the text over once.
        screen.Type(Field, c.typed);
        screen.Click(Accept);
        EXPECT_EQ(accepted, (std::vector<std::string>{c.typed}));
        EXPECT_EQ(screen.Top(), "NameHud");
    }
}

TEST_F(InputFullscreenScreen, AcceptWithoutACallbackOnlyGoesBack) {
    Open(TextCallback(), "Ui.ChestName.Header", "Ui.ChestName.Description", "Box");
    screen.Click(Accept);
    EXPECT_EQ(screen.Top(), "NameHud");
}

TEST_F(InputFullscreenScreen, TheBackButtonGoesBackWithoutTheCallback) {
    Open(Recording(), "Ui.ChestName.Header", "Ui.ChestName.Description", "Box");
    screen.Type(Field, "Crate");
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_NE(screen.common.backButton, nullptr);
    // The back button is clicked directly and not through screen.Click, so the frames that carry
    // the way back have to be run by hand.
    screen.common.backButton->Click();
    screen.Frames();
    EXPECT_TRUE(accepted.empty());
    EXPECT_EQ(screen.Top(), "NameHud");
}

TEST_F(InputFullscreenScreen, ACallbackAloneChangesNothing) {
    Open(Recording(), "Ui.ChestName.Header", "Ui.ChestName.Description", "Box");
    screen.Click(Accept);
    // The first accept has already recorded "Box". Clearing it means that the entry checked at the
    // end can come from the second accept alone.
    accepted.clear();
    // The argument here is a bare TextCallback and not an InputFullscreenArgument. The window then
    // keeps the texts and the callback of the opening before, so this lambda must not run.
    screen.Opener().OpenWindow<InputFullscreenWindow, TextCallback>(
        [](const std::string&) { ADD_FAILURE() << "a callback alone is not kept"; },
        Tarvesk::Windows::EOpenWindowType::Default);
    screen.Frames();
    ASSERT_EQ(screen.Top(), "InputFullscreen");
    EXPECT_EQ(screen.Field(Field).Text(), "Box");
    EXPECT_EQ(Key(".Caption"), "Ui.ChestName.Header");
    screen.Click(Accept);
    EXPECT_EQ(accepted, (std::vector<std::string>{"Box"})) << "the last opening's callback";
}

TEST_F(InputFullscreenScreen, TheTitleIsSetAtEveryShowing) {
    Open(Recording(), "Ui.ChestName.Header", "Ui.ChestName.Description", "Box");
    EXPECT_EQ(screen.common.titlePresenter.Icon.Value(), "UiIcons.Chest");
    EXPECT_EQ(screen.common.titlePresenter.LocalizationKey.Value(), "Ui.ChestOffer.UpgradedChest");
    screen.Click(Accept);
    // Both values are overwritten while the input is closed. Otherwise the checks after the second
    // opening would pass on what the first one left.
    screen.common.titlePresenter.Icon.Value("Other");
    screen.common.titlePresenter.LocalizationKey.Value("Ui.Other");
    Open(Recording(), "Ui.ChestName.Header", "Ui.ChestName.Description", "Box");
    EXPECT_EQ(screen.common.titlePresenter.Icon.Value(), "UiIcons.Chest");
    EXPECT_EQ(screen.common.titlePresenter.LocalizationKey.Value(), "Ui.ChestOffer.UpgradedChest");
}

} // namespace InputFullscreenWindowTest
