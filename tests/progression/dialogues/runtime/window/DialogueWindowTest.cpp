// The dialogue window over a small script: its elements, the pre-warm run, the replies as they are
// drawn and taken, the tap pause, the styling requests, the name prompt, the skip button, the
// deferred message and held signals, and how a run that goes wrong still ends the dialogue.

#include "DialogueWindowScene.h"

#include "core/math/RectExtension.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/language/talmis/DialogueNode.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/elements/keys/EPointerType.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using DialogueWindowTests::DialogueWindowScene;
using Drawn = DialogueWindowScene::Drawn;
using Ui::Styles::EUiButtonType;

// These name button positions, not reply ids: in Start, Button1 carries reply 2.
constexpr const char* Button0 = "Root.Dialogue.Dialogue.UiButton0";
constexpr const char* Button1 = "Root.Dialogue.Dialogue.UiButton1";

// Everything is checked straight after construction, before a window is opened. The call list is
// compared whole, so a second pre-warm run would fail here. The presenter's four options match the
// four reply buttons.
TEST(DialogueWindowTest, BuildingRunsThePrewarmDialogueOnceAndLeavesTheRuntimeClosed) {
    DialogueWindowScene scene;
    EXPECT_EQ(scene.world.verb.Calls, (std::vector<std::string>{"Mark prewarm"}));
    EXPECT_EQ(scene.world.knowledge.Visited("PrewarmDialogue"), 1);
    EXPECT_FALSE(scene.State().IsActive);
    EXPECT_EQ(scene.State().Current, nullptr);
    EXPECT_FALSE(scene.Resolve<Dialogs::DialoguePanelPresenter>().IsActive.Value());
    EXPECT_EQ(scene.Resolve<Dialogs::DialoguePanelPresenter>().Options.Value().size(), 4u);
}

