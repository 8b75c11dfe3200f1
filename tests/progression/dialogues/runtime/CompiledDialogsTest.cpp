// The shipped scripts become one compiled script per scope, and the compiler refuses what can't be run.

#include "DialogueFixture.h"

#include "progression/dialogues/language/talmis/SyntaxTree.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CompiledDialogsTest {
namespace {

using namespace DialogueFixture;

// Flattens a script's statements into names in their stored order, keeping duplicates, so one
// vector comparison checks content, merge order and repeated nodes together. A scope gets a "##"
// prefix so that it can't be mistaken for a node of the same name; statements of other kinds are
// skipped.
std::vector<std::string> NodeNames(const Dialogs::CompiledTalmisScript& script) {
    std::vector<std::string> names;
    for (const auto& statement : script.Statements) {
        // The casts here are unchecked, so the Kind test before each one is what makes it valid.
        if (statement->Kind() == Talmis::Statement::EKind::Scope)
            names.push_back("##" + static_cast<const Talmis::Statement::Scope&>(*statement).Name->Value);
        if (statement->Kind() == Talmis::Statement::EKind::Node)
            names.push_back(static_cast<const Talmis::Statement::Node&>(*statement).Name->Value);
    }
    return names;
}

// Both texts open scope S and both define B with different words, so the text that comes out shows
// which B a jump reached. A jumps to B inside its own asset, C jumps to a B that exists in both.
const std::string FirstOfS = "## S\n== A ==\nFirst A.\n-| B\n===\n== B ==\nFirst B.\n===\n";
const std::string SecondOfS = "## S\n== B ==\nSecond B.\n===\n== C ==\nSecond C.\n-| B\n===\n";

TEST(CompiledDialogsTest, ScriptsOfOneScopeAreMergedTheFirstAssetsNodesFirst) {
    World world({FirstOfS, "## T\n== Only ==\nT.\n===\n", SecondOfS});

    const auto s = world.compiled.Get("S");
    EXPECT_EQ(s->Name, "S");
    // The two "## S" headers leave a single scope statement, while both B nodes stay. Nothing is
    // dropped on merging; a look-up by name gets the first asset's B because it stands earlier.
    EXPECT_EQ(NodeNames(*s), (std::vector<std::string>{"##S", "A", "B", "B", "C"}));
    EXPECT_EQ(NodeNames(*world.compiled.Get("T")), (std::vector<std::string>{"##T", "Only"}));

    struct Case {
        const char* start;
        const char* name;
        const char* text;
    };
    // A's goto and C's goto both reach the first asset's B; C itself comes from the second asset.
    for (const Case& c :
         {Case{"A", "A", "First A.\nFirst B."}, Case{"B", "B", "First B."}, Case{"C", "C", "Second C.\nFirst B."}}) {
        SCOPED_TRACE(c.start);
        // A run that follows a goto keeps the name of the node it started from and joins the texts
        // with a newline: starting at "A" gives the name "A" and the text "First A.\nFirst B.".
        const auto node = world.dialogue.Interpret(s, c.start);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Name, c.name);
        EXPECT_EQ(node->Text, c.text);
    }
}

// Good is entry 0, so the three bad entries are 1, 2 and 3, and Later at 4 shows that the loop
// goes on after the last failure.
TEST(CompiledDialogsTest, AScriptThatCantBeUsedIsLeftOutNamingItsIndexAndTheRestCompile) {
    Dialogs::DialogsDatabase database = Database({"## Good\n== N ==\nFine.\n===\n"});
    database.Dialogs.push_back({{0, 7, 7}});                                      // damaged bytes
    database.Dialogs.push_back({Bytes("== N ==\nNo scope first.\n===\n")});       // no leading scope
    // Bytes expects both tokenizer passes to succeed, so this text is well formed for them. The
    // operand that "*" lacks on its left is noticed only when the runtime compiler reads the
    // bytes.
    database.Dialogs.push_back({Bytes("## Broken\n== N ==\n~{x = * 2}\n===\n")}); // operand missing
    database.Dialogs.push_back({Bytes("## Later\n== N ==\nStill read.\n===\n")});

    // The capture has to exist before the database is constructed: the constructor compiles the
    // scripts, and the messages are checked before the first Get.
    Platform::LogCapture log;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled(compiler, database);

    for (const char* index : {"[1]", "[2]", "[3]"}) EXPECT_TRUE(Logged(log, "script " + std::string(index)));
    EXPECT_TRUE(Logged(log, "no left-hand operand"));
    EXPECT_NE(compiled.Get("Good"), nullptr);
    EXPECT_NE(compiled.Get("Later"), nullptr);
    // A script that failed to compile leaves no entry for its scope, so asking for it fails by
    // exception and does not give a null script.
    EXPECT_THROW(compiled.Get("Broken"), Platform::Exception);
}

