// The two roads to a script's tree, text and compiled bytes, give the same tokens (up to what the bytes do
// not keep), the same tree and the same runs.

#include "../RunCheck.h"

#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace RoadsTest {
namespace {

using namespace TalmisCheck;
using Orvantis::Languages::Talmis::Compiler::TalmisCompiler;
using Orvantis::Languages::Talmis::Compiler::TalmisDecompiler;

// The name is the file name with its extension. It also becomes the script's name, which appears
// in log lines, and the key under which the expected runs are found.
struct Fixture {
    std::string name;
    std::string text;
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> fixtures;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VARNHOLT_TALMIS_FIXTURES) / "roads")) {
        // Opened in binary mode so that line endings reach the scanner as they are stored, on
        // every platform.
        std::ifstream file(entry.path(), std::ios::binary);
        fixtures.push_back({entry.path().filename().string(),
                            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())});
    }
    // Past 254 distinct texts the cache is wide.
    std::string wide = "## Wide.Lines\n== Many ==\n";
    // The 300 different variable names alone exceed what a narrow cache holds. The lines added
    // after the loop put a localized line, a call and a conditional reply into the wide form as
    // well.
    for (int i = 0; i < 300; ++i) wide += "~{v" + std::to_string(i) + " = " + std::to_string(i) + "}\n";
    wide += "Seen $many_key\n~!{v299}\n-> Again | Many ~if (v1 > 5)\n===\n";
    fixtures.push_back({"wide", wide});
    return fixtures;
}

// A line counts as localized when a tag or localization token follows it directly. The bounds
// check comes before the look ahead, so the last token can be asked about too.
bool Localized(const Tokens& tokens, int32_t i) {
    return (tokens[i].Type == Token::Text || tokens[i].Type == Token::String) && i + 1 < tokens.Count() &&
           (tokens[i + 1].Type == Token::TagIdentifier || tokens[i + 1].Type == Token::LocalizationIdentifier);
}

// Asks the byte format itself which record a kind gets, so this expectation follows the format's
// table. The three kinds of record named here bring a text back; for the others the type is all
// that is written.
bool TextStored(Token kind) {
    using Orvantis::Languages::Talmis::Compiler::ERecord;
    const ERecord record = Orvantis::Languages::Talmis::Compiler::RecordOf(static_cast<int32_t>(kind));
    return record == ERecord::Cached || record == ERecord::Localized || record == ERecord::Assign;
}

// What the bytes keep of the text road's tokens: a localized line carries the cache's first text, the "#"
// or "$" operator comes back empty, and so does every kind whose record is its type alone.
Kinds Kept(const Tokens& tokens, const std::string& firstCached) {
    // Only values change and no token is dropped, so a comparison with this list also checks the
    // number and order of tokens. For "The gate ", "$", "gate_key" the result is the first cached
    // text, an empty text and "gate_key".
    Kinds kept;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        std::string value = tokens[i].Value;
        if (Localized(tokens, i)) value = firstCached;
        // The operator has the same kind as the key behind it, so the kind alone cannot tell them
        // apart; only its place right after the line does. The first token has nothing before it.
        if (i > 0 && Localized(tokens, i - 1)) value.clear();
        if (!TextStored(tokens[i].Type)) value.clear();
        kept.emplace_back(tokens[i].Type, value);
    }
    return kept;
}

Kinds KindsOf(const Tokens& tokens) {
    Kinds kinds;
    for (int32_t i = 0; i < tokens.Count(); ++i) kinds.emplace_back(tokens[i].Type, tokens[i].Value);
    return kinds;
}