TEST(DialogueWindowTest, TheWindowsElementsHaveTheirNamesAndTheInputFieldIsASelectableCentredButton) {
    DialogueWindowScene scene;
    const std::pair<const char*, Ecs::Duderos::EUiType> elements[] = {
        {"Root.Dialogue", Ecs::Duderos::EUiType::Window},
        {"Root.Dialogue.Dialogue", Ecs::Duderos::EUiType::Panel},
        {"Root.Dialogue.Dialogue.UiButton0", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.UiButton1", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.UiButton2", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.UiButton3", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.EnterNamePanel", Ecs::Duderos::EUiType::Panel},
        {"Root.Dialogue.Dialogue.EnterNamePanel.Accept", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.EnterNamePanel.Close", Ecs::Duderos::EUiType::Button},
        {"Root.Dialogue.Dialogue.InputField", Ecs::Duderos::EUiType::Button},
    };
    for (const auto& [name, type] : elements) {
        SCOPED_TRACE(name);
        DuderoEntity* element = scene.Element(name);
        // Stops the test on a missing element, since the next line dereferences it.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->uiType().Value, type);
    }
    DuderoEntity* input = scene.Element("Root.Dialogue.Dialogue.InputField");
    EXPECT_EQ(input->quadrant().Value, Zelk::Extensions::EQuadrant::Center);
    EXPECT_FLOAT_EQ(input->quadrant().Angle, 0.0f);
    EXPECT_EQ(input->pointerType().Value, Ecs::Duderos::EPointerType::Finger);
    EXPECT_TRUE(input->isSelectable());
    EXPECT_EQ(scene.Panel().InputFieldName(), "Root.Dialogue.Dialogue.InputField");
}

// Covers both ways to open, by script alone and by script with a node, and then the pause on the
// reply buttons.
TEST(DialogueWindowTest, OpenedThroughTheOpenerItShowsTheNodeAndATapAfterThePauseContinues) {
    DialogueWindowScene scene;
    // The std::string is spelled out because the template takes its argument type from the call; a
    // bare literal would be passed on as a const char pointer.
    scene.Open(std::string("Dider"));
    ASSERT_EQ(scene.Top(), "Dialogue");
    // The script from its first node: the pre-warm one.
    EXPECT_EQ(scene.Shown(), "Warm.");
    scene.Opener().RootWindow();
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");

    // Opened a second time after going back to the main window, so this also shows that the window
    // can be reused.
    scene.Open("Dider", "Start");
    ASSERT_EQ(scene.Top(), "Dialogue");
    EXPECT_TRUE(scene.Resolve<Dialogs::DialoguePanelPresenter>().IsActive.Value());
    EXPECT_EQ(scene.Shown(), "Hello there.");
    ASSERT_EQ(scene.Buttons(), (std::vector<Drawn>{{0, "First", true}, {2, "Third", true}}));
    // This tap counts at once because Open has already run the transition's frames, which outlast
    // the pause.
    scene.Tap(Button0);
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Second node.");
    EXPECT_EQ(scene.world.knowledge.Visited("Second"), 1);

    // The only reply leads back: the node's buttons are set afresh and take no tap for a quarter second.
    scene.TapFullScreen();
    scene.Frame();
    ASSERT_EQ(scene.Shown(), "Hello there.");
    // No time has passed since the buttons were set, so this tap is dropped. The frame after it
    // and the next one make 2 x 0.125 = 0.25 seconds, and the same tap then goes through.
    scene.Tap(Button0);
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Hello there.");
    scene.Frame();
    scene.Tap(Button0);
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Second node.");
}

// With several offered replies each gets a button, a lone reply becomes the full-screen option,
// and a node without replies gets a Close button with id -1. Locked shows that a lone reply is
// still drawn when its condition is false.
TEST(DialogueWindowTest, RepliesAreDrawnByHowManyTheNodeOffers) {
    struct Case {
        const char* node;
        std::vector<Drawn> buttons;
        std::optional<std::string> fullScreen;
    };
    const Case cases[] = {
        // The second reply's condition is false and it is not loud: it is not offered.
        {"Start", {{0, "First", true}, {2, "Third", true}}, std::nullopt},
        {"Second", {}, "Only"},
        {"Locked", {}, "Cannot"},
        {"Third", {{-1, "Close", true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // A scene for each case, so nothing drawn or visited in one node carries over to the next.
        DialogueWindowScene scene;
        scene.Open("Dider", c.node);
        EXPECT_EQ(scene.Buttons(), c.buttons);
        EXPECT_EQ(scene.FullScreen(), c.fullScreen);
    }
}

// The node is built by hand and put in as the current one, because no reply in the script is loud.
// The redraw flag makes the next frame draw it.
TEST(DialogueWindowTest, ALoudReplyIsOfferedGreyAndTakingItDoesNothing) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    auto loud = std::make_shared<Orvantis::Languages::Talmis::Node>();
    loud->Scope = "Dider";
    loud->Name = "Loud";
    loud->Text = "Loud node.";
    // "Open" can be taken and is not loud; "Shut" cannot be taken but is loud, which is why it is
    // drawn at all.
    loud->Replies = {{"Open", "Second", nullptr, true, false}, {"Shut", "Third", nullptr, false, true}};
    scene.State().Current = loud;
    scene.State().NeedRedraw = true;
    scene.Frame();
    EXPECT_EQ(scene.Buttons(), (std::vector<Drawn>{{0, "Open", true}, {1, "Shut", false}}));
    // Waits out the pause, so the tap below is ignored because of the reply itself and not because
    // it came too early.
    scene.Frame(2);
    scene.Tap(Button1);
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Loud node.");
}

// Button1 holds id 2, so the tap must lead to Third. Using the button's position instead would
// take reply 1, which leads to Second.
TEST(DialogueWindowTest, TappingARepliesButtonTakesThatReplyByItsIndex) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    scene.Tap(Button1);
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Third node.");
    EXPECT_EQ(scene.world.knowledge.Visited("Third"), 1);
}

// The full-screen option follows the same condition as a button: Second's reply leads on to Start,
// while Locked's is drawn but leads nowhere.
TEST(DialogueWindowTest, TheFullScreenOptionTakesTheOnlyReplyAndOneWithAFalseConditionDoesNothing) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Second");
    scene.TapFullScreen();
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Hello there.");

    scene.Open("Dider", "Locked");
    scene.TapFullScreen();
    // More than the single frame a reply takes to show its node, so a late reaction would be seen
    // as well.
    scene.Frame(3);
    EXPECT_EQ(scene.Shown(), "Locked node.");
    EXPECT_EQ(scene.Top(), "Dialogue");
}

// Signals fired through the accumulator while the dialogue shows must wait, then arrive in the
// order they were fired. The end of the test checks that holding stops with the dialogue.
TEST(DialogueWindowTest, TheCloseOptionClosesTheWindowAndFiresTheHeldSignalsInOrder) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Third");
    auto& held = scene.Resolve<Ui::Dead::SignalAccumulator>();
    held.Fire(DialogueWindowTests::GameSignal{1});
    held.Fire(DialogueWindowTests::GameSignal{2});
    // Checked before closing; without this, signals delivered at once would pass the test too.
    EXPECT_TRUE(scene.gameSignals.empty());

    scene.Tap(Button0);
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");
    EXPECT_EQ(scene.gameSignals, (std::vector<int>{1, 2}));
    // The presenter, the state and the panel each keep their own sign of being in use, and all of
    // them must be reset for the next dialogue.
    EXPECT_FALSE(scene.Resolve<Dialogs::DialoguePanelPresenter>().IsActive.Value());
    EXPECT_FALSE(scene.State().IsActive);
    EXPECT_EQ(scene.State().Current, nullptr);
    EXPECT_FALSE(scene.Panel().InUse());
    // Signals go out at once again.
    held.Fire(DialogueWindowTests::GameSignal{3});
    EXPECT_EQ(scene.gameSignals, (std::vector<int>{1, 2, 3}));
}

