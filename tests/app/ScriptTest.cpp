// The script's lines as the scripted player reads them: every command and check, comments and
// blank lines, and the bad lines with their numbers.

#include "app/script/Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScriptTest {
namespace {

using namespace Ecs::Bootstrap::Script;

// Parses the text as a whole script and hands back its single line, so a test can look at one
// command without unpacking the result. A refused script or a line count other than one is
// recorded as a failure and answered with a default Line. The checks used here don't stop the
// test, because the ASSERT_ macros need a function that returns void. The caller therefore runs on
// and may add failures of its own; the first one reported is the cause.
Line Only(const std::string& text) {
    auto lines = Parse(text);
    // The streamed Error() is evaluated when the check fails and not otherwise, so it is asked for
    // just when the result holds an error.
    EXPECT_TRUE(lines.Ok()) << lines.Error();
    // The order matters: a failed result ends the test at the first operand, and size() is never
    // asked of a result that has no lines.
    if (!lines || lines->size() != 1) {
        ADD_FAILURE() << "one line expected from '" << text << "'";
        return {};
    }
    // Returned by value, since the parsed lines are local and end with this call; a reference to
    // front() would dangle.
    return lines->front();
}

TEST(ScriptTest, CommandsReadTheirArguments) {
    const Line walk = Only("walk-to Shelf.Base");
    EXPECT_EQ(walk.Step.Kind, ECommand::WalkTo);
    EXPECT_EQ(walk.Step.Name, "Shelf.Base");
    // With no radius in the line the step must carry the default. The named constant keeps this
    // test true if the default changes, while the next line proves that a written radius, here
    // 2.5, replaces it.
    EXPECT_FLOAT_EQ(walk.Step.Radius, DefaultWalkRadius);
    EXPECT_FLOAT_EQ(Only("walk-to Npc.Mutant 2.5").Step.Radius, 2.5f);

    const Line stick = Only("joystick -1 0.5 2");
    EXPECT_EQ(stick.Step.Kind, ECommand::Joystick);
    // X and Y are compared as floats and Seconds as a double, following the types of the fields.
    // The -1 is also the lower end of the range joystick accepts; the table of bad lines covers a
    // value past the end, 1.5.
    EXPECT_FLOAT_EQ(stick.Step.X, -1.0f);
    EXPECT_FLOAT_EQ(stick.Step.Y, 0.5f);
    EXPECT_DOUBLE_EQ(stick.Step.Seconds, 2.0);

    const Line action = Only("tap-action Dider");
    EXPECT_EQ(action.Step.Kind, ECommand::TapAction);
    EXPECT_EQ(action.Step.Name, "Dider");
    const Line tap = Only("tap Root.Dialogue.Dialogue.UiButton0");
    EXPECT_EQ(tap.Step.Kind, ECommand::Tap);
    EXPECT_EQ(tap.Step.Name, "Root.Dialogue.Dialogue.UiButton0");
    // The object is the optional second word. Left out, it stays empty, which is how a tap on the
    // element itself differs from a tap on an object inside it, such as AdsButton below.
    EXPECT_TRUE(tap.Step.Object.empty());
    const Line inside = Only("tap Root.SpinnerReward.AdvertiseSpinnerRewardPanel AdsButton");
    EXPECT_EQ(inside.Step.Kind, ECommand::Tap);
    EXPECT_EQ(inside.Step.Name, "Root.SpinnerReward.AdvertiseSpinnerRewardPanel");
    EXPECT_EQ(inside.Step.Object, "AdsButton");

    const Line wait = Only("wait 0.25");
    EXPECT_EQ(wait.Step.Kind, ECommand::Wait);
    EXPECT_DOUBLE_EQ(wait.Step.Seconds, 0.25);

    // The timeout is the last word, whatever the check's length.
    const Line until = Only("wait-until item Food.RawMeat 1 Pockets 30");
    EXPECT_EQ(until.Step.Kind, ECommand::WaitUntil);
    // Taking the timeout from the end leaves "item Food.RawMeat 1 Pockets" as the check. Without
    // that, 30 would be an extra word after the optional container, and in a check without a
    // container it could be taken for one.
    EXPECT_DOUBLE_EQ(until.Step.Seconds, 30.0);
    EXPECT_EQ(until.Step.Condition.Kind, ECheck::Item);
    EXPECT_EQ(until.Step.Condition.Count, 1);
    EXPECT_EQ(until.Step.Condition.Container, "Pockets");

    EXPECT_EQ(Only("save-and-quit").Step.Kind, ECommand::SaveAndQuit);
    // This passes because the command is the first of its script. The same words on a later line
    // are refused, as the table of bad lines shows with "wait 1" before them.
    EXPECT_EQ(Only("accept-consent").Step.Kind, ECommand::AcceptConsent);
    const Line open = Only("open-window Options");
    EXPECT_EQ(open.Step.Kind, ECommand::OpenWindow);
    EXPECT_EQ(open.Step.Name, "Options");
    const Line press = Only("press Root.Inventory.InventoryPanel.Pockets.Cell.2");
    EXPECT_EQ(press.Step.Kind, ECommand::PressElement);
    EXPECT_EQ(press.Step.Name, "Root.Inventory.InventoryPanel.Pockets.Cell.2");
    EXPECT_EQ(Only("release").Step.Kind, ECommand::Release);
    const Line deal = Only("tap-deal Pack.Coins.Free");
    EXPECT_EQ(deal.Step.Kind, ECommand::TapDeal);
    EXPECT_EQ(deal.Step.Name, "Pack.Coins.Free");
}

TEST(ScriptTest, TypeAndTheLabelCheckReadTheirTextsWithTheWordsJoinedByOneSpace) {
    // One script line and the text that must come out of it. The two differ by more than the
    // command name when the line has runs of blanks.
    struct Case {
        const char* text;
        const char* typed;
    };
    // The second case mixes two spaces, a tab between spaces and a trailing space. Split into
    // words and joined again, "  Old \t Ranger " becomes "Old Ranger", so a script can't ask for a
    // text with double or trailing spaces.
    for (const Case& c : {Case{"type Ranger", "Ranger"}, Case{"type  Old \t Ranger ", "Old Ranger"}}) {
        const Line line = Only(c.text);
        EXPECT_EQ(line.Step.Kind, ECommand::Type) << c.text;
        EXPECT_EQ(line.Step.Text, c.typed) << c.text;
    }
    const Line until = Only("wait-until label Root.Hud.StatePanel.PlayerName Old  Ranger 2");
    EXPECT_EQ(until.Step.Condition.Kind, ECheck::Label);
    // A label check has three parts of different kinds: one word for the element, then a text of
    // any number of words, then in wait-until the timeout. Here "Root.Hud.StatePanel.PlayerName"
    // goes to Id, "Old" and "Ranger" to Text, and 2 to Seconds. A text that ends in a number would
    // still need a timeout after it.
    EXPECT_EQ(until.Step.Condition.Id, "Root.Hud.StatePanel.PlayerName");
    EXPECT_EQ(until.Step.Condition.Text, "Old Ranger");
    EXPECT_DOUBLE_EQ(until.Step.Seconds, 2.0);
    // Describe prints the check alone, without wait-until and without the timeout, and shows the
    // joined text with one space where the script had two.
    EXPECT_EQ(Describe(until.Step.Condition), "label Root.Hud.StatePanel.PlayerName Old Ranger");
    // A cheat's label keeps its brackets: "[ ]" is two words, joined again.
    const Line cheat = Only("tap-cheat Favorite cheats  [ ]");
    EXPECT_EQ(cheat.Step.Kind, ECommand::TapCheat);
    EXPECT_EQ(cheat.Step.Text, "Favorite cheats [ ]");
    // "[X]" is one word where "[ ]" was two, yet both come back as written. The 5 at the end is
    // the timeout and must not become part of the label.
    const Line shown = Only("wait-until cheat Favorite cheats [X] 5");
    EXPECT_EQ(shown.Step.Condition.Kind, ECheck::Cheat);
    EXPECT_EQ(shown.Step.Condition.Text, "Favorite cheats [X]");
    EXPECT_EQ(Describe(shown.Step.Condition), "cheat Favorite cheats [X]");
}

TEST(ScriptTest, TheDragAndTheCameraTargetCheckReadTheirArguments) {
    const Line drag = Only("drag Root.BuildingWindow.Touch 300 -40.5");
    EXPECT_EQ(drag.Step.Kind, ECommand::Drag);
    EXPECT_EQ(drag.Step.Name, "Root.BuildingWindow.Touch");
    // A drag keeps its offset in the same X and Y that joystick uses, but in pixels and with a far
    // wider range, -10000 to 10000. Code that reads these fields has to look at Kind first; 300
    // would be refused for a joystick.
    EXPECT_FLOAT_EQ(drag.Step.X, 300.0f);
    EXPECT_FLOAT_EQ(drag.Step.Y, -40.5f);
    const Line away = Only("wait-until camera-target away 1.5 2");
    EXPECT_EQ(away.Step.Condition.Kind, ECheck::CameraTarget);
    // Two numbers stand at the end of the line. The last, 2, is the timeout, and 1.5 before it is
    // the distance; swapping them would still parse, so both are checked.
    EXPECT_DOUBLE_EQ(away.Step.Condition.Distance, 1.5);
    EXPECT_DOUBLE_EQ(away.Step.Seconds, 2.0);
    EXPECT_EQ(Describe(away.Step.Condition), "camera-target away 1.5");
}

TEST(ScriptTest, TheCameraAndHighlightChecksReadTheirStructureAndState) {
    // Each row gives a line, the kind it must select and whether its last word means on or off.
    // Camera and highlight share the same shape but use their own pairs of words, live or idle and
    // shown or hidden.
    struct Case {
        const char* text;
        ECheck kind;
        bool active;
    };
    for (const Case& c : {Case{"expect camera Outdoor.FirstCamera live", ECheck::Camera, true},
                          Case{"expect camera Outdoor.FirstCamera idle", ECheck::Camera, false},
                          Case{"expect highlight Outdoor.FirstCamera shown", ECheck::Highlight, true},
                          Case{"expect highlight Outdoor.FirstCamera hidden", ECheck::Highlight, false}}) {
        const Line line = Only(c.text);
        EXPECT_EQ(line.Step.Condition.Kind, c.kind) << c.text;
        EXPECT_EQ(line.Step.Condition.Id, "Outdoor.FirstCamera") << c.text;
        EXPECT_EQ(line.Step.Condition.Active, c.active) << c.text;
        // Describe leaves out the command, so "expect " is put in front to compare with the whole
        // line. This also proves that the printed state word belongs to the right kind: a live
        // camera must not print as shown.
        EXPECT_EQ("expect " + Describe(line.Step.Condition), c.text);
    }
}

TEST(ScriptTest, TheShelfPropsCheckReadsItsShelfAndCount) {
    const Line line = Only("wait-until structure Shelf.Base props 4 5");
    EXPECT_EQ(line.Step.Condition.Kind, ECheck::Props);
    EXPECT_EQ(line.Step.Condition.Id, "Shelf.Base");
    // The 4 is the count and the 5 the timeout. The word "props" turns a structure check into a
    // kind of its own, with a number where the other structure checks have a state word.
    EXPECT_EQ(line.Step.Condition.Count, 4);
    EXPECT_EQ(Describe(line.Step.Condition), "structure Shelf.Base props 4");
}

TEST(ScriptTest, TheScenarioCheckReadsItsIdAndState) {
    for (const char* state : {"running", "stopped", "completed"}) {
        const Line line = Only(std::string("expect scenario Tutorial.Base.Arrival ") + state);
        EXPECT_EQ(line.Step.Condition.Kind, ECheck::Scenario);
        EXPECT_EQ(line.Step.Condition.Id, "Tutorial.Base.Arrival");
        // The state is checked through Describe alone, as no field is read for it here. A parser
        // that took all three words but stored the same state for them would fail on at least two
        // of the rounds.
        EXPECT_EQ(Describe(line.Step.Condition), std::string("scenario Tutorial.Base.Arrival ") + state);
    }
}

TEST(ScriptTest, TheCompanionOrderAndTheNearCheckReadTheirArguments) {
    const Line order = Only("order Dog follow");
    EXPECT_EQ(order.Step.Kind, ECommand::Order);
    EXPECT_EQ(order.Step.Name, "Dog");
    EXPECT_EQ(order.Step.Order, "follow");
    EXPECT_EQ(Only("order Dog stay").Step.Order, "stay");
    const Line send = Only("send Ellie Location.Arena Outdoor.Keeper");
    EXPECT_EQ(send.Step.Kind, ECommand::Send);
    EXPECT_EQ(send.Step.Name, "Ellie");
    EXPECT_EQ(send.Step.Location, "Location.Arena");
    EXPECT_EQ(send.Step.Point, "Outdoor.Keeper");
    // The character state is an optional last word. Left out, it must stay unset rather than fall
    // back to some state, so that "not given" can be told from a state the script chose.
    EXPECT_FALSE(send.Step.State.has_value());
    // Comparing an optional with a plain value is false when the optional is empty, so this one
    // check covers both that a state was read and that it is the right one.
    EXPECT_EQ(Only("send Ellie Location.Arena Outdoor.Keeper Other").Step.State, Ecs::Npc::ENpcState::Other);
    const Line wear = Only("wear Weapon.Machete 100");
    EXPECT_EQ(wear.Step.Kind, ECommand::Wear);
    EXPECT_EQ(wear.Step.Name, "Weapon.Machete");
    EXPECT_EQ(wear.Step.Amount, 100);
    // The largest amount accepted. The table of bad lines holds its neighbour 10001, and 0 below
    // the lower end of 1, so the two tests together fix the range at both ends.
    EXPECT_EQ(Only("wear Axe 10000").Step.Amount, 10000);
    const Line near = Only("wait-until creature Dog near 2.5 10");
    EXPECT_EQ(near.Step.Kind, ECommand::WaitUntil);
    // The word after the id picks the kind: "near" gives CreatureNear and takes a distance, where
    // "dead" takes nothing more. As before, the last number is the timeout, so 2.5 is metres and
    // 10 is seconds.
    EXPECT_EQ(near.Step.Condition.Kind, ECheck::CreatureNear);
    EXPECT_EQ(near.Step.Condition.Id, "Dog");
    EXPECT_DOUBLE_EQ(near.Step.Condition.Distance, 2.5);
    EXPECT_DOUBLE_EQ(near.Step.Seconds, 10.0);
    EXPECT_EQ(Describe(near.Step.Condition), "creature Dog near 2.5");
}

TEST(ScriptTest, ChecksReadTheirArgumentsAndPrintAsWritten) {
    // A row names every field that the loop compares, including those its check doesn't use, which
    // must be empty, 0 or false. This catches a word that lands in the wrong field as well as one
    // that is lost.
    struct Case {
        const char* text;
        ECheck kind;
        const char* id;
        // Signed and 64 bits wide, because a tutorial index may be negative and the rows reach
        // both ends of the 32-bit range, -2147483648 and 2147483647. The other counts start from
        // 0.
        std::int64_t count;
        const char* container;
        // Holds the word a check keeps as text, such as the quest flag, the incident state, the
        // icon part or the tutorial state. A quest that is "absent" leaves it empty, and Describe
        // has to turn that back into the word.
        const char* flag;
        // True for the first word of a pair such as shown or hidden, open or shut, hint or
        // no-hint. Checks without such a pair leave it false, and so does "dead", so false alone
        // doesn't mean that a script asked for the negative state.
        bool active;
    };
    // Several checks share a first word and are told apart by a later one: "element" becomes
    // Element, ElementHint, ElementShown or ElementAnimating, and "structure" becomes Structure or
    // Gate. "pointer none" and "cursor none" give an empty id, which must print as "none" again. A
    // canvas text of several words is kept whole in the id.
    const Case cases[] = {
        {"location Location.Base", ECheck::Location, "Location.Base", 0, "", "", false},
        {"item Resource.ScrapMetal 2", ECheck::Item, "Resource.ScrapMetal", 2, "", "", false},
        {"item Weapon.Machete 1 MeleeWeapon", ECheck::Item, "Weapon.Machete", 1, "MeleeWeapon", "", false},
        {"item Food.RawMeat 0", ECheck::Item, "Food.RawMeat", 0, "", "", false},
        {"trade Currency.Energy 15", ECheck::Trade, "Currency.Energy", 15, "", "", false},
        {"quest Quest.Dider.Meat Tracked", ECheck::Quest, "Quest.Dider.Meat", 0, "", "Tracked", false},
        {"quest Quest.Dider.Meat absent", ECheck::Quest, "Quest.Dider.Meat", 0, "", "", false},
        {"incident Incident.Nest.City Started", ECheck::Incident, "Incident.Nest.City", 0, "", "Started", false},
        {"destination Location.City", ECheck::Destination, "Location.City", 0, "", "", false},
        {"element Root.Dialogue active", ECheck::Element, "Root.Dialogue", 0, "", "", true},
        {"element Root.Dialogue inactive", ECheck::Element, "Root.Dialogue", 0, "", "", false},
        {"element Root.Inventory.Cell hint", ECheck::ElementHint, "Root.Inventory.Cell", 0, "", "", true},
        {"element Root.Inventory.Cell no-hint", ECheck::ElementHint, "Root.Inventory.Cell", 0, "", "", false},
        {"element Root.Hud.Incident.Container shown", ECheck::ElementShown, "Root.Hud.Incident.Container", 0, "", "",
         true},
        {"element Root.Hud.Incident.Container hidden", ECheck::ElementShown, "Root.Hud.Incident.Container", 0, "", "",
         false},
        {"element Root.Hud.OrganizersPanel.Inventory animating", ECheck::ElementAnimating,
         "Root.Hud.OrganizersPanel.Inventory", 0, "", "", true},
        {"element Root.Hud.OrganizersPanel.Inventory resting", ECheck::ElementAnimating,
         "Root.Hud.OrganizersPanel.Inventory", 0, "", "", false},
        {"pointer Root.Hud.OrganizersPanel.Quests", ECheck::Pointer, "Root.Hud.OrganizersPanel.Quests", 0, "", "",
         false},
        {"pointer none", ECheck::Pointer, "", 0, "", "", false},
        {"cursor FailedDuePosition", ECheck::Cursor, "FailedDuePosition", 0, "", "", false},
        {"cursor none", ECheck::Cursor, "", 0, "", "", false},
        {"structure Outdoor.Pine shown", ECheck::Structure, "Outdoor.Pine", 0, "", "", true},
        {"structure Outdoor.Pine hidden", ECheck::Structure, "Outdoor.Pine", 0, "", "", false},
        {"structure Outdoor.BarrierGate open", ECheck::Gate, "Outdoor.BarrierGate", 0, "", "", true},
        {"structure Outdoor.BarrierGate shut", ECheck::Gate, "Outdoor.BarrierGate", 0, "", "", false},
        {"weapon Weapon.Machete", ECheck::Weapon, "Weapon.Machete", 0, "", "", false},
        {"player part Hair_F01 shown", ECheck::PlayerPart, "Hair_F01", 0, "", "", true},
        {"player part Hair_M01 hidden", ECheck::PlayerPart, "Hair_M01", 0, "", "", false},
        {"creature Npc.Mutant dead", ECheck::CreatureDead, "Npc.Mutant", 0, "", "", false},
        {"creature Npc.Mutant bar shown", ECheck::CreatureBar, "Npc.Mutant", 0, "", "", true},
        {"creature Npc.Mutant bar hidden", ECheck::CreatureBar, "Npc.Mutant", 0, "", "", false},
        {"creature Dog icons shown", ECheck::ActionIcons, "Dog", 0, "", "", true},
        {"creature Dog icons hidden", ECheck::ActionIcons, "Dog", 0, "", "", false},
        {"creature Npc.Mutant marker shown", ECheck::Marker, "Npc.Mutant", 0, "", "", true},
        {"creature Npc.Mutant marker hidden", ECheck::Marker, "Npc.Mutant", 0, "", "", false},
        {"icon Outdoor.Bed timer shown", ECheck::IconPart, "Outdoor.Bed", 0, "", "timer", true},
        {"icon Outdoor.Workbench progress hidden", ECheck::IconPart, "Outdoor.Workbench", 0, "", "progress", false},
        {"canvas-text 12", ECheck::CanvasText, "12", 0, "", "", false},
        {"canvas-text Raw meat +1", ECheck::CanvasText, "Raw meat +1", 0, "", "", false},
        {"experience 20", ECheck::Experience, "", 20, "", "", false},
        {"level 1", ECheck::Level, "", 1, "", "", false},
        {"mutation Mutation.Muscles 2", ECheck::Mutation, "Mutation.Muscles", 2, "", "", false},
        {"skin hair 2", ECheck::SkinHair, "", 2, "", "", false},
        {"notification CraftSuccess 1", ECheck::Notification, "CraftSuccess", 1, "", "", false},
        {"data-file save.sqlite.damaged absent", ECheck::DataFile, "save.sqlite.damaged", 0, "", "", false},
        {"data-file save_0.sqlite present", ECheck::DataFile, "save_0.sqlite", 0, "", "", true},
        {"tutorial Location.City active", ECheck::Tutorial, "Location.City", 0, "", "active", false},
        {"tutorial Location.City inactive", ECheck::Tutorial, "Location.City", 0, "", "inactive", false},
        {"tutorial Location.Base complete", ECheck::Tutorial, "Location.Base", 0, "", "complete", false},
        {"tutorial Location.City index 1030", ECheck::Tutorial, "Location.City", 1030, "", "index", false},
        {"tutorial Location.City index -2147483648", ECheck::Tutorial, "Location.City", -2147483648LL, "", "index",
         false},
        {"tutorial Location.City index 2147483647", ECheck::Tutorial, "Location.City", 2147483647, "", "index", false},
    };
    for (const Case& c : cases) {
        // Adds the row's text to each failure inside this round; the comparisons below show just
        // the two values and would not tell which row they belong to.
        SCOPED_TRACE(c.text);
        const Line line = Only(std::string("expect ") + c.text);
        EXPECT_EQ(line.Step.Kind, ECommand::Expect);
        // A reference into the line above, which has to stay a named local for as long as the
        // check is read.
        const Check& check = line.Step.Condition;
        EXPECT_EQ(check.Kind, c.kind);
        EXPECT_EQ(check.Id, c.id);
        EXPECT_EQ(check.Count, c.count);
        EXPECT_EQ(check.Container, c.container);
        EXPECT_EQ(check.Flag, c.flag);
        EXPECT_EQ(check.Active, c.active);
        // Reading and printing must be inverse to each other, so a new row has to be written just
        // as Describe prints it, with single spaces and no needless zeros. A line with another
        // spelling belongs in one of the tests that compare the fields.
        EXPECT_EQ(Describe(check), c.text);
    }
}

TEST(ScriptTest, CommentsBlankLinesAndSpacesAreSkippedAndLinesKeepTheirNumbers) {
    // Seven lines of which three are commands. The first is a comment, the second empty, the
    // fourth a tab and a carriage return, and the sixth a command behind a "#". The last has no
    // line end and must still be read.
    const auto lines = Parse("# the loop\n"
                             "\n"
                             "   wait   1   # a second\n"
                             "\t\r\n"
                             "expect level 1\r\n"
                             "#save-and-quit\n"
                             "save-and-quit");
    // ASSERT here and on the size below, since the indexing that follows would be undefined on a
    // failed or shorter result.
    ASSERT_TRUE(lines.Ok()) << lines.Error();
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0].Number, 3);
    // Text is the tidied line: "   wait   1   # a second" loses its comment and its outer spaces,
    // and the inner runs become one space.
    EXPECT_EQ((*lines)[0].Text, "wait 1");
    EXPECT_EQ((*lines)[1].Number, 5);
    // A carriage return before the line end counts as blank, so scripts saved with Windows line
    // ends read the same. Kept, it would stick to the 1 and spoil the number.
    EXPECT_EQ((*lines)[1].Text, "expect level 1");
    EXPECT_EQ((*lines)[2].Number, 7);
    EXPECT_EQ((*lines)[2].Step.Kind, ECommand::SaveAndQuit);

    // A "#" inside a word is part of it: the tracking quests' ids hold one.
    const auto tracked = Parse("expect quest Blueprint.Rope#Resource.Rope Tracked\t#the rope\n");
    ASSERT_TRUE(tracked.Ok()) << tracked.Error();
    // The first "#" follows a letter and stays in the id; the second follows a tab, so it starts a
    // comment and drops out. Cutting at the first "#" found would leave the id as "Blueprint.Rope"
    // and lose the flag.
    EXPECT_EQ((*tracked)[0].Text, "expect quest Blueprint.Rope#Resource.Rope Tracked");

    // A text of several words, in wait-until up to the timeout, joined by one space.
    const auto text = Parse("wait-until canvas-text  Raw\tmeat +1   3\n");
    ASSERT_TRUE(text.Ok()) << text.Error();
    // The words are Raw, meat, +1 and 3. The last is the timeout, so "+1" stays in the text even
    // though it looks like a number.
    EXPECT_EQ((*text)[0].Step.Condition.Id, "Raw meat +1");
    EXPECT_EQ((*text)[0].Step.Seconds, 3.0);

    // A byte-order mark before the first command is no part of it.
    const auto marked = Parse("\xEF\xBB\xBFwait 1\n");
    // In the literal above, the escape for the last byte ends at the "w" because that is no hex
    // digit. A command starting with one, such as accept-consent, would be swallowed into the
    // escape, and the literal would have to be split in two.
    ASSERT_TRUE(marked.Ok()) << marked.Error();
    EXPECT_EQ((*marked)[0].Text, "wait 1");

    // A script that plays nothing is refused, whatever it holds besides.
    for (const char* nothing : {"", "\n\n", "# only a comment\n", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(nothing);
        const auto empty = Parse(nothing);
        ASSERT_FALSE(empty.Ok());
        // Compared whole and without a "line N:" in front, as the fault belongs to no single line.
        // The last case shows that a byte-order mark alone doesn't count as content.
        EXPECT_EQ(empty.Error(), "the script has no commands");
    }
}

