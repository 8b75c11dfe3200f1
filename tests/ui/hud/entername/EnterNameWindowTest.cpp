// The name entry on a scene's window stack with its real panel and template: the name rules gate
// the accept button, accept and cancel by close type, the panel the two windows share, and the
// HUD's rename from the player-name panel to the stored name.

#include "TextEntryScene.h"

#include "creatures/sound/keys/Audio/SoundId.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "support/sound/SoundRequests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace EnterNameWindowTest {

using Ui::EnterName::ChangeNameData;
using Ui::EnterName::EnterNameResult;
using Ui::Organizers::ECloseType;

// These paths hold while EnterNameWindow is the first window to show the panel. When
// FirstTimeEnterNameWindow comes first, the panel sits under that window's name instead.
const std::string Panel = "Root.EnterName.Panel";
const std::string Input = Panel + ".TextInput";
const std::string Accept = Panel + ".AcceptButton";
const std::string Cancel = Panel + ".CancelButton";

class EnterNameScreen : public ::testing::Test {
protected:
    // Opens the window over the main window for the target, as a caller does.
    template <typename TWindow = Ui::EnterName::EnterNameWindow>
    void Open(const std::string& name, ECloseType closeType = ECloseType::Back, std::string target = "Player") {
        // Each outcome the window reports adds one entry to results, so the size of the list tells
        // how often the callback ran.
        screen.Opener().OpenWindow<TWindow, ChangeNameData>(
            ChangeNameData(
                std::move(target), name, [this](const EnterNameResult& result) { results.push_back(result); },
                closeType),
            Tarvesk::Windows::EOpenWindowType::Default);
        // Lets the opening finish before a test reads the elements.
        screen.Frames();
    }
    bool AcceptShown() { return screen.Element(Accept).isInteractable(); }

    TextEntryTests::TextEntryScene screen;
    std::vector<EnterNameResult> results;
};

TEST_F(EnterNameScreen, TheOpeningNameIsShownAsGivenAndItsVerdictGatesAccept) {
    struct Case {
        std::string name;
        bool accept;
    };
    // The cases sit on both sides of each length limit: 2 letters are refused and 3 accepted, 20
    // accepted and 21 refused. The empty name is refused as well.
    const std::vector<Case> cases{
        {"", false}, {"Al", false}, {std::string(21, 'a'), false}, {"Ann", true}, {std::string(20, 'b'), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        Open(c.name);
        ASSERT_EQ(screen.Top(), "EnterName");
        // A name that breaks the rules is still shown unchanged, in the element and in the field;
        // only the accept button reacts to it.
        EXPECT_EQ(screen.Element(Input).string().Value, c.name);
        EXPECT_EQ(screen.Field(Input).Text(), c.name);
        EXPECT_EQ(AcceptShown(), c.accept);
        EXPECT_EQ(screen.Get<Ui::EnterName::EnterNamePanelPresenter>().IsCorrect.Value(), c.accept);
        // Closes the window so that the next case opens it anew over the main window.
        screen.Click(Cancel);
        ASSERT_EQ(screen.Top(), "Hud");
    }
}

TEST_F(EnterNameScreen, TypingARefusedCharacterIntoAValidNameKeepsTheTextAndRefusesThatEdit) {
    for (const std::string refused : {".", "-", "@"}) {
        SCOPED_TRACE("typed " + refused);
        Open("Ann");
        ASSERT_TRUE(AcceptShown());
        // Edit is given the whole new text, as a field reports it, and not just the added
        // character.
        screen.Edit(Input, "Ann" + refused);
        EXPECT_EQ(screen.Field(Input).Text(), "Ann");
        EXPECT_EQ(screen.Get<Ui::EnterName::EnterNamePanelPresenter>().Input.Value(), "Ann");
        // The field holds the valid Ann again, yet accept stays off: the verdict belongs to the
        // last edit and not to the text that was put back.
        EXPECT_FALSE(AcceptShown()) << "the refused edit counts as not valid";
        // The next valid edit lets accept through again.
        screen.Edit(Input, "Anna");
        EXPECT_TRUE(AcceptShown());
        screen.Click(Cancel);
    }
}

TEST_F(EnterNameScreen, AcceptingFollowsTheCloseTypeAndIsRefusedWhileTheNameIsInvalid) {
    struct Case {
        ECloseType closeType;
        std::string top;
    };
    // The stack is Hud, then NameHud, then EnterName. Root drops to the bottom, Back removes one
    // window, and None leaves the entry open after the result is delivered.
    const std::vector<Case> cases{
        {ECloseType::Root, "Hud"}, {ECloseType::Back, "NameHud"}, {ECloseType::None, "EnterName"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.closeType));
        // The fixture lives through all the cases, so the results of the case before have to go
        // first.
        results.clear();
        screen.common.Open<TextEntryTests::NameHudWindow>();
        Open("Ann", c.closeType);
        screen.Edit(Input, "Al");
        screen.Click(Accept); // the model refuses it whatever the button shows
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(screen.Top(), "EnterName");
        screen.Edit(Input, "Ranger");
        screen.Click(Accept);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].IsAccepted);
        EXPECT_EQ(results[0].Value, "Ranger");
        EXPECT_EQ(screen.Top(), c.top);
        // Brings the stack back to the main window for the next case. After None the name entry is
        // still open at this point.
        screen.Finish(screen.common.controller.OnRoot());
    }
}