// The message supplies the script and node and must be completed by the hiding of the window, not
// by its opening.
TEST(DialogueWindowTest, ADeferredMessageOpensTheDialogueAndIsCompletedWhenTheWindowHides) {
    DialogueWindowScene scene;
    DeferredMessageEntity* message = nullptr;
    // Create hands the entity back through the pointer, so a failure has to stop the test before
    // the pointer is used.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Create(
        scene.deferred, Ecs::DeferredMessage::EDeferredMessageType::Dialogue, message, false));
    message->AddDialogueData("Dider", "Third");
    scene.Open(message);
    EXPECT_EQ(scene.Shown(), "Third node.");
    EXPECT_FALSE(message->isComplete());

    scene.Tap(Button0);
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");
    EXPECT_TRUE(message->isComplete());

    // The next dialogue was not opened by a message and completes none.
    message->isComplete(false);
    // The flag was just cleared by hand. If the window still remembered the first message, closing
    // this dialogue would set it again.
    scene.Open("Dider", "Third");
    scene.Tap(Button0);
    scene.Settle();
    EXPECT_FALSE(message->isComplete());
}

TEST(DialogueWindowTest, HidingRemovesTheSpeakersDialogueFlag) {
    DialogueWindowScene scene;
    // Nothing but the flag ties this entity to the dialogue, so the window has to find it by that
    // flag when it hides.
    GameEntity* speaker = scene.game.CreateEntity();
    speaker->isCurrentDialogue(true);
    scene.Open("Dider", "Third");
    scene.Tap(Button0);
    scene.Settle();
    EXPECT_FALSE(speaker->isCurrentDialogue());
}

// Drives one button directly, with a listener of its own, so the pause is measured apart from what
// the panel does with a reply.
TEST(DialogueWindowTest, OptionButtonsIgnoreTapsForAQuarterSecondAfterEachSet) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    Dialogs::OptionBehaviour& option = *scene.view->Options[0].Get();
    std::vector<std::int32_t> chosen;
    const auto stop = option.Subscribe([&](std::int32_t id) { chosen.push_back(id); });
    // Frames run after Set, and whether the click counts: 0 and 0.125 seconds are too early, 0.25
    // is just enough, so the limit itself is accepted.
    const std::pair<int, bool> frames[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& [count, takes] : frames) {
        SCOPED_TRACE(count);
        // Each round sets the button again, which restarts the pause; the rounds do not add up.
        option.Set(7, "Seven", true);
        scene.scene.Frames(count);
        // Drops ids from earlier rounds, so the comparison covers this click alone.
        chosen.clear();
        option.UiButton()->Button.Get()->Click();
        EXPECT_EQ(chosen, takes ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{});
    }
    // The listener captures a local vector by reference, and that vector is destroyed before the
    // scene, so the listener is detached first.
    stop();
}