// The tree up to what the bytes do not keep: a localized line shows its key's text, so its own text is
// not part of its meaning, and an operator is known by its kind (its text is not stored).
class KeyedDump : public TreeDump {
public:
    using TreeDump::Visit;
    std::string Visit(const Statement::Text& s) override {
        // A line without a key is compared with its full text, because the bytes keep that text.
        return s.Localization ? "Text(*|" + s.Localization->Value + ")" : TreeDump::Visit(s);
    }
    std::string Visit(const Expression::Binary& e) override {
        return "Binary(" + Of(e.Left.get()) + "," + Kind(e.Op) + "," + Of(e.Right.get()) + ")";
    }
    std::string Visit(const Expression::Logical& e) override {
        return "Logical(" + Of(e.Left.get()) + "," + Kind(e.Opp) + "," + Of(e.Right.get()) + ")";
    }
    std::string Visit(const Expression::Prefix& e) override {
        return "Prefix(" + Kind(e.Operation) + "," + Of(e.Value.get()) + ")";
    }
    std::string Visit(const Expression::Postfix& e) override {
        return "Postfix(" + Kind(e.Opp) + "," + Of(e.Lhs.get()) + ")";
    }

private:
    // A missing operator token becomes "_", so it differs from every named kind and is not
    // dereferenced.
    static std::string Kind(const Talmis::SyntaxToken* token) {
        return token ? std::string(ToString(token->Type)) : std::string("_");
    }
};

std::string Dump(const CompiledTalmisScript& script) {
    KeyedDump dump;
    return dump.Of(script.Statements);
}

// Every node as a start, then the first reply that may be taken.
std::string RunEveryNode(const std::shared_ptr<const CompiledTalmisScript>& script, std::vector<std::string>& calls) {
    std::string runs;
    for (const Talmis::StatementPtr& statement : script->Statements) {
        if (statement->Kind() != Talmis::Statement::EKind::Node) continue;
        const auto& node = static_cast<const Talmis::Statement::Node&>(*statement);
        // A new runner for each node, so values, calls and dialogue state left by one node cannot
        // change the next one's run. The scopes of all fixtures are added regardless of which
        // script is running.
        Runner run;
        for (const char* scope : {"Dider.Gate", "Dider.Market", "Market", "Ivo.Road", "Wide.Lines"})
            run.values.AddScope(scope);
        run.values.Set("Dider.Gate", "visits", Talmis::Value(1));
        run.values.Set("Dider.Gate", "asked", Talmis::Value(0));
        Platform::LogCapture log;
        auto shown = run.dialogue.Interpret(script, node.Name->Value);
        runs += node.Name->Value + ": " + Shown(shown) + "\n";
        if (shown) {
            // Copied first, so the loop does not depend on what Continue does to the replies being
            // shown.
            const std::vector<Talmis::Reply> replies = shown->Replies;
            for (const Talmis::Reply& reply : replies) {
                // A reply whose condition is false is passed over, and the loop ends after the
                // first one that is taken. A node is thus followed by one step at most.
                if (!reply.Condition) continue;
                runs += "  chose " + reply.Message + ": " + Shown(run.dialogue.Continue(script, reply)) + "\n";
                break;
            }
        }
        // Log lines are added after both steps have run, so they stand at the end of the node's
        // text whichever step wrote them.
        for (const auto& line : log.Lines()) runs += "  log " + line.text;
        // The runner's library goes away with the node, so its calls are gathered into the
        // caller's list, in node order.
        calls.insert(calls.end(), run.library.Calls.begin(), run.library.Calls.end());
    }
    return runs;
}

