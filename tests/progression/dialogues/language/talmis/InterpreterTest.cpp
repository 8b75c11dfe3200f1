// Scripts run through the dialogue runner: node text and replies, gotos and the step limit, values and
// verbs, the text assembly, and the failures a run reports.

#include "RunCheck.h"

#include "progression/dialogues/language/talmis/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InterpreterTest {
namespace {

using namespace TalmisCheck;

// One script run once from a start node, with the outcome in the compact form that Shown gives.
struct RunCase {
    const char* name;
    std::string script;
    // Empty means the first node of the script.
    std::string start;
    // Reads as name{text}[replies], the replies parted by ";" and each written label->target,
    // followed by "?false" when its condition failed and by "+body" when it has lines of its own.
    std::string shown;
};

// Each case gets a new Runner, so values, calls and leftover text can't pass from one case to the
// next.
void RunAll(const std::vector<RunCase>& cases) {
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runner run;
        EXPECT_EQ(Shown(run.dialogue.Interpret(Compiled(c.script), c.start)), c.shown);
    }
}

// After a goto the result keeps the name of the node the run started in, while text and replies of
// the target are added to it: "a{A\nB}[Go->a]" has its reply from b. A goto at the top of a node
// drops the lines after it; inside an if, the rest of the block still runs, and what follows the
// block is dropped.
TEST(TalmisInterpreterTest, NodesGotosAndReplies) {
    // In the escapes case, \n gives a line feed, \T4 four blanks, \T alone two, \t a tab, and \X
    // vanishes so that E and F join. The backslashes are doubled here so that they reach the
    // script as written.
    RunAll({
        {"two lines", "## S\n== a ==\nOne\nTwo\n===\n", "", "a{One\nTwo}[]"},
        {"the first node when none is named", "## S\n== a ==\nA\n===\n== b ==\nB\n===\n", "", "a{A}[]"},
        {"a named node", "## S\n== a ==\nA\n===\n== b ==\nB\n===\n", "b", "b{B}[]"},
        {"a goto mid-node stops it", "## S\n== a ==\nA\n-| b\nC\n===\n== b ==\nB\n-> Go | a\n===\n", "",
         "a{A\nB}[Go->a]"},
        {"a goto inside an if lets the block finish",
         "## S\n== a ==\n~if (true)\nA\n-| b\nC\n~end\nD\n===\n== b ==\nB\n===\n", "", "a{A\nC\nB}[]"},
        {"a false goto is not taken", "## S\n== a ==\nA\n-| b ~if (false)\nC\n===\n== b ==\nB\n===\n", "", "a{A\nC}[]"},
        {"an unknown goto target keeps the node built so far", "## S\n== a ==\nA\n-| nowhere\n===\n", "", "a{}[]"},
        {"a false reply is offered as false", "## S\n== a ==\n-> Go | b ~if (false)\n===\n", "", "a{}[Go->b?false]"},
        {"a loud value joined in a reply", "## S\n== a ==\n-> Take ~!{3} | b\n===\n", "", "a{}[Take3->b]"},
        {"a loud value between lines", "## S\n== a ==\nOne\n~!{2}\nTwo\n===\n", "", "a{One2 Two}[]"},
        {"a localized line", "## S\n== a ==\nHi $k_ey\n===\n", "", "a{<k_ey>}[]"},
        {"escapes", "## S\n== a ==\nA\\nB\\T4C\\TD\\tE\\XF\n===\n", "", "a{A\nB    C  D\tEF}[]"},
        {"a multi-line reply keeps its body", "## S\n== a ==\n-> Ask\n  What?\n-| b\n===\n", "", "a{}[Ask->b+body]"},
    });
}

// Nodes n0 ... n(count - 1), each going to the next; the last one ends.
std::string Chain(int count) {
    std::string script = "## S\n";
    for (int i = 0; i < count; ++i) {
        script += "== n" + std::to_string(i) + " ==\nT" + std::to_string(i) + "\n";
        // The last node gets no goto, so a chain within the limit ends by itself.
        if (i + 1 < count) script += "-| n" + std::to_string(i + 1) + "\n";
        script += "===\n";
    }
    return script;
}