// Requests wait in the holder until a redraw uses them up. Button 1 is asked for Red and then
// Orange and becomes Red; button 0 has a single request and becomes Orange.
TEST(DialogueWindowTest, OfTwoColourRequestsForAnOptionTheFirstIsAppliedAndTheRestGoBackToTheRegularStyle) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    auto& colorize = scene.Resolve<Dialogs::DialogueOptionColorizeHolder>();
    const auto type = [&](int button) { return scene.view->Options[button].Get()->UiButton()->Type(); };
    colorize.Colorize(1, EUiButtonType::Red);
    colorize.Colorize(1, EUiButtonType::Orange);
    colorize.Colorize(0, EUiButtonType::Orange);
    // Nothing is applied before the window redraws.
    scene.Frame();
    EXPECT_EQ(type(1), EUiButtonType::BlackOrange) << "the regular style of the dialogue's first redraw";
    // Setting the flag by hand stands for whatever makes the window redraw; a frame without it
    // leaves the requests waiting.
    scene.State().NeedRedraw = true;
    scene.Frame();
    EXPECT_EQ(type(0), EUiButtonType::Orange);
    EXPECT_EQ(type(1), EUiButtonType::Red);
    // Start shows only two replies, so this button is hidden, yet it is given the regular style as
    // well.
    EXPECT_EQ(type(2), EUiButtonType::BlackOrange);
    // The requests are gone once applied, including the second one for button 1, so it cannot turn
    // up at a later redraw.
    EXPECT_TRUE(colorize.Styles().empty());

    // The next redraw paints the regular style again.
    scene.State().NeedRedraw = true;
    scene.Frame();
    EXPECT_EQ(type(1), EUiButtonType::BlackOrange);
}

// The numbers in these requests are button positions: 1 reaches the second button, although the
// reply on it has id 2.
TEST(DialogueWindowTest, TheIconAndPointRequestsReachTheirButtons) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    scene.Resolve<Dialogs::DialogueOptionIconsHolder>().SetIcon(1, "Icon.Axe");
    auto& point = scene.Resolve<Dialogs::DialogueOptionPointHolder>();
    point.PointAt(1);
    scene.State().NeedRedraw = true;
    scene.Frame();
    const Platform::Ui::Image& icon = *scene.view->Options[1].Get()->UiButton()->_image.Get();
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    // Holds because the icon database returns the same sprite for the same name each time.
    EXPECT_EQ(icon.GetSprite(), scene.icons.Find("Icon.Axe"));
    EXPECT_FALSE(scene.view->Options[0].Get()->UiButton()->_image.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(scene.Element(Button1)->isPointAt());
    EXPECT_FALSE(scene.Element(Button0)->isPointAt());
    // The chosen option stays recorded after it is applied; only the need to refresh is cleared.
    EXPECT_EQ(point.SelectedOption(), 1);
    EXPECT_FALSE(point.NeedRefresh());

    // Hiding the window takes the pointer off again.
    scene.Opener().RootWindow();
    scene.Settle();
    scene.Open("Dider", "Start");
    EXPECT_FALSE(scene.Element(Button1)->isPointAt());
    // The recorded option must go back to -1 along with the flag on the element, or the reopened
    // dialogue could point at the old button again.
    EXPECT_EQ(point.SelectedOption(), -1);
}

// The buttons are numbered 0 to 3, so 6 and 4 lie past the end and -2 before the start. Each bad
// request is logged and dropped without throwing.
TEST(DialogueWindowTest, AStylingRequestForAnOptionWithoutAButtonIsSkippedWithALog) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    auto& colorize = scene.Resolve<Dialogs::DialogueOptionColorizeHolder>();
    colorize.Colorize(6, EUiButtonType::Red);
    // A valid request queued behind a bad one shows that skipping does not stop the rest.
    colorize.Colorize(0, EUiButtonType::Red);
    scene.Resolve<Dialogs::DialogueOptionIconsHolder>().SetIcon(-2, "Icon.Axe");
    scene.Resolve<Dialogs::DialogueOptionPointHolder>().PointAt(4);
    scene.State().NeedRedraw = true;
    scene.Frame();
    EXPECT_EQ(scene.view->Options[0].Get()->UiButton()->Type(), EUiButtonType::Red);
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "no option button 6 of 4"));
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "no option button -2 of 4"));
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "no option button 4 to point at"));
    // A pointer that found no button is not kept as the selection.
    EXPECT_EQ(scene.Resolve<Dialogs::DialogueOptionPointHolder>().SelectedOption(), -1);
}

