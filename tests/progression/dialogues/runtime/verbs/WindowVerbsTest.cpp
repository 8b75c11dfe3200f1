// The verbs over the dialogue window: the colour table, the reply buttons' requests, the skip
// signals, the text prompt and its results, the photo, and the windows scripts open.

#include "VerbFixture.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "ui/events/ArenaWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the argument the dialogue window is opened with.
class ScriptAndNodeWindow final : public Tarvesk::Windows::StandInWindow<>,
                                  public Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>> {
public:
    ScriptAndNodeWindow() : StandInWindow("Dialogue") {}
    void Open(const std::pair<std::string, std::string>& scriptAndNode) override { opened = scriptAndNode; }
    // Stays empty until Open is called, so a window that was never handed its argument differs
    // from one that got two empty texts.
    std::optional<std::pair<std::string, std::string>> opened;
};

using Dialogs::ColorizeTalmisFunctions;
using Ui::Styles::EUiButtonType;
using VerbTests::Value;
using VerbTests::Values;

// GoogleTest builds a new fixture for each TEST_F, so every test starts with empty records and
// panels that no verb has touched.
class WindowVerbsTest : public ::testing::Test {
protected:
    // Puts an empty set of character names into the shared context before a verb runs; the player
    // and dog names are later written to and read from that context.
    WindowVerbsTest() { c.shared.SetCharacterNames({}); }

    // Has to stay above verbs, whose initialiser takes it by reference; members are also destroyed
    // in reverse, so the verbs go first.
    VerbTests::Collaborators c;
    VerbTests::Verbs verbs{c};
};

// Needs no fixture, since StyleOf is static and depends on the colour text alone.
TEST(ColourTableTest, ExactNamesGiveTheirStylesAndAnythingElseTheDefault) {
    // The first six rows are the known names, two of which share BlackGray. The others are near
    // misses: a different case, another spelling, an empty text, a leading space. They show that
    // the match is exact, with no trimming or case folding, and that a miss gives the same style
    // as "default".
    const std::pair<const char*, EUiButtonType> table[] = {
        {"orange", EUiButtonType::Orange},
        {"default", EUiButtonType::BlackOrange},
        {"black", EUiButtonType::BlackGray},
        {"inactive", EUiButtonType::BlackGray},
        {"red", EUiButtonType::Red},
        {"gray", EUiButtonType::SolidGray},
        {"Orange", EUiButtonType::BlackOrange},
        {"RED", EUiButtonType::BlackOrange},
        {"grey", EUiButtonType::BlackOrange},
        {"", EUiButtonType::BlackOrange},
        {" red", EUiButtonType::BlackOrange},
        {"null", EUiButtonType::BlackOrange},
        {"transparent", EUiButtonType::BlackOrange},
    };
    // The colour is added to the failure message because the loop would otherwise not tell which
    // row failed.
    for (const auto& [colour, style] : table) EXPECT_EQ(ColorizeTalmisFunctions::StyleOf(colour), style) << colour;
}

TEST_F(WindowVerbsTest, ColorizeRecordsTheStyleOfTheTruncatedOptionAndTheFirstRequestWins) {
    // The option number 1.8 is cut to 1, not rounded to 2, so this call and the next one aim at
    // the same option.
    EXPECT_EQ(verbs.colorize.Execute({Value(1.8), Value("red")}).Type(), Value::EType::Null);
    // Option 1 already has Red, so this request changes nothing; Gray must not appear in the
    // expected map.
    verbs.colorize.Execute({Value(1), Value("gray")});
    verbs.colorize.Execute({Value(2), Value()}); // a null colour reads as "null"
    const std::map<std::int32_t, EUiButtonType> expected{{1, EUiButtonType::Red}, {2, EUiButtonType::BlackOrange}};
    EXPECT_EQ(c.colorize.Styles(), expected);
}