TEST(TalmisRoadsTest, TextAndBytesGiveTheSameTokensTreesAndRuns) {
    TalmisCompiler compiler;
    TalmisDecompiler decompiler;
    const std::vector<Fixture> fixtures = Fixtures();
    // The three scripts with expected runs and the wide one built in code make four. A missing or
    // empty fixture folder fails here instead of letting the loop pass with little to compare.
    ASSERT_GE(fixtures.size(), 4u);
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const auto text = FromText(fixture.text);
        const std::vector<std::uint8_t> bytes = compiler.Compile(*text);
        const auto read = decompiler.Decompile(bytes);

        // The first cached text follows the count: one byte of length, then the text.
        const std::size_t stringsAt = bytes[1] == 1 ? 4 : 3;
        // The strings start after version, mode and count: at byte 3 with a one-byte count, at
        // byte 4 with a two-byte one. This holds while the first text is shorter than 255 bytes,
        // because its length is then a single byte.
        const std::string firstCached(bytes.begin() + static_cast<std::ptrdiff_t>(stringsAt + 1),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(stringsAt + 1 + bytes[stringsAt]));
        EXPECT_EQ(KindsOf(*read), Kept(*text, firstCached));
        for (int32_t i = 0; i < read->Count(); ++i) {
            EXPECT_EQ((*read)[i].Position, -1);
            EXPECT_EQ((*read)[i].Scope(), "            ");
        }

        // Both scripts get the same name because log lines contain it; different names would make
        // equal runs look different.
        const auto fromText = Compiled(fixture.name, text);
        const auto fromBytes = Compiled(fixture.name, read);
        ASSERT_FALSE(fromText->Statements.empty());
        EXPECT_EQ(Dump(*fromText), Dump(*fromBytes));

        std::vector<std::string> textCalls;
        std::vector<std::string> byteCalls;
        const std::string textRuns = RunEveryNode(fromText, textCalls);
        EXPECT_EQ(textRuns, RunEveryNode(fromBytes, byteCalls));
        EXPECT_EQ(textCalls, byteCalls);
        // A node that was shown prints its text in braces, while one that was not prints "none".
        // Without this check, two roads that both showed nothing would count as equal.
        EXPECT_NE(textRuns.find('{'), std::string::npos);
    }
}

TEST(TalmisRoadsTest, TheFixturesRunAsWritten) {
    struct Case {
        std::string runs;
        std::vector<std::string> calls;
    };
    // These runs are checked on the text road only; the test above ties the bytes to the same
    // result. In the market script "Give" is called twice because Paid is reached once by the
    // chosen reply from Stall and once as a start of its own.
    const std::map<std::string, Case> expected = {
        {"gate.talmis",
         {"Start: Start{Halt, traveller.\n<gate_key>\nBack so soon?}[Let me in ->Open;Who are you? ->Who;I have a "
          "question->Start+body;LeaveGreet2->End]\n"
          "  chose Let me in : Open{Give2 The gate opens.}[]\n"
          "Who: Who{<who_line>\nNothing more.}[]\n"
          "Open: Open{Give2 The gate opens.}[]\n"
          "End: End{Farewell.}[]\n",
          {"Greet([String 'bye'],[Number '2'])", "Give([String 'key'],[Number '4'])",
           "Give([String 'key'],[Number '2'])"}}},
        {"market.talmis",
         {"Stall: Stall{Freshapples and pears today.\nPrice6 0}[Buy one 6->Paid;Too much ->Stall?false]\n"
          "  chose Buy one 6: Paid{Thank you.\tCome again.}[]\n"
          "  log [TalmisInterpreter] Method Haggle was not in library!\n"
          "Paid: Paid{Thank you.\tCome again.}[]\n",
          {"Give([String 'apple'],[Number '1'])", "Give([String 'apple'],[Number '1'])"}}},
        {"scopes.talmis",
         {"Meet: Meet{Hello, I am Ivo .\nWe walk. 2 Still walking.\nWe rest.}[Go on ->Meet]\n"
          "  chose Go on : Meet{Hello, I am Ivo .\nWe walk. 2 Still walking.\nWe rest.}[Go on ->Meet]\n"
          "Walk: none\n"
          "  log [TalmisDialogue] scopes.talmis.Walk DB does not contain value with name count!\n"
          "Rest: Rest{We rest.}[Go on ->Meet]\n"
          "  chose Go on : Meet{Hello, I am Ivo .\nWe walk. 2 Still walking.\nWe rest.}[Go on ->Meet]\n",
          {}}},
    };
    for (const Fixture& fixture : Fixtures()) {
        const auto found = expected.find(fixture.name);
        // The wide script is built in code and has no written run, so it is passed over here.
        if (found == expected.end()) continue;
        SCOPED_TRACE(fixture.name);
        std::vector<std::string> calls;
        EXPECT_EQ(RunEveryNode(Compiled(fixture.name, FromText(fixture.text)), calls), found->second.runs);
        EXPECT_EQ(calls, found->second.calls);
    }
}

} // namespace

} // namespace RoadsTest
