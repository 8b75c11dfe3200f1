// The general verbs: their script names, the dialogue variables, random numbers, the log, texts,
// analytics and the verb that is not made.

#include "VerbFixture.h"

#include "progression/dialogues/language/talmis/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::ELogLevel;
using VerbTests::Value;
using VerbTests::Values;

class GeneralVerbsTest : public ::testing::Test {
protected:
    // Must stay above the verbs, which are built from it: members are initialized in the order
    // they are declared. GoogleTest makes a new fixture for each test, so recorded calls and
    // stored values do not carry over.
    VerbTests::Collaborators c;
    VerbTests::Verbs verbs{c};
};

TEST_F(GeneralVerbsTest, EveryVerbAnswersToItsScriptName) {
    struct Row {
        Orvantis::Languages::Talmis::ITalmisFunction& verb;
        const char* name;
    };
    // These names are what scripts write to call a verb, so changing one breaks the scripts that
    // use it. They often differ from the member's name: playerName answers to
    // "SetPromptResultAsPlayerName".
    const Row rows[] = {
        {verbs.newScope, "NewScope"},
        {verbs.hasVariable, "HasVariable"},
        {verbs.random, "Random"},
        {verbs.randomRange, "RandomRange"},
        {verbs.binaryOr, "BinaryOr"},
        {verbs.log, "Log"},
        {verbs.localize, "Localize"},
        {verbs.analytics, "Analytics"},
        {verbs.colorize, "Colorize"},
        {verbs.colorizeIfElse, "ColorizeIfElse"},
        {verbs.icon, "Icon"},
        {verbs.pointAt, "PointAt"},
        {verbs.setSkip, "SetSkip"},
        {verbs.setActiveSkip, "SetActiveSkip"},
        {verbs.showTextPrompt, "ShowTextPrompt"},
        {verbs.getTextPromptResult, "GetTextPromptResult"},
        {verbs.enterNameVisibleCloseButton, "EnterNameVisibleCloseButton"},
        {verbs.playerName, "SetPromptResultAsPlayerName"},
        {verbs.dogName, "SetPromptResultAsDogName"},
        {verbs.photo, "Photo"},
        {verbs.meet, "Meet"},
        {verbs.acknowledged, "Acknowledged"},
        {verbs.visited, "Visited"},
        {verbs.openDialogue, "OpenDialogue"},
        {verbs.openArenaWindow, "OpenArenaWindow"},
        {verbs.startAuto, "StartAuto"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.verb.Name(), row.name);
}

TEST_F(GeneralVerbsTest, NewScopeAddsTheScopeAndGivesNull) {
    // The second argument is surplus: it is neither an error nor part of the recorded call.
    const Value result = verbs.newScope.Execute({Value("Dider"), Value("ignored")});
    EXPECT_EQ(result.Type(), Value::EType::Null);
    EXPECT_EQ(c.variables.calls, (std::vector<std::string>{"AddScope Dider"}));
}

TEST_F(GeneralVerbsTest, HasVariableTakesOneNameOrTheFirstTwoAsScopeAndName) {
    c.variables.known = {"gold", "Dider.met"};
    struct Case {
        Values values;
        const char* call;
        bool has;
    };
    // Two names are joined with a dot, and a third is dropped. "Dider" with "gold" asks for
    // "Dider.gold" and gets false although a plain "gold" is known, so there is no falling back to
    // the unscoped name.
    const Case cases[] = {
        {{Value("gold")}, "Has gold", true},
        {{Value("silver")}, "Has silver", false},
        {{Value("Dider"), Value("met")}, "Has Dider.met", true},
        {{Value("Dider"), Value("met"), Value("surplus")}, "Has Dider.met", true},
        {{Value("Dider"), Value("gold")}, "Has Dider.gold", false},
    };
    for (const Case& k : cases) {
        // Cleared for each case, so the comparison below also proves that the verb asks exactly
        // once.
        c.variables.calls.clear();
        const Value result = verbs.hasVariable.Execute(k.values);
        EXPECT_EQ(c.variables.calls, (std::vector<std::string>{k.call}));
        EXPECT_EQ(result.Type(), Value::EType::Bool);
        EXPECT_EQ(result.AsBool(), k.has) << k.call;
    }
}

TEST_F(GeneralVerbsTest, RandomGivesTheSourcesNumberAndIgnoresArguments) {
    // Both numbers are exact in float and in double, so they can be compared for equality after
    // the conversion. The 1.0 passes through as it is, not held below one.
    c.random.PushFloat(0.25f);
    c.random.PushFloat(1.0f);
    EXPECT_EQ(verbs.random.Execute({}).AsNumber(), 0.25);
    EXPECT_EQ(verbs.random.Execute({Value("x"), Value(3)}).AsNumber(), 1.0);
}

TEST_F(GeneralVerbsTest, RandomRangeDrawsBetweenTheTruncatedBoundsAndGivesMinWithoutARange) {
    struct Case {
        double min;
        double max;
        // Left empty when the range holds no choice: 4 to 4 gives 4, and the reversed 7 to 2 gives
        // 7, in both cases the minimum without a draw.
        std::optional<int> drawn; // what the source gives, when it is asked
        double result;
    };
    const Case cases[] = {
        {1, 5, 3, 3},    {1.9, 5.9, 4, 4}, // bounds 1 and 5
        {-3, 0, -3, -3}, {4, 4, std::nullopt, 4}, {7, 2, std::nullopt, 7},
    };
    for (const Case& k : cases) {
        // The source's call count runs on over all the cases, so only the difference made by this
        // call is compared.
        const int before = c.random.IntCalls();
        if (k.drawn) c.random.PushInt(*k.drawn);
        const Value result = verbs.randomRange.Execute({Value(k.min), Value(k.max)});
        EXPECT_EQ(result.Type(), Value::EType::Number);
        EXPECT_EQ(result.AsNumber(), k.result) << k.min << " " << k.max;
        EXPECT_EQ(c.random.IntCalls() - before, k.drawn ? 1 : 0) << k.min << " " << k.max;
    }
}

TEST_F(GeneralVerbsTest, BinaryOrJoinsTheBitsOfTwoIntegers) {
    struct Case {
        double a;
        double b;
        double result;
    };
    // 5 and 2 share no bits and give 7, while 6 and 3 share one and give 7 as well, where a sum
    // would give 9. With -1 every bit is already set. 4.7 and 1.2 are truncated to 4 and 1 first,
    // giving 5.
    const Case cases[] = {{5, 2, 7},   {6, 3, 7},     {0, 0, 0},
                          {-1, 4, -1}, {4.7, 1.2, 5}, {-2147483648.0, 1, -2147483647.0}};
    for (const Case& k : cases) {
        EXPECT_EQ(verbs.binaryOr.Execute({Value(k.a), Value(k.b)}).AsNumber(), k.result) << k.a << " | " << k.b;
    }
    EXPECT_THROW(verbs.binaryOr.Execute({Value("5"), Value(1)}), Platform::Exception);
}

TEST_F(GeneralVerbsTest, LogWritesEachArgumentAfterOneSpace) {
    struct Case {
        Values values;
        std::string text;
    };
    // The space goes before each argument and not between them, so a single argument has one too
    // and no arguments leave the text empty. A null is written as "null", while the spelling of
    // true is taken from the value itself.
    const Case cases[] = {
        {{}, ""},
        {{Value("a")}, " a"},
        {{Value("a"), Value(2)}, " a 2"},
        {{Value(), Value(true)}, " null " + Value(true).AsString()},
    };
    for (const Case& k : cases) {
        Platform::LogCapture capture;
        EXPECT_EQ(verbs.log.Execute(k.values).Type(), Value::EType::Null);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Log);
        const std::string& line = capture.Lines()[0].text;
        // The tag, then the built text as one argument.
        const std::string expected = "[LogTalmisFunction] " + k.text;
        EXPECT_EQ(line.substr(0, expected.size()), expected) << line;
        // After the expected text only line breaks may follow, or nothing. Anything else, such as
        // an extra argument, is found here and fails the case.
        EXPECT_EQ(line.find_first_not_of("\n", expected.size()), std::string::npos) << line;
    }
}