TEST_F(WindowVerbsTest, ColorizeIfElseTakesTheColourOfTheCondition) {
    // The values are the option, the condition, the colour for true and the colour for false. The
    // first call therefore gives option 0 orange, and the second gives option 1 red.
    verbs.colorizeIfElse.Execute({Value(0), Value(true), Value("orange"), Value("red")});
    verbs.colorizeIfElse.Execute({Value(1), Value(false), Value("orange"), Value("red")});
    // With a true condition the fourth colour is never read.
    verbs.colorizeIfElse.Execute({Value(2), Value(true), Value("gray")});
    const std::map<std::int32_t, EUiButtonType> expected{
        {0, EUiButtonType::Orange}, {1, EUiButtonType::Red}, {2, EUiButtonType::SolidGray}};
    EXPECT_EQ(c.colorize.Styles(), expected);
    // A text is not accepted as a condition, not even "yes". Both colours are valid and equal, so
    // the condition is the only value left to cause the exception.
    EXPECT_THROW(verbs.colorizeIfElse.Execute({Value(3), Value("yes"), Value("red"), Value("red")}),
                 Platform::Exception);
}

TEST_F(WindowVerbsTest, IconWithAThirdValueBehavesAsWithTwo) {
    EXPECT_EQ(verbs.icon.Execute({Value(0), Value("UiIcons.Gold")}).Type(), Value::EType::Null);
    // The surplus 5 must neither raise nor alter the entry, so option 1 gets its icon just as
    // option 0 did.
    verbs.icon.Execute({Value(1), Value("UiIcons.Wood"), Value(5)});
    const std::map<std::int32_t, std::string> expected{{0, "UiIcons.Gold"}, {1, "UiIcons.Wood"}};
    EXPECT_EQ(c.icons.Icons(), expected);
}

TEST_F(WindowVerbsTest, PointAtSetsTheTargetOptionAndMinusOneNone) {
    // A later target replaces the earlier one, unlike the colours, where the first request for an
    // option stays.
    verbs.pointAt.Execute({Value(2)});
    EXPECT_EQ(c.point.TargetOption(), 2);
    verbs.pointAt.Execute({Value(-1)});
    EXPECT_EQ(c.point.TargetOption(), -1);
}

TEST_F(WindowVerbsTest, TheSkipVerbsDeclareTheirSignalsAndFireThem) {
    // Nothing in the test declares these signals. They are already known to the bus because the
    // fixture has built the verbs over it.
    EXPECT_TRUE(c.bus.IsDeclared<Dialogs::SetSkipDialogueSignal>());
    EXPECT_TRUE(c.bus.IsDeclared<Dialogs::SetActiveSkipSignal>());
    // Nobody listens on a scene without a dialogue window; firing still does no harm.
    EXPECT_NO_THROW(verbs.setSkip.Execute({Value("Dider"), Value("Q0_Dialog2")}));

    // The listeners are added only after the first firing, so that one is not collected; skips
    // ends with one entry although setSkip ran twice.
    std::vector<std::pair<std::string, std::string>> skips;
    std::vector<bool> actives;
    // The listeners write into local vectors, so signals may be fired only while the test body is
    // running.
    c.bus.Subscribe<Dialogs::SetSkipDialogueSignal>(
        [&](const Dialogs::SetSkipDialogueSignal& s) { skips.emplace_back(s.Dialogue, s.Node); });
    c.bus.Subscribe<Dialogs::SetActiveSkipSignal>(
        [&](const Dialogs::SetActiveSkipSignal& s) { actives.push_back(s.IsActive); });

    // The third value is surplus and is not read: the signal carries just the dialogue and the
    // node.
    EXPECT_EQ(verbs.setSkip.Execute({Value("Dider"), Value("Q0_Dialog2"), Value("surplus")}).Type(),
              Value::EType::Null);
    // Unlike setSkip, which gives null, this verb gives a Bool, so its result is kept for the
    // checks below.
    const Value shown = verbs.setActiveSkip.Execute({Value(true)});
    verbs.setActiveSkip.Execute({Value(false)});
    EXPECT_EQ(skips, (std::vector<std::pair<std::string, std::string>>{{"Dider", "Q0_Dialog2"}}));
    EXPECT_EQ(actives, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown.Type(), Value::EType::Bool);
    EXPECT_TRUE(shown.AsBool());
}

