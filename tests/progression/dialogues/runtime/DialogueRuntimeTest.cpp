// A dialogue's run from a node, the player's choices, the visits it counts and how it ends.

#include "DialogueFixture.h"

#include "progression/dialogues/runtime/CustomTalmisLocalization.h"
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"

#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DialogueRuntimeTest {
namespace {

using namespace DialogueFixture;
using Dialogs::DialoguePanelState;

// Start's replies are chosen by index: 0 is Bye, which goes to End; 1 is Go on, to Next; 2 is
// Locked, with a false condition; 3 is Break, to Broken. Broken adds to a variable that no script
// sets, which makes its run fail. The tests use these numbers, so reordering the replies changes
// what they check.
const std::string Talk = "## Talk\n"
                         "== Start ==\n"
                         "Hello.\n"
                         "-> Bye\n"
                         "   ~{Mark(\"bye body\")}\n"
                         "-| End\n"
                         "-> Go on | Next\n"
                         "-> Locked | Next ~if (false)\n"
                         "-> Break | Broken\n"
                         "===\n"
                         "== Next ==\n"
                         "~{Mark(\"next\")}\n"
                         "Next one.\n"
                         "-> Back | Start\n"
                         "===\n"
                         "== Broken ==\n"
                         "~{missing += 1}\n"
                         "===\n";
const std::string Other = "## Other\n== Only ==\nOther.\n===\n";

// Twelve nodes, each sending the run on: the run gives up before it comes to rest.
std::string Loop() {
    std::string text = "## Loop\n";
    // With i = 0 this writes node L0 with a jump to L1; with i = 11, L11 jumps to L12. A run from
    // L0 would need twelve jumps to reach the resting node.
    for (int i = 0; i < 12; ++i) text += "== L" + std::to_string(i) + " ==\n-| L" + std::to_string(i + 1) + "\n===\n";
    return text + "== L12 ==\nRest.\n===\n";
}

// The runtime keeps the script of its latest run and asks the database again only when the scope
// changes. Five runs, Talk, Talk, Other, Other, Talk, thus make three look-ups; going back to Talk
// costs a new one because Other had replaced it.
TEST(DialogueRuntimeTest, RunShowsTheNodeCountsItsVisitAndKeepsTheScriptItLookedUp) {
    World world({Talk, Other});
    Dialogs::DialogueRuntime& runtime = world.runtime;

    runtime.Run("Talk", "Start");
    ASSERT_NE(runtime.State.Current, nullptr);
    EXPECT_EQ(runtime.State.Current->Text, "Hello.");
    // All four replies are listed, the locked one too, so a reply's index does not depend on
    // conditions.
    EXPECT_EQ(runtime.State.Current->Replies.size(), 4u);
    EXPECT_TRUE(runtime.State.NeedRedraw);
    runtime.Run("Talk", "");
    EXPECT_EQ(runtime.State.Current->Name, "Start") << "an empty start node is the first node";
    runtime.Run("Other", "Only");
    runtime.Run("Other", "Only");
    runtime.Run("Talk", "Next");

    EXPECT_EQ(world.counting.Gets, (std::vector<std::string>{"Talk", "Other", "Talk"}));
    // The second visit comes from the run with the empty name, which is counted under the name of
    // the node it resolved to.
    EXPECT_EQ(world.knowledge.Visited("Start"), 2);
    EXPECT_EQ(world.knowledge.Visited("Only"), 2);
    EXPECT_EQ(world.knowledge.Visited("Next"), 1);
}

TEST(DialogueRuntimeTest, ChoicesTakeTheRepliesByTheirRules) {
    struct Case {
        const char* what;
        bool withNode;
        std::int32_t option;
        bool closes;
        const char* shown; // the node shown afterwards; "" for none
        // The verb's calls in order. For Bye the list stays empty, which shows that "bye body" was
        // not run.
        std::vector<std::string> calls;
        std::int32_t nextVisits;
    };
    const std::vector<Case> cases = {
        {"a reply to \"End\" closes without running its body", true, 0, true, "Start", {}, 0},
        {"a reply continues to its destination", true, 1, false, "Next", {"Mark next"}, 1},
        {"a reply whose condition was false does nothing", true, 2, false, "Start", {}, 0},
        {"option -1 closes", true, DialoguePanelState::CloseOption, true, "Start", {}, 0},
        {"option -1 closes without a node too", false, DialoguePanelState::CloseOption, true, "", {}, 0},
        {"a choice without a node does nothing", false, 1, false, "", {}, 0},
        {"a reply the node does not have is refused", true, 7, false, "Start", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world({Talk});
        Platform::LogCapture log;
        if (c.withNode) world.runtime.Run("Talk", "Start");
        world.runtime.State.Option = c.option;
        // Refresh is where a choice written into State.Option takes effect; setting the option
        // alone does nothing.
        world.runtime.Refresh();

        const DialoguePanelState& state = world.runtime.State;
        // The option is used up whether it was taken, ignored or refused, so a later Refresh can't
        // act on it twice.
        EXPECT_EQ(state.Option, DialoguePanelState::NoOption);
        // Run had asked for a redraw when there was a node; Refresh clears that request in each
        // case, even after moving to Next.
        EXPECT_FALSE(state.NeedRedraw);
        EXPECT_EQ(state.IsClose, c.closes);
        // A choice that closes only raises IsClose and leaves the node in place, hence "Start" in
        // those cases. Current becomes null later, in Close.
        EXPECT_EQ(state.Current ? state.Current->Name : std::string(), c.shown);
        EXPECT_EQ(world.verb.Calls, c.calls);
        EXPECT_EQ(world.knowledge.Visited("Next"), c.nextVisits);
    }
}

// The four failures arise at different depths, from the script look-up to the step limit, yet the
// caller sees one outcome: no exception, no current node and IsClose set. A window can therefore
// check the state and needs no handler around Run.
TEST(DialogueRuntimeTest, ARunThatLeavesNoNodeAsksToCloseInsteadOfThrowing) {
    struct Case {
        const char* what;
        const char* script;
        const char* node;
    };
    for (const Case& c : {Case{"a script the database lacks", "Nowhere", "Start"},
                          Case{"a start node the script lacks", "Talk", "Nowhere"},
                          Case{"a failure in the node", "Talk", "Broken"}, Case{"the step limit", "Loop", "L0"}}) {
        SCOPED_TRACE(c.what);
        // Both scripts are loaded for each case, so "Nowhere" is the one scope that is really
        // absent.
        World world({Talk, Loop()});
        Platform::LogCapture log;
        EXPECT_NO_THROW(world.runtime.Run(c.script, c.node));
        EXPECT_EQ(world.runtime.State.Current, nullptr);
        EXPECT_TRUE(world.runtime.State.IsClose);
        EXPECT_TRUE(Logged(log, "[TalmisDialogue]") || Logged(log, "TalmisDialogue"));
    }
}

TEST(DialogueRuntimeTest, AReplyThatFailsToContinueIsLoggedAndCloses) {
    World world({Talk});
    world.runtime.Run("Talk", "Start");
    // Opened after Run, so that what is found in it was logged by the choice.
    Platform::LogCapture log;
    // Reply 3 leads to Broken. Unlike a refused reply, which leaves the old node showing, a reply
    // that fails on its way clears the node and asks to close.
    world.runtime.State.Option = 3;
    EXPECT_NO_THROW(world.runtime.Refresh());
    EXPECT_EQ(world.runtime.State.Current, nullptr);
    EXPECT_TRUE(world.runtime.State.IsClose);
    EXPECT_TRUE(Logged(log, "missing"));
}

// Closing takes two steps: the option makes Refresh raise IsClose, and Close then resets the state
// and drops the kept script.
TEST(DialogueRuntimeTest, CloseReturnsToIdleAndForgetsTheScript) {
    World world({Talk});
    // Raised by hand so that the check after Close proves they are cleared and were not simply
    // false all along.
    world.runtime.State.IsActive = true;
    world.runtime.State.IsReward = true;
    world.runtime.Run("Talk", "Start");
    world.runtime.State.Option = DialoguePanelState::CloseOption;
    world.runtime.Refresh();
    world.runtime.Close();

    const DialoguePanelState& state = world.runtime.State;
    EXPECT_EQ(state.Current, nullptr);
    EXPECT_FALSE(state.IsActive || state.IsClose || state.IsReward);
    // Close leaves one request standing, the redraw.
    EXPECT_TRUE(state.NeedRedraw);
    EXPECT_EQ(state.Option, DialoguePanelState::NoOption);
    EXPECT_EQ(world.runtime.Script(), nullptr);
    world.runtime.Run("Talk", "Start");
    // Both runs name Talk, so a script kept across Close would have left the count at 1.
    EXPECT_EQ(world.counting.Gets.size(), 2u) << "after Close the script is looked up again";
}

// The literal -2 is NoOption; it has to differ from -1, which closes, and from 0 upwards, which
// are reply indices. A new state asks for no redraw, whereas a cleared one does.
TEST(DialoguePanelStateTest, ANewStateHasNoChoiceAndClearAsksForARedraw) {
    DialoguePanelState state;
    EXPECT_EQ(state.Option, -2);
    EXPECT_FALSE(state.IsActive || state.IsClose || state.IsReward || state.NeedRedraw);
    state.IsActive = state.IsClose = state.IsReward = true;
    state.Option = 1;
    state.Current = std::make_shared<Talmis::Node>();
    state.Clear();
    EXPECT_EQ(state.Current, nullptr);
    EXPECT_FALSE(state.IsActive || state.IsClose || state.IsReward);
    EXPECT_TRUE(state.NeedRedraw);
    EXPECT_EQ(state.Option, -2);
}

// Names and visits that were never recorded give defaults, 0 and "Unknown", instead of failing.
// Visits add up, while a second Acknowledge for the same name replaces the first.
TEST(DialogsKnowledgeDatabaseTest, VisitsAndNames) {
    Dialogs::DialogsKnowledgeDatabase knowledge;
    EXPECT_EQ(knowledge.Visited("Never"), 0);
    knowledge.Visit("Seen");
    knowledge.Visit("Seen");
    EXPECT_EQ(knowledge.Visited("Seen"), 2);
    EXPECT_EQ(knowledge.GetName("Dider"), "Unknown");
    knowledge.Acknowledge("Dider", "Npc.Dider.Name");
    knowledge.Acknowledge("Dider", "Npc.Dider.Nick");
    EXPECT_EQ(knowledge.GetName("Dider"), "Npc.Dider.Nick");
    EXPECT_EQ(knowledge.GetName("Eva"), "Unknown");
}

// Hands its input back unchanged, so that formatting can't affect what the test sees.
class NoFormatter : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// Open runs the node at once, so the verb has been called before the first Execute. That Execute
// ends the activity, and the later ones leave the state alone.
TEST(DialogueExecuteSystemTest, AWindowlessRunActsAtOpenAndIsPutToRestOnTheNextFrame) {
    World world({Talk});
    NoFormatter formatter;
    Dialogs::DialogueExecuteSystem system(world.runtime, formatter);

    system.Open("Talk", "Next");
    EXPECT_EQ(world.verb.Calls, (std::vector<std::string>{"Mark next"}));
    EXPECT_TRUE(world.runtime.State.IsActive);
    EXPECT_FALSE(world.runtime.State.NeedRedraw);

    system.Execute();
    EXPECT_FALSE(world.runtime.State.IsActive);
    // Option 0 of Next is Back, which leads to Start. If the system took it, Start would be
    // visited and Current would change, which the last two checks rule out.
    world.runtime.State.Option = 0; // a stray choice after the run is not taken by the system
    for (int frame = 0; frame < 3; ++frame) system.Execute();
    EXPECT_EQ(world.verb.Calls, (std::vector<std::string>{"Mark next"}));
    EXPECT_EQ(world.runtime.State.Current->Name, "Next");
    EXPECT_EQ(world.knowledge.Visited("Start"), 0);
}

// Knows a single key and records each key it is asked for.
class KeyTable : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        Asked.emplace_back(domainKey);
        if (domainKey == "Npc.Dider.Greeting") return Zelk::Localization::LocalizedText::Stored(_greeting);
        // An unknown key carries itself as the text, which is why the test gets "No.Such.Key"
        // back.
        return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        // Joins the two parts with a dot and forwards, so both forms are recorded alike.
        return Find(std::string(domain) + "." + std::string(key));
    }
    // Mutable because Find is const and still has to record.
    mutable std::vector<std::string> Asked;

private:
    std::optional<std::string> _greeting = "Hi there";
};

// A key that isn't found comes back in its dotted form, not as it was written in the script. The
// recorded list shows one look-up per call, with the dots already in place.
TEST(CustomTalmisLocalizationTest, UnderscoresBecomeDotsBeforeTheLookUp) {
    KeyTable table;
    Dialogs::CustomTalmisLocalization localization(table);
    EXPECT_EQ(localization.GetString("Npc_Dider_Greeting"), "Hi there");
    EXPECT_EQ(localization.GetString("No_Such_Key"), "No.Such.Key");
    EXPECT_EQ(localization.GetString("plain"), "plain");
    EXPECT_EQ(table.Asked, (std::vector<std::string>{"Npc.Dider.Greeting", "No.Such.Key", "plain"}));
}

} // namespace

} // namespace DialogueRuntimeTest