// The start node counts as well: ten nodes joined by nine gotos pass, and an eleventh makes the
// whole run give nullptr, without the text gathered so far.
TEST(TalmisInterpreterTest, TheStepLimitIsTenNodesEnteredThroughGotos) {
    {
        Runner run;
        const auto node = run.dialogue.Interpret(Compiled(Chain(10)), "");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Name, "n0");
        EXPECT_EQ(node->Text, "T0\nT1\nT2\nT3\nT4\nT5\nT6\nT7\nT8\nT9");
    }
    Runner run;
    EXPECT_EQ(run.dialogue.Interpret(Compiled(Chain(11)), ""), nullptr);
}

// Both runs use the same Runner, since the point is what the first one leaves behind. Node a goes
// to itself until the limit stops it, and the A lines gathered on the way must not show up before
// B.
TEST(TalmisInterpreterTest, TextOfARunThatGaveUpDoesNotOpenTheNextNode) {
    Runner run;
    const std::string loop = "## S\n== a ==\nA\n-| a\n===\n== b ==\nB\n===\n";
    EXPECT_EQ(run.dialogue.Interpret(Compiled(loop), "a"), nullptr);
    EXPECT_EQ(Shown(run.dialogue.Interpret(Compiled(loop), "b")), "b{B}[]");
}

TEST(TalmisInterpreterTest, TheFirstNodeOfEveryRunNamesTheCurrentNode) {
    Runner run;
    const auto script = Compiled("## S\n== a ==\nA\n-> Go | b\n===\n== b ==\nB\n===\n");
    const auto first = run.dialogue.Interpret(script, "a");
    // This has to be checked before the second run: both results are the same object, so
    // afterwards the first pointer shows node b.
    EXPECT_EQ(Shown(first), "a{A}[Go->b]");
    const auto second = run.dialogue.Interpret(script, "b");
    EXPECT_EQ(Shown(second), "b{B}[]");
    // The node object is kept across runs.
    EXPECT_EQ(first, second);
}

TEST(TalmisInterpreterTest, ContinuingAReply) {
    const std::string script =
        "## S\n== a ==\n-> Ask\n  Asked ~{Give(1)}\n-| b\n-> No | b ~if (false)\n"
        "-> Other\n  Off\n  ~if (true)\n  -| c\n  Still\n  ~end\n-| b\n===\n== b ==\nB\n===\n== c ==\nC\n===\n";
    Runner run;
    const auto compiled = Compiled(script);
    const auto node = run.dialogue.Interpret(compiled, "");
    ASSERT_EQ(Shown(node), "a{}[Ask->b+body;No->b?false;Other->b+body]");
    // A copy, because the runs below go on with the same node object and may replace its replies
    // while they are still needed here.
    const std::vector<Talmis::Reply> replies = node->Replies;
    // A false reply changes nothing.
    EXPECT_EQ(run.dialogue.Continue(compiled, replies[1]), node);
    // The body's text opens the destination's text.
    EXPECT_EQ(Shown(run.dialogue.Continue(compiled, replies[0])), "b{Asked\nB}[]");
    // Exactly one call shows that the verb in the body ran when the reply was taken, and not
    // already when node a offered it.
    EXPECT_EQ(run.library.Calls, (std::vector<std::string>{"Give([Number '1'])"}));
    // A goto in the body sends the run to its node instead.
    EXPECT_EQ(Shown(run.dialogue.Continue(compiled, replies[2])), "b{Off\nStill\nC}[]");
}

// The test gives up its own handle to the script between offering and taking the reply. The weak
// pointer can tell whether the script is still held without holding it itself.
TEST(TalmisInterpreterTest, AReplyBodyOutlivesItsScriptsOtherHolders) {
    Runner run;
    auto compiled = Compiled("## S\n== a ==\n-> Ask\n  Asked\n-| b\n===\n== b ==\nB\n===\n");
    // The reply is copied out of the node, so it does not depend on the node's list.
    const Talmis::Reply reply = run.dialogue.Interpret(compiled, "")->Replies.at(0);
    const std::weak_ptr<const CompiledTalmisScript> watch = compiled;
    compiled.reset();
    EXPECT_FALSE(watch.expired());
    // The lock gives a usable script only because the check above found it still held.
    EXPECT_EQ(Shown(run.dialogue.Continue(watch.lock(), reply)), "b{Asked\nB}[]");
}