TEST_F(WindowVerbsTest, ShowTextPromptShowsTheFiveLocalizedTextsAndHidesPhotoAndReplies) {
    // Only two of the five keys have rows. The other three must come back as their own keys, which
    // shows that each text is looked up separately and lands in its own slot.
    c.localization.texts = {{"Ui.Name.Header", "Your name"}, {"Ui.Name.Default", "Stranger"}};
    const Value result = verbs.showTextPrompt.Execute(
        {Value("Ui.Name.Header"), Value("Ui.Name.Sub"), Value("Ui.Ok"), Value("Ui.Blocked"), Value("Ui.Name.Default")});
    EXPECT_EQ(result.Type(), Value::EType::Null);
    // The fixture has no dialogue window, so the test reads the requests pending on the panels.
    // One call must leave all three: show the prompt, hide the photo, hide the replies.
    EXPECT_TRUE(c.prompt.IsShowPending());
    EXPECT_EQ(c.prompt.Header(), "Your name");
    EXPECT_EQ(c.prompt.Subheader(), "Ui.Name.Sub");
    EXPECT_EQ(c.prompt.Label(), "Ui.Ok");
    EXPECT_EQ(c.prompt.LabelBlocked(), "Ui.Blocked");
    EXPECT_EQ(c.prompt.DefaultValue(), "Stranger");
    EXPECT_TRUE(c.photo.IsHidePending());
    EXPECT_TRUE(c.replies.IsHidePending());
}

TEST_F(WindowVerbsTest, ShowTextPromptWithAnyOtherCountRaisesBeforeAnythingIsShown) {
    // Covers no values at all and the counts just below and just above the required five.
    for (std::size_t count : {0u, 4u, 6u}) {
        try {
            // Round brackets pick the vector constructor that makes count copies of the value.
            verbs.showTextPrompt.Execute(Values(count, Value("Ui.Key")));
            // Reached only when nothing was thrown; it marks the test as failed but lets the
            // remaining counts run. The try block is used in place of EXPECT_THROW so that the
            // message can be compared too.
            ADD_FAILURE() << count << " arguments were taken";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Need 5 strings arguments (localization keys).");
        }
    }
    // Checked after all three failed calls: the count has to be tested before a panel is touched,
    // or one of these flags would be set.
    EXPECT_FALSE(c.prompt.IsShowPending());
    EXPECT_FALSE(c.photo.IsHidePending());
    EXPECT_FALSE(c.replies.IsHidePending());
}

TEST_F(WindowVerbsTest, GetTextPromptResultGivesTheTypedTextOrTheDefaultAndTakesNoArguments) {
    c.localization.texts = {{"Ui.Name.Default", "Stranger"}};
    verbs.showTextPrompt.Execute({Value("h"), Value("s"), Value("l"), Value("b"), Value("Ui.Name.Default")});
    // Nothing has been typed yet, so the result is the localized default "Stranger", not the key
    // "Ui.Name.Default".
    EXPECT_EQ(verbs.getTextPromptResult.Execute({}).AsString(), "Stranger");
    // Typed text takes the place of the default from here on.
    c.prompt.Input("Ann");
    const Value typed = verbs.getTextPromptResult.Execute({});
    EXPECT_EQ(typed.Type(), Value::EType::String);
    EXPECT_EQ(typed.AsString(), "Ann");
    try {
        verbs.getTextPromptResult.Execute({Value("x")});
        ADD_FAILURE() << "an argument was taken";
    } catch (const Platform::Exception& error) {
        // The message is compared letter for letter, so rewording it in the verb breaks this test.
        EXPECT_STREQ(error.what(), "To much of arguments");
    }
}