// Throws from both look-ups, so the verb fails the same way whichever of them it uses.
class ThrowingLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view) const override {
        throw Platform::Exception("broken table");
    }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view) const override {
        throw Platform::Exception("broken table");
    }
};

TEST_F(GeneralVerbsTest, LocalizeGivesTheTextOrFallsBackToTheKey) {
    c.localization.texts = {{"Ui.Hello", "Hello"}};
    EXPECT_EQ(verbs.localize.Execute({Value("Ui.Hello")}).AsString(), "Hello");
    EXPECT_EQ(verbs.localize.Execute({Value("Ui.Missing")}).AsString(), "Ui.Missing");

    // A missing key is the look-up's own answer; a table that fails is a fault the verb does not hide.
    ThrowingLocalization broken;
    // Built by hand because the fixture's verb is tied to the working localization. Turning the
    // exception into the key would make a broken table look like a missing text.
    Dialogs::LocalizationTalmisFunction localize({broken});
    EXPECT_THROW((void)localize.Execute({Value("Ui.Hello")}), Platform::Exception);
}

TEST_F(GeneralVerbsTest, AnalyticsSendsOneEventStepByStep) {
    // The events named "" and "Scene" are sent as "Scene" followed by this stored name, hence
    // "SceneBase".
    c.analytics.stored["SceneName"] = "Base";
    struct Case {
        const char* label;
        Values values;
        std::vector<std::string> calls;
    };
    // Sub-events, names and values are split at commas, and names and values are paired by
    // position. An empty text counts as one empty piece, and empty pieces are kept: "x," with ",2"
    // pairs x with nothing and an empty name with 2. Dropping them would shift the later pairs.
    const Case cases[] = {
        {"Plain",
         {Value("Quest"), Value("Start,Q1"), Value("level,gold"), Value("3,10")},
         {"Create Quest", "SubEvent Start", "SubEvent Q1", "SetParameter level=3", "SetParameter gold=10", "Flush"}},
        {"EmptyEventIsTheScene",
         {Value(""), Value("Enter"), Value("a"), Value("1")},
         {"Create SceneBase", "SubEvent Enter", "SetParameter a=1", "Flush"}},
        {"SceneIsTheScene",
         {Value("Scene"), Value("Enter"), Value("a"), Value("1")},
         {"Create SceneBase", "SubEvent Enter", "SetParameter a=1", "Flush"}},
        {"EmptyTextsAreOneEmptyPiece",
         {Value("Quest"), Value(""), Value(""), Value("")},
         {"Create Quest", "SubEvent ", "SetParameter =", "Flush"}},
        {"EmptyPiecesAreKept",
         {Value("Quest"), Value("a,,b"), Value("x,"), Value(",2")},
         {"Create Quest", "SubEvent a", "SubEvent ", "SubEvent b", "SetParameter x=", "SetParameter =2", "Flush"}},
    };
    for (const Case& k : cases) {
        c.analytics.calls.clear();
        Platform::LogCapture capture;
        EXPECT_EQ(verbs.analytics.Execute(k.values).Type(), Value::EType::Null) << k.label;
        // The order matters as much as the content: the event is created first, then come its
        // sub-events and parameters, and a single flush ends it.
        EXPECT_EQ(c.analytics.calls, k.calls) << k.label;
        EXPECT_EQ(capture.Count(ELogLevel::Error), 0u) << k.label;
    }
    // The stored scene name stays.
    EXPECT_EQ(c.analytics.stored.at("SceneName"), "Base");
}