// An expression and the text it leaves in a node when its value is printed with "~!{...}".
struct ValueCase {
    const char* name;
    std::string expression;
    std::string shown;
};

// The operators && and || give one of their operands and not a plain flag: "true && 1" is 1, and
// "false || \"x\"" is x. Numbers are equal only when exactly so, and a number next to a text is
// compared as text, so 10 > "9" is False because "1" sorts before "9".
TEST(TalmisInterpreterTest, ExpressionsGiveTheirValues) {
    const std::vector<ValueCase> cases = {
        {"exact number equality", "1 == 1.0000001", "False"},
        {"numbers compare as numbers", "10 > 9", "True"},
        {"a number and a text compare as texts", "10 > \"9\"", "False"},
        {"and gives the right operand", "true && 1", "1"},
        {"or gives the right operand", "false || \"x\"", "x"},
        {"or gives a true left operand", "true || 3", "True"},
        {"and gives a false left operand", "false && 3", "False"},
        {"not equal", "1 != 2", "True"},
        {"arithmetic", "1 + 2 * 3", "7"},
        {"an unknown verb gives 0", "Nobody(1)", "0"},
        {"a known verb", "Greet(1, \"a\")", "Greet2"},
        {"a negated number", "-(2)", "-2"},
        {"a negated flag", "!true", "False"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runner run;
        const auto node = run.dialogue.Interpret(Compiled("## S\n== a ==\n~!{" + c.expression + "}\n===\n"), "");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Text, c.shown);
    }
}

// Values are stored under the name from the "## S" line, so the test finds x in S. The quiet
// "~{...}" lines leave no text, and only the loud one shows 1 + 2 = 3.
TEST(TalmisInterpreterTest, AssignmentsStoreInTheNodesScope) {
    Runner run;
    const auto node = run.dialogue.Interpret(Compiled("## S\n== a ==\n~{x = 1}\n~{x += 2}\n~!{x}\n===\n"), "");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Text, "3");
    EXPECT_EQ(run.values.Get("S", "x").AsNumber(), 3);
}

// A failure inside a run does not reach the caller as an exception: Interpret gives nullptr and
// the reason goes to the log as one error line.
TEST(TalmisInterpreterTest, FailuresAreLoggedAndGiveNone) {
    struct Case {
        const char* name;
        std::string script;
        std::string start;
        // A part of the logged line, looked for anywhere in it.
        std::string failure;
    };
    // The place 3:3 of the unknown name is line and offset: q stands in the third line of the
    // script, after "~" and "{". In the last case f() calls the verb named by the text in f; that
    // verb is unknown, which is no failure, so the run goes on to the z line and fails there.
    const std::vector<Case> cases = {
        {"a compound assignment to an unassigned name", "## S\n== a ==\n~{y += 2}\n===\n", "",
         "DB does not contain value with name y!"},
        {"an unknown start node", "## S\n== a ==\n===\n", "z", "Node with name 'z' was not found!"},
        {"no node", "## S\n", "", "Can't find any node to start with!"},
        {"a failed conversion", "## S\n== a ==\n~{x = true + true}\n===\n", "", "ERROR: Got error at binary operator"},
        {"operand types that do not combine pass through", "## S\n== a ==\n~{x = true * 2}\n===\n", "",
         "Cannot multiply types Bool and Number."},
        {"an unknown name", "## S\n== a ==\n~{q}\n===\n", "",
         "[Expression.Variable] Unknown Identifier with name q at 3:3"},
        {"a verb of the name's value", "## S\n== a ==\n~{f = \"Nobody\"}\n~{f()}\n~{z += 1}\n===\n", "",
         "DB does not contain value with name z!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runner run;
        Platform::LogCapture log;
        EXPECT_EQ(run.dialogue.Interpret(Compiled(c.script), c.start), nullptr);
        // Lines of lower levels may come first, such as the one for an unknown verb, so just the
        // errors are counted and the last line is taken.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_EQ(log.Lines().back().level, Platform::ELogLevel::Error);
        const std::string& line = log.Lines().back().text;
        // The prefix holds the start name as it was passed, so for an empty one it ends in "S. ";
        // searching backwards from 0 tests for a prefix.
        EXPECT_EQ(line.rfind("[TalmisDialogue] S." + c.start + " ", 0), 0u) << line;
        EXPECT_NE(line.find(c.failure), std::string::npos) << line;
    }
}

// Neither of these makes the run fail: a node still comes back, and the two lines appear in the
// order in which the script meets the verb and the goto.
TEST(TalmisInterpreterTest, AnUnknownVerbAndAnUnknownGotoTargetAreLogged) {
    Runner run;
    Platform::LogCapture log;
    EXPECT_EQ(Shown(run.dialogue.Interpret(Compiled("## S\n== a ==\n~{Nobody()}\n-| far\n===\n"), "")), "a{}[]");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[TalmisInterpreter] Method Nobody was not in library!\n");
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Log);
    EXPECT_EQ(log.Lines()[1].text, "ERROR: Node 'S.far' was not found!\n");
}