TEST_F(WindowVerbsTest, EnterNameVisibleCloseButtonShowsOrHidesTheCloseButton) {
    // Hides first and shows afterwards, so the last check cannot pass merely because the button
    // started out visible.
    EXPECT_EQ(verbs.enterNameVisibleCloseButton.Execute({Value(false)}).Type(), Value::EType::Null);
    EXPECT_FALSE(c.prompt.IsCloseButtonVisible());
    verbs.enterNameVisibleCloseButton.Execute({Value(true)});
    EXPECT_TRUE(c.prompt.IsCloseButtonVisible());
}

TEST_F(WindowVerbsTest, ThePromptResultBecomesThePlayersOrTheDogsName) {
    namespace X = Ecs::Shared::SharedContextExtensions;
    c.prompt.Input("Ann");
    // The argument is not used, since the name comes from the prompt; dogName below runs with
    // none. The result is an empty string, not null as with many of the other verbs.
    const Value result = verbs.playerName.Execute({Value("ignored")});
    EXPECT_EQ(result.Type(), Value::EType::String);
    EXPECT_EQ(result.AsString(), "");
    // Replaces the text in the prompt. The player must still be "Ann" afterwards, which shows that
    // the name was stored when the verb ran and is not read from the prompt later.
    c.prompt.Input("Rex");
    verbs.dogName.Execute({});
    EXPECT_EQ(X::GetCharacterName(c.shared, "Player"), std::optional<std::string>("Ann"));
    EXPECT_EQ(X::GetCharacterName(c.shared, "Dog"), std::optional<std::string>("Rex"));
}

TEST_F(WindowVerbsTest, PhotoAndMeetSetThePresenter) {
    auto sprite = std::make_shared<const Platform::Ui::Sprite>("Photo.Trader", 64.0f, 64.0f);
    c.iconDatabase.sprites["Photo.Trader"] = sprite;
    std::vector<std::string> met;
    // Subscribed with false, the listener hears nothing about the value already held, so met
    // contains only what the verb sets.
    c.presenter.Meet.Subscribe(
        Dudero::MutableProperty<std::string>::Listener::Of(this, [&](const std::string& id) { met.push_back(id); }),
        false);

    EXPECT_EQ(verbs.photo.Execute({Value("Photo.Trader")}).Type(), Value::EType::Null);
    // Compares pointers: the presenter must hold the very sprite from the icon table, not an equal
    // copy.
    EXPECT_EQ(c.presenter.Photo.Value(), sprite);
    // An unknown name clears the photo shown before instead of leaving it in place.
    verbs.photo.Execute({Value("Photo.Unknown")});
    EXPECT_EQ(c.presenter.Photo.Value(), nullptr);

    EXPECT_EQ(verbs.meet.Execute({Value("Npc.Trader")}).Type(), Value::EType::Null);
    EXPECT_EQ(c.presenter.Meet.Value(), "Npc.Trader");
    EXPECT_EQ(met, (std::vector<std::string>{"Npc.Trader"}));
}

TEST_F(WindowVerbsTest, AcknowledgedNamesTheCharacterOnlyWithANameAndAlwaysMeetsIt) {
    std::vector<std::string> met;
    c.presenter.Meet.Subscribe(
        Dudero::MutableProperty<std::string>::Listener::Of(this, [&](const std::string& id) { met.push_back(id); }),
        false);
    EXPECT_EQ(verbs.acknowledged.Execute({Value("Npc.Eva")}).Type(), Value::EType::Null);
    // A single value meets the character but gives it no name, so the knowledge database answers
    // with its text for a character it cannot name.
    EXPECT_EQ(c.knowledge.GetName("Npc.Eva"), "Unknown");
    verbs.acknowledged.Execute({Value("Npc.Eva"), Value("Names.Eva")});
    EXPECT_EQ(c.knowledge.GetName("Npc.Eva"), "Names.Eva");
    // A later name replaces the first; surplus values are not read.
    verbs.acknowledged.Execute({Value("Npc.Eva"), Value("Names.Doctor"), Value(3)});
    EXPECT_EQ(c.knowledge.GetName("Npc.Eva"), "Names.Doctor");
    // Three calls give three entries although the id is the same each time, so setting the
    // property to an equal value must still notify its listeners.
    EXPECT_EQ(met, (std::vector<std::string>{"Npc.Eva", "Npc.Eva", "Npc.Eva"}));
}