TEST(CompiledDialogsTest, AMissingScopeIsLoggedAndFailsAsAMissingKey) {
    World world({FirstOfS});
    Platform::LogCapture log;
    // The message itself is compared, which EXPECT_THROW can't do. FAIL returns from the test and
    // throws nothing, so the handler below never sees it.
    try {
        world.compiled.Get("Nowhere");
        FAIL() << "no failure";
    } catch (const Platform::Exception& failure) {
        EXPECT_STREQ(failure.what(), "The given key 'Nowhere' was not present in the dictionary.");
    }
    EXPECT_TRUE(Logged(log, "Database does not contains script with 'Nowhere' scope!"));
    EXPECT_TRUE(Logged(log, "CompiledDialogsDatabase"));
}

// Loading from text reports failure with a null script, while loading from bytes lets the parser's
// exception through. Callers of the two overloads therefore need different handling.
TEST(CompiledDialogsTest, TheTextRoadRefusesWhatTheTokenizerOrTheOperandsCantGive) {
    Dialogs::TalmisDialogueCompiler compiler;
    struct Case {
        const char* what;
        std::string text;
        bool compiles;
        // Tells the two failures apart: the unclosed quote stops the tokenizer before operands are
        // looked at, so the operand message must be absent there and present for "x = > 1".
        bool operandMissing;
    };
    for (const Case& c :
         {Case{"a whole script", FirstOfS, true, false},
          Case{"a tokenizer failure", "## S\n== A ==\n~{\"open}\n===\n", false, false},
          Case{"an operator without its left operand", "## S\n== A ==\n~{x = > 1}\n===\n", false, true}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that a message from one case can't satisfy the check of the
        // next.
        Platform::LogCapture log;
        const auto script = compiler.Load(c.text);
        EXPECT_EQ(script != nullptr, c.compiles);
        EXPECT_EQ(Logged(log, "no left-hand operand"), c.operandMissing);
        if (script) {
            EXPECT_EQ(script->Name, "") << "a loaded script has no name until a database gives it its scope";
            EXPECT_EQ(NodeNames(*script), (std::vector<std::string>{"##S", "A", "B"}));
        }
    }
    // A parse that stops ends in the parser's exception: bytes can bring a node without its name.
    Talmis::Tokens tokens;
    // The tokens are put together by hand, a node operator followed straight by the end, because
    // the point is to get past the text passes. The byte writer does not object to the absent
    // name, so the parser behind Load is the one that meets it.
    tokens.Add(Talmis::SyntaxToken("==", Talmis::Token::NodeOperator, -1, -1, -1, ""));
    tokens.Add(Talmis::SyntaxToken("EOF", Talmis::Token::Eof, -1, -1, -1, ""));
    Talmis::Compiler::TalmisCompiler writer;
    const std::vector<std::uint8_t> nameless = writer.Compile(tokens);
    // The span selects the overload that reads bytes.
    EXPECT_THROW(compiler.Load(std::span<const std::uint8_t>(nameless)), Platform::Exception);
    // One failed script leaves the compiler fit for the next.
    EXPECT_NE(compiler.Load(FirstOfS), nullptr);
}

// Unlike the database over bytes, this one has nothing for S until Compile is called with the
// texts. Afterwards it merges by scope with the same result, and Recompile drops what was
// compiled, so the same Get throws again.
TEST(CompiledDialogsTest, TheTextDatabaseCompilesOnRequestAndRecompileForgets) {
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::DialogsDatabase database;
    Dialogs::CompiledFromTextDialogsDatabase compiled(compiler, database);
    const std::vector<Talmis::TalmisScript> scripts = {{FirstOfS}, {SecondOfS}};
    Platform::LogCapture log;
    EXPECT_THROW(compiled.Get("S"), Platform::Exception);
    compiled.Compile(scripts);
    EXPECT_EQ(NodeNames(*compiled.Get("S")), (std::vector<std::string>{"##S", "A", "B", "B", "C"}));
    // The text comes back whole, header included, and not just the part below the scope line.
    EXPECT_EQ(Dialogs::CompiledFromTextDialogsDatabase::GetText(scripts[1]), SecondOfS);
    compiled.Recompile();
    EXPECT_THROW(compiled.Get("S"), Platform::Exception);
}

// Q1 is listed twice with different nodes; the earlier entry, "First", wins. An unknown name
// throws with the name in the message and gives no empty entry.
TEST(DialogsDatabaseTest, GetDialogFindsTheFirstEntryOfANameOrFails) {
    Dialogs::DialogsDatabase database;
    database.OpenDialogList = {
        {"Q1", "Dider", "First", 0.0f}, {"Q2", "Eva", "", 1.5f}, {"Q1", "Dider", "Second", 0.0f}};
    EXPECT_EQ(database.GetDialog("Q1").Node, "First");
    EXPECT_EQ(database.GetDialog("Q2").Script, "Eva");
    try {
        (void)database.GetDialog("x");
        FAIL() << "no failure";
    } catch (const Platform::Exception& failure) {
        EXPECT_STREQ(failure.what(), "No dialog for [x]!");
    }
}

// A listed name such as "One" is read from "Dialogues/One.bytes". Rows are checked while reading,
// and a bad one throws a DataException that points at the field or index at fault.
TEST(DialogsDatabaseTest, TheListReadsScriptsInOrderAndRefusesBadRows) {
    Platform::Engine::MemoryResources resources;
    const std::vector<std::uint8_t> first = Bytes(FirstOfS);
    resources.Add("Dialogues/One.bytes", first);
    resources.Add("Dialogues/Two.bytes", Bytes(SecondOfS));

    const auto read = Dialogs::DialogsDatabase::Read(
        R"({"Scripts": ["One", "Two"], "OpenDialogList": [{"Name": "Q", "Script": "S", "Node": "B", "Delay": 2.5},
            {"Name": "T", "Script": "S"}]})",
        "dialogues.json", resources);
    // The size is asserted, not just expected, because the next line indexes the vector.
    ASSERT_EQ(read->Dialogs.size(), 2u);
    EXPECT_EQ(read->Dialogs[0].Data, first);
    ASSERT_EQ(read->OpenDialogList.size(), 2u);
    EXPECT_EQ(read->OpenDialogList[0].Delay, 2.5f);
    // Node may be left out of an entry and is then empty; Script may not, as the cases below show.
    EXPECT_EQ(read->OpenDialogList[1].Node, "");

    struct Case {
        const char* what;
        const char* text;
        // A fragment to find in the exception's text, so the rest of the wording is free to
        // change.
        const char* message;
    };
    for (const Case& c : {
             Case{"not an object", "[]", "expected an object"},
             Case{"no script list", R"({"OpenDialogList": []})", "\"Scripts\""},
             Case{"a path for a name", R"({"Scripts": ["../One"], "OpenDialogList": []})", "Scripts [0]"},
             Case{"an entry without a script", R"({"Scripts": [], "OpenDialogList": [{"Name": "Q"}]})", "Script"},
             Case{"a delay that is text", R"({"Scripts": [], "OpenDialogList": [{"Name": "Q", "Script": "S",
                  "Delay": "soon"}]})",
                  "Delay"},
         }) {
        SCOPED_TRACE(c.what);
        try {
            (void)Dialogs::DialogsDatabase::Read(c.text, "dialogues.json", resources);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
        }
    }
    // A listed script the build did not write names its path.
    EXPECT_THROW(
        Dialogs::DialogsDatabase::Read(R"({"Scripts": ["Three"], "OpenDialogList": []})", "dialogues.json", resources),
        Platform::Exception);
}

} // namespace

} // namespace CompiledDialogsTest