// The fifth reply, E, gets no button; the first four keep their ids and still work, as the tap on
// D shows.
TEST(DialogueWindowTest, MoreOfferedRepliesThanButtonsDrawTheFirstFourWithAnErrorNamingTheNode) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Five");
    EXPECT_EQ(scene.Buttons(), (std::vector<Drawn>{{0, "A", true}, {1, "B", true}, {2, "C", true}, {3, "D", true}}));
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "Dider.Five offers more replies than the 4 buttons"));
    scene.Frame(2);
    scene.Tap("Root.Dialogue.Dialogue.UiButton3");
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Second node.");
}

// The prompt takes over the window for one redraw: message, replies and photo are hidden, and they
// return when accepting moves on to the next node.
TEST(DialogueWindowTest, TheNamePromptShowsForOneRedrawAndAcceptingTakesTheFirstReply) {
    DialogueWindowScene scene;
    // Only the default name gets a text. The other keys have none and so appear as themselves,
    // which is why the header is compared with its key.
    scene.texts.texts["Ui.Name.Default"] = "Stranger";
    scene.Open("Dider", "Skip");
    auto& prompt = scene.Resolve<Dialogs::DialogueEnterNamePanel>();
    auto& photo = scene.Resolve<Dialogs::DialoguePhotoPanel>();
    // What "ShowTextPrompt" asks for.
    prompt.Show("Ui.Name.Header", "Ui.Name.Sub", "Ui.Ok", "Ui.Blocked", "Ui.Name.Default");
    photo.HideAll();
    scene.Resolve<Dialogs::DialogueRepliesPanel>().HideAll();
    // Switched on by hand, so that the redraw has something to hide and the check below cannot
    // pass by chance.
    scene.view->Photo.Get()->Enabled(true);
    scene.State().NeedRedraw = true;
    scene.Frame();

    EXPECT_TRUE(prompt.IsShowNow());
    Dialogs::DialogueEnterNameBehaviour& behaviour = *scene.view->EnterName.Get();
    EXPECT_EQ(behaviour._header.Get()->Text(), "Ui.Name.Header");
    EXPECT_EQ(behaviour._placeholder.Get()->Text(), "Stranger");
    EXPECT_FALSE(scene.view->Message.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(scene.Buttons().empty());
    EXPECT_EQ(scene.FullScreen(), std::nullopt);
    EXPECT_FALSE(scene.view->Photo.Get()->Enabled());
    // Nothing has been typed yet, so the value is the localized default and not its key.
    EXPECT_EQ(prompt.GetValue(), "Stranger");
    // Focusing the prompt's input selects its element, losing focus clears it.
    DuderoEntity* field = scene.Element("Root.Dialogue.Dialogue.InputField");
    scene.input->OnSelect();
    EXPECT_TRUE(field->isSelected());
    scene.input->OnDeselect();
    EXPECT_FALSE(field->isSelected());

    scene.input->Text("Ann");
    EXPECT_EQ(prompt.GetValue(), "Ann");
    // Clicked with no frame in between, so the pause on the reply buttons does not hold for this
    // one. It takes Skip's first reply, which leads to Third.
    behaviour.Accept->Button->Click();
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Third node.");
    // Nobody hides the prompt explicitly; drawing the next node is what ends it.
    EXPECT_FALSE(prompt.IsShowNow());
    EXPECT_TRUE(scene.view->Message.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(scene.view->Photo.Get()->Enabled());
    EXPECT_EQ(scene.Buttons(), (std::vector<Drawn>{{-1, "Close", true}}));
}

// The check runs as the text changes, so the button and its label follow every edit without a
// frame being run.
TEST(DialogueWindowTest, ANameWithAProhibitedCharacterCannotBeAcceptedAndAnEmptyOneIsTheDefault) {
    DialogueWindowScene scene;
    // Replaces the whole table, including the Close text it starts with.
    scene.texts.texts = {{"Ui.Ok", "Accept"}, {"Ui.Blocked", "Not allowed"}, {"Ui.Default", "Stranger"}};
    scene.Open("Dider", "Skip");
    auto& prompt = scene.Resolve<Dialogs::DialogueEnterNamePanel>();
    prompt.Show("h", "s", "Ui.Ok", "Ui.Blocked", "Ui.Default");
    scene.State().NeedRedraw = true;
    scene.Frame();
    Ui::Styles::UiButtonBehaviour& accept = *scene.view->EnterName->Accept.Get();

    struct Case {
        const char* typed;
        bool acceptable;
        const char* value;
    };
    // A single prohibited character is enough to block the name, and a hyphen is allowed. The
    // value is returned as typed even when blocked; only an empty text is swapped for the default.
    const Case cases[] = {{"Ann", true, "Ann"},    {"An#n", false, "An#n"}, {"", true, "Stranger"},
                          {"a\\b", false, "a\\b"}, {"x!", false, "x!"},     {"Ann-Marie", true, "Ann-Marie"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        scene.input->Text(c.typed);
        EXPECT_EQ(accept.interactable(), c.acceptable);
        EXPECT_EQ(accept.LabelText(), c.acceptable ? "Accept" : "Not allowed");
        EXPECT_EQ(prompt.IsNameCorrect(), c.acceptable);
        EXPECT_EQ(prompt.GetValue(), c.value);
    }
    // The character is put last, after a valid letter, so a check that looked only at the start
    // would fail.
    for (char prohibited : Dialogs::DialogueEnterNameBehaviour::ProhibitedChars)
        EXPECT_FALSE(Dialogs::DialogueEnterNameBehaviour::IsNameCorrect(std::string("a") + prohibited)) << prohibited;
    // Pins the size of the set, because the loop above would still pass if a character were
    // removed from it.
    EXPECT_EQ(Dialogs::DialogueEnterNameBehaviour::ProhibitedChars.size(), 18u);

    // Focus empties the default name, losing it with nothing typed brings it back.
    scene.input->Text("Stranger");
    // Selecting clears the field only as a convenience for typing over the default; the default
    // itself is remembered and restored below.
    scene.input->OnSelect();
    EXPECT_EQ(scene.input->Text(), "");
    scene.input->OnDeselect();
    EXPECT_EQ(scene.input->Text(), "Stranger");
}

TEST(DialogueWindowTest, ThePromptsCloseButtonClosesTheDialogue) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Skip");
    auto& prompt = scene.Resolve<Dialogs::DialogueEnterNamePanel>();
    prompt.Show("h", "s", "l", "b", "d");
    // Show has no argument for the close button, so it is asked for separately, before the redraw
    // that draws the prompt.
    prompt.VisibleCloseButton(true);
    scene.State().NeedRedraw = true;
    scene.Frame();
    scene.view->EnterName->Close->Button->Click();
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");
}

// Skipping makes two steps in one click: it goes to the stored node Skip, then takes its first
// reply to Third. Skip is counted as visited although its text is never the one left showing.
TEST(DialogueWindowTest, TheSkipButtonJumpsToItsNodeAndTakesThatNodesFirstReply) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Start");
    Platform::Ui::Button& skip = *scene.view->SkipButton.Get();
    scene.Bus().Fire(Dialogs::SetActiveSkipSignal{false});
    // The button follows the signal at once, with no frame needed.
    EXPECT_FALSE(skip.Owner().ActiveSelf());
    scene.Bus().Fire(Dialogs::SetActiveSkipSignal{true});
    EXPECT_TRUE(skip.Owner().ActiveSelf());
    scene.Bus().Fire(Dialogs::SetSkipDialogueSignal{"Dider", "Second"});
    // A later signal replaces the earlier jump.
    scene.Bus().Fire(Dialogs::SetSkipDialogueSignal{"Dider", "Skip"});

    skip.Click();
    scene.Frame();
    EXPECT_EQ(scene.Shown(), "Third node.");
    EXPECT_EQ(scene.world.knowledge.Visited("Skip"), 1);
    // The replaced jump must leave no trace, not even a visit.
    EXPECT_EQ(scene.world.knowledge.Visited("Second"), 0);
}

// The failure has to close the window and also complete the message, just as an ordinary ending
// would.
TEST(DialogueWindowTest, AScriptTheDatabaseLacksClosesTheWindowAtTheNextTickAndCompletesItsMessage) {
    DialogueWindowScene scene;
    DeferredMessageEntity* message = nullptr;
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Create(
        scene.deferred, Ecs::DeferredMessage::EDeferredMessageType::Dialogue, message, false));
    message->AddDialogueData("Nobody", "Start");
    scene.Open(message);
    // No frames are run here because those within Open already cover the tick that closes the
    // window.
    EXPECT_EQ(scene.Top(), "Main");
    EXPECT_TRUE(message->isComplete());
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "[TalmisDialogue]"));
    EXPECT_FALSE(scene.Panel().InUse());
}