TEST_F(WindowVerbsTest, VisitedIsTrueOnceTheNodeWasShown) {
    const Value never = verbs.visited.Execute({Value("Dider.Q0")});
    EXPECT_EQ(never.Type(), Value::EType::Bool);
    EXPECT_FALSE(never.AsBool());
    c.knowledge.Visit("Dider.Q0");
    EXPECT_TRUE(verbs.visited.Execute({Value("Dider.Q0")}).AsBool());
    // A second visit must not switch the answer back, and a visit to Q0 says nothing about Q1.
    c.knowledge.Visit("Dider.Q0");
    EXPECT_TRUE(verbs.visited.Execute({Value("Dider.Q0")}).AsBool());
    EXPECT_FALSE(verbs.visited.Execute({Value("Dider.Q1")}).AsBool());
}

TEST_F(WindowVerbsTest, OpenDialogueOpensTheDialogueWindowWithScopeAndNode) {
    const Value result = verbs.openDialogue.Execute({Value("Dider"), Value("Q0_Dialog2")});
    EXPECT_EQ(result.Type(), Value::EType::Bool);
    EXPECT_TRUE(result.AsBool());
    // ASSERT stops the test here, because the next line reads the first record and would go past
    // the end of an empty list.
    ASSERT_EQ(c.opener.calls.size(), 1u);
    const auto& call = c.opener.calls[0];
    EXPECT_TRUE(call.type.Is<Dialogs::DialogueWindow>());
    EXPECT_EQ(call.openType, Tarvesk::Windows::EOpenWindowType::Default);
    // Also an ASSERT, as the argument is dereferenced below.
    ASSERT_NE(call.argument, nullptr);
    ScriptAndNodeWindow window;
    // Handing the argument to a window that takes a pair of strings proves that the type fits as
    // well as the contents: scope first, node second.
    call.argument->HandTo(window);
    EXPECT_EQ(window.opened, (std::optional<std::pair<std::string, std::string>>({"Dider", "Q0_Dialog2"})));
}

TEST_F(WindowVerbsTest, OpenDialogueWithAnyOtherCountRaisesAndOpensNothing) {
    // The number of values given is part of each message, so every row needs its own text.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "[OpenDialogue] can't parse with 0, need 2 (scope, node) arguments"},
        {1, "[OpenDialogue] can't parse with 1, need 2 (scope, node) arguments"},
        {3, "[OpenDialogue] can't parse with 3, need 2 (scope, node) arguments"},
    };
    for (const auto& [count, message] : cases) {
        try {
            verbs.openDialogue.Execute(Values(count, Value("Dider")));
            ADD_FAILURE() << count << " arguments were taken";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // Checked once after all the cases, so a window opened by any of them would be noticed.
    EXPECT_TRUE(c.opener.calls.empty());
}

TEST_F(WindowVerbsTest, OpenArenaWindowReplacesTheCurrentWindow) {
    EXPECT_EQ(verbs.openArenaWindow.Execute({Value("ignored")}).Type(), Value::EType::Null);
    ASSERT_EQ(c.opener.calls.size(), 1u);
    EXPECT_TRUE(c.opener.calls[0].type.Is<Ui::Arena::ArenaWindow>());
    // No argument means that the overload without one was used, so the value passed to the verb
    // went nowhere.
    EXPECT_EQ(c.opener.calls[0].argument, nullptr);
    // The arena takes the place of the current window, whereas openDialogue uses the Default type.
    EXPECT_EQ(c.opener.calls[0].openType, Tarvesk::Windows::EOpenWindowType::RemoveCurrent);
    // Checks the name on a window built here; the opener only recorded a type and created no
    // window.
    EXPECT_EQ(Ui::Arena::ArenaWindow().Name(), "Arena");
}

} // namespace