TEST_F(GeneralVerbsTest, AnalyticsWithMoreNamesThanValuesSendsNothingAndLogsTheError) {
    Platform::LogCapture capture;
    // Two names stand against one value. The counts are compared before the event is created, so
    // not even a partial event is recorded, and the error names the event and its sub-event as
    // "Quest.Start".
    verbs.analytics.Execute({Value("Quest"), Value("Start"), Value("level,gold"), Value("3")});
    EXPECT_TRUE(c.analytics.calls.empty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_NE(line.find("[AnalyticsFunction]"), std::string::npos) << line;
    EXPECT_NE(line.find("Quest.Start: Количество имен параметров не совпадает с количеством параметров"),
              std::string::npos)
        << line;
}

TEST_F(GeneralVerbsTest, AnalyticsForTheSceneWithoutAStoredNameFailsBeforeSending) {
    // Nothing is stored under "SceneName" in this fresh fixture. The name is looked up before the
    // event is created, so the failure leaves no calls behind.
    EXPECT_ANY_THROW(verbs.analytics.Execute({Value(""), Value("Enter"), Value("a"), Value("1")}));
    EXPECT_TRUE(c.analytics.calls.empty());
}

TEST_F(GeneralVerbsTest, StartAutoAlwaysRaises) {
    // The verb raises with and without arguments, so a script that calls it fails openly and does
    // not carry on as if something had started.
    EXPECT_THROW(verbs.startAuto.Execute({}), Orvantis::Languages::Talmis::NotImplementedException);
    EXPECT_THROW(verbs.startAuto.Execute({Value(1)}), Orvantis::Languages::Talmis::NotImplementedException);
}

} // namespace