// The reply leads to Fails, whose only line adds to a variable the script never sets. The error is
// logged and ends the dialogue instead of reaching the test.
TEST(DialogueWindowTest, AReplyThatFailsToContinueClosesTheWindow) {
    DialogueWindowScene scene;
    scene.Open("Dider", "Broken");
    scene.TapFullScreen();
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");
    EXPECT_TRUE(DialogueFixture::Logged(scene.scene.capture, "[TalmisDialogue]"));
    // The window opens again as usual afterwards.
    scene.Open("Dider", "Third");
    EXPECT_EQ(scene.Top(), "Dialogue");
    EXPECT_EQ(scene.Shown(), "Third node.");
}

// A name is written to its label as soon as it is set, while a photo only asks for a redraw and
// appears a frame later.
TEST(DialogueWindowTest, MeetShowsTheNameThePlayerKnowsAndPhotoTheLargePhoto) {
    DialogueWindowScene scene;
    scene.texts.texts = {{"Npc.Trader.Name", "Trader"}, {"Unknown", "Someone"}};
    scene.Open("Dider", "Start");
    auto& presenter = scene.Resolve<Dialogs::DialoguePhotoPresenter>();
    presenter.Meet.Value("Npc.Trader");
    EXPECT_EQ(scene.view->Name.Get()->Text(), "Someone");
    scene.world.knowledge.Acknowledge("Npc.Trader", "Npc.Trader.Name");
    // The same value is set again on purpose: setting it refreshes the label even though the id is
    // unchanged, and now the name is known.
    presenter.Meet.Value("Npc.Trader");
    EXPECT_EQ(scene.view->Name.Get()->Text(), "Trader");
    EXPECT_TRUE(scene.view->NameIcon.Get()->Enabled());

    const auto sprite = scene.icons.Find("Photo.Trader");
    // Switched on by hand to show that drawing the large photo turns the small one off.
    scene.view->SmallPhoto.Get()->Enabled(true);
    presenter.Photo.Value(sprite);
    EXPECT_TRUE(scene.State().NeedRedraw);
    scene.Frame();
    EXPECT_EQ(scene.view->Photo.Get()->GetSprite(), sprite);
    EXPECT_TRUE(scene.view->Photo.Get()->Enabled());
    EXPECT_FALSE(scene.view->SmallPhoto.Get()->Enabled());
}