// Drives the interpreter directly, because the dialogue runner would turn the exception into a log
// line and its token could not be looked at.
TEST(TalmisInterpreterTest, TheConversionFailureMessage) {
    Runner run;
    const auto script = Compiled("## S\n== a ==\n~{x = true + true}\n===\n");
    run.interpreter->UseScript(script);
    // Stands outside the try, so that an exception from the first statement is not taken for the
    // expected one.
    run.interpreter->Run(*script->Statements.at(0));
    try {
        run.interpreter->Run(*script->Statements.at(1));
        // Reached only if nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "ran";
    } catch (const Talmis::ExecutionException& e) {
        EXPECT_EQ(e.Token.Type, Token::Plus);
        EXPECT_EQ(std::string(e.what()), "ERROR: Got error at binary operator " + e.Token.ToString() +
                                             ". Cast operation was not successful! Cannot cast to number from Bool.\n");
    }
}

// The missing operand must stop the run wherever the operator sits: in an assignment, an argument,
// a condition, or the right side of &&, which is evaluated because the left side is true.
TEST(TalmisInterpreterTest, AnAbsentOperandFailsAtItsOperator) {
    // Trees a parse keeps after a missing left-hand operand.
    for (const char* body : {
             "~{x = * 2}\n",
             "~{(* 2)}\n",
             "~{Greet(* 2)}\n",
             "~{1 + (* 2)}\n",
             "~if (* 2)\nA\n~end\n",
             "~{!(* 2)}\n",
             "~{true && (* 2)}\n",
         }) {
        SCOPED_TRACE(body);
        Runner run;
        // Compiled before the capture starts, so the single line counted below comes from the run.
        const auto script = Compiled(Node(body));
        Platform::LogCapture log;
        EXPECT_EQ(run.dialogue.Interpret(script, ""), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("ERROR: Missing operand at"), std::string::npos) << log.Lines()[0].text;
        // Greet must not have been called, since its argument failed first.
        EXPECT_TRUE(run.library.Calls.empty());
    }
}

TEST(TalmisInterpreterTest, UnknownQueueItemsAreSkipped) {
    Runner run;
    Platform::LogCapture log;
    std::deque<TalmisInterpreter::TextValue> queue = {
        {Token::Text, "A"}, {Token::Number, "7"}, {Token::ExpressionOperator, "v"}, {Token::Text, "B"}};
    // The Number item leaves nothing in the text but a log line. The given separator follows A,
    // while the value v is followed by a blank.
    EXPECT_EQ(run.interpreter->QueueToString(queue, '\n'), "A\nv B");
    // The queue is emptied by the call, the skipped item included, so nothing is left over for a
    // later text.
    EXPECT_TRUE(queue.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Unknown token] Number 7\n");
}

} // namespace

} // namespace InterpreterTest