TEST_F(EnterNameScreen, CancelReturnsTheOpeningNameAndGoesOneBackWhateverTheCloseType) {
    for (ECloseType closeType : {ECloseType::Root, ECloseType::Back, ECloseType::None}) {
        SCOPED_TRACE(static_cast<int>(closeType));
        results.clear();
        screen.common.Open<TextEntryTests::NameHudWindow>();
        Open("Ann", closeType);
        screen.Edit(Input, "Bobby");
        screen.Click(Cancel);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].IsAccepted);
        // Bobby would have been a valid name, but cancel drops the edit and reports the name the
        // window was opened with.
        EXPECT_EQ(results[0].Value, "Ann");
        // With Root, an accept would end at Hud, so NameHud here shows that cancel does not use
        // the close type.
        EXPECT_EQ(screen.Top(), "NameHud");
        screen.Finish(screen.common.controller.OnRoot());
    }
}

TEST_F(EnterNameScreen, TextsAndTitleAreComposedForTheTarget) {
    Open("Rex", ECloseType::Back, "Dog");
    // The target becomes the last part of each key, so Dog gives keys ending in .Dog for the
    // header, the description, the title and its icon.
    EXPECT_EQ(screen.Element(Panel + ".Header").localizationKey().Value, "Ui.NameWindow.EnterName.Title.Dog");
    EXPECT_EQ(screen.Element(Panel + ".Description").localizationKey().Value,
              "Ui.NameWindow.EnterName.Description.Dog");
    // A key without a text shows the key itself.
    EXPECT_EQ(screen.Shown(Panel + ".Header"), "Ui.NameWindow.EnterName.Title.Dog");
    EXPECT_EQ(screen.common.titlePresenter.Icon.Value(), "UiIcons.NameChange.Dog");
    EXPECT_EQ(screen.common.titlePresenter.LocalizationKey.Value(), "Ui.TopPanel.ChangeName.Dog");
}