// Each constructor fills one of the two optionals and leaves the other empty, so a receiver can
// tell from them which kind it was given.
TEST(DialogueWindowTest, SignalsMadeFromAQuestOrAnItemListCarryOnlyTheirOwnKind) {
    const Dialogs::ItemsSignal quest(Ecs::Quests::QuestId("Q1"), "Ui.Rewards", false, Ui::Styles::ETextType::White);
    EXPECT_TRUE(quest.Quest.has_value());
    EXPECT_FALSE(quest.Items.has_value());
    const Dialogs::ItemsSignal items(std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Wood"), 3}}, "",
                                     true, Ui::Styles::ETextType::White);
    EXPECT_FALSE(items.Quest.has_value());
    // Stops the test if the list is absent, because the next line reads its first entry.
    ASSERT_TRUE(items.Items.has_value());
    EXPECT_EQ(items.Items->front().Quantity, 3);
    EXPECT_TRUE(items.ShowInventoryCount);
}

// The other arguments come from a working scene, so the null style table is the only thing that
// can make registration throw. The failure comes at registration, before a window is opened.
TEST(DialogueWindowTest, ThePanelIsNotRegisteredWithoutAStyleTable) {
    DialogueWindowScene scene;
    EXPECT_THROW(Dialogs::RegisterDialoguePanel(scene.scene.engine.assets, scene.scene.tweens, scene.scene.scheduler,
                                                scene.scene.engine.loop, nullptr),
                 Platform::Exception);
}

} // namespace