TEST(ScriptTest, ABadLineFailsTheScriptWithItsNumberAndWhy) {
    // Pairs a script with the message it must be refused with. Most rows are a single line; the
    // longer ones are there for the line number or for rules about the order of commands.
    struct Case {
        const char* script;
        // Needs to be just a part of the message. Rows that give "got 'nan'" alone rely on a
        // nearby row for the full wording, and check that the offending word is quoted as written.
        const char* error;
    };
    // The rows fix more than wording. Names are case-sensitive, so WAIT is unknown, and numbers
    // are plain decimals, so 1e3, inf and nan are refused. A whole number too long for 64 bits is
    // refused rather than wrapped. A creature's near distance must be above 0, while camera-target
    // allows 0. For wait-until, "level 1" is reported as lacking a timeout, not as a level check
    // without its number. A comment may follow save-and-quit, but a command may not.
    const Case cases[] = {
        {"dance", "line 1: no command 'dance'"},
        {"expect notification Crafted 1", "line 1: no notification type 'Crafted'"},
        {"expect notification CraftSuccess", "line 1: the check is 'notification TYPE COUNT'"},
        {"expect data-file save.sqlite gone", "line 1: a data file is 'present' or 'absent', got 'gone'"},
        {"expect data-file ../save.sqlite absent", "line 1: a data file is a plain name, got '../save.sqlite'"},
        {"expect data-file .. present", "line 1: a data file is a plain name, got '..'"},
        {"expect incident Incident.Nest.City Running", "line 1: no incident state 'Running'"},
        {"expect incident Incident.Nest.City", "line 1: the check is 'incident ID STATE'"},
        {"wait 1\n\nWAIT 1", "line 3: no command 'WAIT'"},
        {"walk-to", "line 1: the command is 'walk-to NAME [RADIUS]'"},
        {"walk-to A 1 2", "line 1: the command is 'walk-to NAME [RADIUS]'"},
        {"walk-to A 0", "line 1: walk-to needs a radius above 0 and up to 1000 metres, got '0'"},
        {"walk-to A -2", "got '-2'"},
        {"walk-to A nan", "got 'nan'"},
        {"joystick 1 0", "line 1: the command is 'joystick X Y SECONDS'"},
        {"joystick 1.5 0 1", "line 1: joystick needs X and Y from -1 to 1, got '1.5'"},
        {"joystick 0 x 1", "got 'x'"},
        {"joystick 0 0 -1", "line 1: joystick needs seconds from 0 to 86400, got '-1'"},
        {"wait", "line 1: the command is 'wait SECONDS'"},
        {"wait 1e3", "got '1e3'"},
        {"wait inf", "got 'inf'"},
        {"wait 100000", "got '100000'"},
        {"wait 1 2", "the command is 'wait SECONDS'"},
        {"tap", "line 1: the command is 'tap ELEMENT [OBJECT]'"},
        {"tap Root.SpinnerReward AdsButton More", "line 1: the command is 'tap ELEMENT [OBJECT]'"},
        {"accept-consent now", "line 1: the command is 'accept-consent'"},
        {"open-window", "line 1: the command is 'open-window NAME'"},
        {"open-window Options Now", "line 1: the command is 'open-window NAME'"},
        {"wait 1\naccept-consent",
         "line 2: accept-consent can only open the script: the consent panel shows during the start"},
        {"tap-action a b", "line 1: the command is 'tap-action NAME'"},
        {"drag Root.BuildingWindow.Touch 300", "line 1: the command is 'drag ELEMENT DX DY'"},
        {"tap-deal", "line 1: the command is 'tap-deal PRODUCT'"},
        {"tap-cheat", "line 1: the command is 'tap-cheat LABEL'"},
        {"expect cheat", "line 1: the check is 'cheat LABEL'"},
        {"tap-deal Pack.Coins.Free Pack.Coins.Small", "line 1: the command is 'tap-deal PRODUCT'"},
        {"drag Root.BuildingWindow.Touch 300 x", "line 1: drag needs DX and DY from -10000 to 10000 pixels, got 'x'"},
        {"drag Root.BuildingWindow.Touch 20000 0", "got '20000'"},
        {"expect camera-target near 1", "line 1: a camera-target check is 'away', got 'near'"},
        {"expect cursor Outside",
         "line 1: a cursor check names a placement verdict (Success, FailedDuePosition, ...) or none, got 'Outside'"},
        {"expect cursor", "line 1: the check is 'cursor VERDICT|none'"},
        {"expect camera-target away -1", "line 1: a camera-target check needs metres from 0 to 1000, got '-1'"},
        {"expect camera-target away", "line 1: the check is 'camera-target away METRES'"},
        {"expect camera Outdoor.FirstCamera on", "line 1: a camera is 'live' or 'idle', got 'on'"},
        {"expect camera Outdoor.FirstCamera", "line 1: the check is 'camera NAME live|idle'"},
        {"expect highlight Outdoor.Workbench lit", "line 1: a highlight is 'shown' or 'hidden', got 'lit'"},
        {"expect structure Shelf.Base props", "line 1: the check is 'structure NAME props N'"},
        {"expect scenario A done", "line 1: a scenario is 'running', 'stopped' or 'completed', got 'done'"},
        {"expect scenario A", "line 1: the check is 'scenario ID running|stopped|completed'"},
        // A whole check with no timeout after it.
        {"wait-until level 1", "line 1: wait-until has no TIMEOUT after its check"},
        {"wait-until element Root.Hud active", "line 1: wait-until has no TIMEOUT after its check"},
        {"wait-until level x 5", "line 1: level needs a whole number from 0, got 'x'"},
        {"wait-until level 1 soon", "line 1: wait-until needs seconds from 0 to 86400, got 'soon'"},
        {"wait-until 5", "line 1: the command is 'wait-until CHECK TIMEOUT'"},
        {"wait-until color red 5", "line 1: no check 'color'"},
        {"expect", "line 1: a check is missing"},
        {"expect location", "line 1: the check is 'location ID'"},
        {"expect item A", "line 1: the check is 'item ID COUNT [CONTAINER]'"},
        {"expect item A -1", "line 1: item needs a whole number from 0, got '-1'"},
        {"expect item A 1.5", "got '1.5'"},
        {"expect item A 99999999999999999999", "got '99999999999999999999'"},
        {"expect item A 1 Pocket", "line 1: no container type 'Pocket'"},
        {"expect item A 1 None", "line 1: no container type 'None'"},
        {"expect trade A 1 Pockets", "line 1: the check is 'trade ID COUNT'"},
        {"expect quest Q", "line 1: the check is 'quest ID FLAG|absent'"},
        {"expect quest Q Finished", "line 1: no quest flag 'Finished'"},
        {"expect element Root seen",
         "line 1: an element is 'active', 'inactive', 'shown', 'hidden', 'hint', 'no-hint', 'animating' or 'resting', "
         "got 'seen'"},
        {"expect element Root shown now",
         "line 1: the check is 'element NAME active|inactive|shown|hidden|hint|no-hint|animating|resting'"},
        {"press", "line 1: the command is 'press ELEMENT'"},
        {"press Root.Hud Root.Map", "line 1: the command is 'press ELEMENT'"},
        {"release Root.Hud", "line 1: the command is 'release'"},
        {"expect structure Outdoor.Pine active",
         "line 1: a structure is 'shown', 'hidden', 'open' or 'shut', got 'active'"},
        {"expect structure Outdoor.BarrierGate open now",
         "line 1: the check is 'structure NAME shown|hidden|open|shut'"},
        {"expect weapon", "line 1: the check is 'weapon ITEM'"},
        {"expect player part Hair_F01 worn", "line 1: a player part is 'shown' or 'hidden', got 'worn'"},
        {"expect player part Hair_F01", "line 1: the check is 'player part NAME shown|hidden'"},
        {"expect weapon Weapon.Machete MeleeWeapon", "line 1: the check is 'weapon ITEM'"},
        {"expect creature Npc.Mutant alive",
         "line 1: a creature check is 'dead', 'near', 'bar', 'icons' or 'marker', got 'alive'"},
        {"expect creature Dog icons drawn", "line 1: a creature's icons are 'shown' or 'hidden', got 'drawn'"},
        {"expect creature Dog icons", "line 1: the check is 'creature ID icons shown|hidden'"},
        {"expect creature Dog icons shown now", "line 1: the check is 'creature ID icons shown|hidden'"},
        {"expect creature Npc.Mutant bar drawn", "line 1: a creature's bar is 'shown' or 'hidden', got 'drawn'"},
        {"expect creature Npc.Mutant bar", "line 1: the check is 'creature ID bar shown|hidden'"},
        {"expect creature Npc.Mutant marker over", "line 1: a creature's marker is 'shown' or 'hidden', got 'over'"},
        {"expect creature Npc.Mutant marker shown 3", "line 1: the check is 'creature ID marker shown|hidden'"},
        {"expect icon Outdoor.Bed clock shown",
         "line 1: an icon check reads the 'timer' or the 'progress', got 'clock'"},
        {"expect icon Outdoor.Bed timer drawn", "line 1: an icon's timer is 'shown' or 'hidden', got 'drawn'"},
        {"expect icon Outdoor.Bed timer", "line 1: the check is 'icon NAME timer|progress shown|hidden'"},
        {"expect canvas-text", "line 1: the check is 'canvas-text TEXT'"},
        {"type", "line 1: the command is 'type TEXT'"},
        {"expect label Root.Hud.StatePanel.PlayerName", "line 1: the check is 'label NAME TEXT'"},
        {"wait-until label Root.Hud.StatePanel.PlayerName Ranger", "line 1: wait-until has no TIMEOUT after its check"},
        {"wait-until canvas-text 12", "line 1: wait-until has no TIMEOUT after its check"},
        {"expect creature Dog near 0", "line 1: a creature near check needs metres above 0 and up to 1000, got '0'"},
        {"expect creature Dog near far", "got 'far'"},
        {"order Dog", "line 1: the command is 'order NAME follow|stay'"},
        {"order Dog sit", "line 1: an order is 'follow' or 'stay', got 'sit'"},
        {"send Ellie Location.Arena", "line 1: the command is 'send NAME LOCATION POINT [STATE]'"},
        {"send Ellie Location.Arena Outdoor.Keeper Asleep", "line 1: no character state 'Asleep'"},
        {"wear Weapon.Machete", "line 1: the command is 'wear ITEM AMOUNT'"},
        {"wear Weapon.Machete 0", "line 1: wear needs an AMOUNT from 1 to 10000, got '0'"},
        {"wear Weapon.Machete 10001", "got '10001'"},
        {"wear Weapon.Machete 2.5", "got '2.5'"},
        {"wear Weapon.Machete -3", "got '-3'"},
        {"wear Weapon.Machete 99999999999999999999", "got '99999999999999999999'"},
        {"expect level", "line 1: the check is 'level N'"},
        {"expect mutation Mutation.Muscles", "line 1: the check is 'mutation ID N'"},
        {"expect mutation Mutation.Muscles -1", "line 1: mutation needs a whole number from 0, got '-1'"},
        {"expect skin hair", "line 1: the check is 'skin hair N'"},
        {"expect skin hair -1", "line 1: skin hair needs a whole number from 0, got '-1'"},
        {"expect tutorial Location.City", "line 1: the check is 'tutorial LOCATION active|inactive|complete|index N'"},
        {"expect tutorial Location.City index", "the check is 'tutorial LOCATION active|inactive|complete|index N'"},
        {"expect tutorial Location.City active 3", "the check is 'tutorial LOCATION active|inactive|complete|index N'"},
        {"expect tutorial Location.City done",
         "line 1: a tutorial is 'active', 'inactive', 'complete' or 'index N', got 'done'"},
        {"expect tutorial Location.City index x", "line 1: a tutorial index needs a whole number of 32 bits, got 'x'"},
        {"expect tutorial Location.City index 2147483648", "got '2147483648'"},
        {"expect tutorial Location.City index -2147483649", "got '-2147483649'"},
        {"expect tutorial Location.City index --1", "got '--1'"},
        {"expect experience -5", "line 1: experience needs a whole number from 0, got '-5'"},
        {"save-and-quit now", "line 1: the command is 'save-and-quit'"},
        // Nothing runs once the game has quit.
        {"save-and-quit\n# done\nwait 1", "line 3: nothing can follow save-and-quit: the game has quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto lines = Parse(c.script);
        // One bad line refuses the whole script: in "wait 1\n\nWAIT 1" the good first line is not
        // handed out either. ASSERT guards the Error() call below, and its failure ends the test,
        // so the rows after it are not tried.
        ASSERT_FALSE(lines.Ok());
        // Searches for the expected part anywhere in the message and prints the full message on a
        // mismatch. Being an EXPECT, it lets the remaining rows run, so one changed wording shows
        // all the rows it touches.
        EXPECT_NE(lines.Error().find(c.error), std::string::npos) << lines.Error();
    }
}

} // namespace

} // namespace ScriptTest