TEST_F(EnterNameScreen, BothWindowsShowOnePanelTheFirstTimeOneWithoutCancel) {
    Open<Ui::EnterName::FirstTimeEnterNameWindow>("Ann");
    ASSERT_EQ(screen.Top(), "FirstTimeEnterName");
    // The panel is built under the window that showed it first, and kept there.
    DuderoEntity& cancel = screen.Element("Root.FirstTimeEnterName.Panel.CancelButton");
    EXPECT_FALSE(cancel.isVisible());
    // Sets the click on the element directly, because the Accept path names the other window; the
    // frames after it let the click be handled.
    screen.Element("Root.FirstTimeEnterName.Panel.AcceptButton").isClicked(true);
    screen.Frames();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(screen.Top(), "Hud");

    Open("Ann");
    ASSERT_EQ(screen.Top(), "EnterName");
    // EnterName is on top, but the same button is still found under the first window's path, so
    // one panel serves both. Only its visibility changed.
    EXPECT_EQ(&screen.Element("Root.FirstTimeEnterName.Panel.CancelButton"), &cancel);
    EXPECT_TRUE(cancel.isVisible());
    // The first opening's action went with the hide: the second accept reaches only its own.
    screen.Element("Root.FirstTimeEnterName.Panel.AcceptButton").isClicked(true);
    screen.Frames();
    // One result for each accept. Had the first opening's action stayed subscribed, the second
    // accept would have added two and made it 3.
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(EnterNameScreen, AnotherSubscriberOfTheOutcomeHearsOnlyUntilTheFirstHide) {
    auto& presenter = screen.Get<Ui::EnterName::EnterNamePanelPresenter>();
    std::vector<std::string> heard;
    // Subscribed before any window opens, so it hears the first accept. The hide that follows
    // clears the subscribers of the outcome, not just the window's own, and a listener that wants
    // later outcomes has to subscribe again.
    presenter.OnComplete.Subscribe(Dudero::Delegate<void(const EnterNameResult&)>::Of(
        heard, [&heard](const EnterNameResult& result) { heard.push_back(result.Value); }));
    Open("Ann");
    screen.Click(Accept);
    Open("Bob");
    screen.Click(Accept);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ann"}));
    // The window's callback hears both names because each opening subscribes it afresh.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Value, "Bob");
}

class HudRename : public ::testing::Test {
protected:
    HudRename() {
        // The name is stored before the window opens, so the name panel has Ann to show from the
        // start.
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(screen.contexts.shared(), "Player", "Ann");
        screen.common.Open<TextEntryTests::NameHudWindow>();
        screen.Frames();
    }
    void Press() {
        screen.Click("Root.NameHud.StatePanel.ChangeNameButton");
        ASSERT_EQ(screen.Top(), "EnterName");
    }
    std::optional<std::string> Stored() {
        // Empty when no name is stored. Comparing an empty optional with a text is simply false,
        // so the tests need no separate check.
        return Ecs::Shared::SharedContextExtensions::GetPlayerName(screen.contexts.shared());
    }

    TextEntryTests::TextEntryScene screen;
};

TEST_F(HudRename, TheRenameButtonOpensTheNameEntryWithTheNameAndASound) {
    EXPECT_EQ(screen.Shown("Root.NameHud.StatePanel.PlayerName"), "Ann");
    Press();
    EXPECT_EQ(screen.Field(Input).Text(), "Ann");
    EXPECT_EQ(screen.Get<Ui::EnterName::EnterNamePanelPresenter>().Target.Value(), "Player");
    // Back is why an accepted rename ends on NameHud, the window that holds the button.
    EXPECT_EQ(screen.Get<Ui::EnterName::EnterNamePanelPresenter>().CloseType.Value(), ECloseType::Back);
    ASSERT_EQ(Support::Sound::Requests(screen.contexts.sound()).size(), 1u);
    EXPECT_EQ(Support::Sound::Requests(screen.contexts.sound()).front().Clip, Audio::SoundId("SimpleBtn"));
}

TEST_F(HudRename, AnAcceptedNameIsStoredAndShownByTheNamePanel) {
    Press();
    screen.Type(Input, "Ranger");
    screen.Click(Accept);
    EXPECT_EQ(Stored(), "Ranger");
    EXPECT_EQ(screen.Top(), "NameHud");
    // The name panel picks up the new name from the stored one without the window being opened
    // again.
    EXPECT_EQ(screen.Shown("Root.NameHud.StatePanel.PlayerName"), "Ranger");
}

TEST_F(HudRename, ACancelledRenameKeepsTheName) {
    Press();
    screen.Type(Input, "Ranger");
    screen.Click(Cancel);
    EXPECT_EQ(Stored(), "Ann");
    EXPECT_EQ(screen.Top(), "NameHud");
    EXPECT_EQ(screen.Shown("Root.NameHud.StatePanel.PlayerName"), "Ann");
    // The one request comes from the rename button; cancelling adds no second.
    EXPECT_EQ(Support::Sound::Requests(screen.contexts.sound()).size(), 1u);
}

} // namespace EnterNameWindowTest
