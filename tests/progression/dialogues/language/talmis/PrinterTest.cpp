// The printer's forms of every node, over parsed scripts and hand-made lists.

#include "ParseCheck.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/Printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PrinterTest {
namespace {

using namespace TalmisCheck;
using Talmis::Printer;

// The printed node body statements of a parsed one-node script, each on its own.
std::vector<std::string> PrintedBody(const Parsed& parsed) {
    std::vector<std::string> printed;
    Printer printer;
    // The cast is unchecked, so the script must begin with a node: a leading "##" header would put
    // a scope at index 0 instead. An empty tree makes at(0) throw.
    const auto& node = static_cast<const Talmis::Statement::Node&>(*parsed.tree->Statements.at(0));
    // Statements are visited one by one rather than through their node, so no "Node: [n]" heading
    // appears. An exception from the printer passes straight to the caller, which the failure
    // tests below rely on.
    for (const auto& statement : node.Body) printed.push_back(statement->Accept<std::string>(printer));
    return printed;
}

// The body leaves out its last line break, which the loop adds, and must parse to exactly one
// statement.
struct PrintCase {
    const char* name;
    std::string body;
    std::string printed;
};

TEST(PrinterTest, PrintsEveryFormOfItsTable) {
    // The expected strings are exact down to their blanks: an assignment has two blanks before its
    // value, and a call ends each argument with a line break. The "text" row shows that a
    // localization key after the words is not printed.
    const std::vector<PrintCase> cases = {
        {"binary", "~{1 + 2}", "(Expression (+ [Number '1'] [Number '2']))"},
        {"loud", "~!{x}", "(LoudExpression Variable.x)"},
        {"assign", "~{x = 1}", "(Expression (x =  [Number '1']))"},
        {"set", "~{a.b = 1}", "(Expression (SET b Variable.a [Number '1']))"},
        {"get", "~{a.b}", "(Expression (Get b Variable.a))"},
        {"call without arguments", "~{f()}", "(Expression (Call[Variable.f] with args:  ))"},
        {"call", "~{f(1, \"s\")}", "(Expression (Call[Variable.f] with args:  [Number '1']\n[String 's']\n))"},
        {"grouping", "~{(a)}", "(Expression (Group Variable.a))"},
        {"logical", "~{a && b}", "(Expression (&& Variable.a Variable.b))"},
        {"not", "~{!a}", "(Expression not Variable.a)"},
        {"text", "Hello $k_ey", "Hello"},
        {"if", "~if (a)\nA\n~end", "(if Variable.a (Block A\n))"},
        {"if else", "~if (a)\nA\n~else\nB\n~end", "(if Variable.a (Block A\n))(else\n (Block B\n))"},
        {"elif", "~if (a)\nA\n~elif (b)\nB\n~end", "(if Variable.a (Block A\n))(else\n (if Variable.b (Block B\n)))"},
        {"unless", "~unless (a)\nA\n~end", "(if !(Variable.a) (Block A\n))"},
        {"reply", "-> Go | End", "(Block Go\n)->End"},
        {"reply with a condition", "-> Go | End ~if (a)", "(Block Go\n)->End CHECK: Variable.a"},
        {"multi-line reply", "-> Ask\n  What?\n-| End", "(Block Ask\n)->EndBlock(Block What?\n)"},
        {"multi-line reply with a condition", "-> Ask ~if (a)\n  What?\n-| End",
         "(Block Ask\n)->End CHECK: Variable.a Block(Block What?\n)"},
        {"goto", "-| End", "|->End"},
        {"goto with a condition", "-| End ~unless (a)", "|->End CHECK: !(Variable.a)"},
    };
    // The prefix "!" logs its operator.
    Platform::LogCapture capture;
    for (const auto& c : cases) {
        const Parsed parsed = ParseText(Node(c.body + "\n"));
        // A script that did not parse ends the whole test before its tree is read, while a wrong
        // form below only fails its own row.
        ASSERT_FALSE(parsed.stopped) << c.name;
        // Comparing with a list of one also checks the number of statements: an "~elif" chain must
        // stay one nested statement.
        EXPECT_EQ(PrintedBody(parsed), std::vector<std::string>{c.printed}) << c.name;
    }
}

TEST(PrinterTest, PrintsScopesNodesAndExpressions) {
    const Parsed parsed = ParseText("## Dider\n== n ==\nA\n-| n\n===\n");
    Printer printer;
    ASSERT_EQ(parsed.tree->Statements.size(), 2u);
    EXPECT_EQ(parsed.tree->Statements[0]->Accept<std::string>(printer), "Scope: Dider");
    // Visiting the node itself prints the heading and then each body statement with a line break
    // after it. The jump back to "n" prints only its destination.
    EXPECT_EQ(parsed.tree->Statements[1]->Accept<std::string>(printer), "Node: [n]\nA\n|->n\n");
    // The builder starts afresh for each node.
    EXPECT_EQ(parsed.tree->Statements[1]->Accept<std::string>(printer), "Node: [n]\nA\n|->n\n");

    const Parsed expression = ParseText(Node("~{1 - 2}\n"));
    const auto& statement = FirstInNode<Talmis::Statement::ExpressionStatement>(expression);
    // Print is given the inner expression, so the "(Expression ...)" wrapper that the statement
    // adds is absent.
    EXPECT_EQ(printer.Print(*statement.Value), "(- [Number '1'] [Number '2'])");
    EXPECT_EQ(printer.Parenthesize("Name", {}), "(Name)");
    // A null part prints as "Wrong: " instead of failing, and the part after it still prints.
    EXPECT_EQ(printer.Parenthesize2("Name", {static_cast<const Talmis::Expression*>(nullptr), &statement}),
              "(Name Wrong:  (Expression (- [Number '1'] [Number '2'])))");
}

TEST(PrinterTest, PostfixMetaAndOtherPrefixOperatorsFail) {
    Printer printer;
    Platform::LogCapture capture;
    const Parsed minus = ParseText(Node("~{-1}\n"));
    // EXPECT_THROW could not look at the message, so the exception is caught by hand.
    try {
        (void)PrintedBody(minus);
        ADD_FAILURE() << "printed a prefix minus";
    } catch (const Talmis::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "Operation for Minus was not implemented!");
    }
    ASSERT_EQ(capture.Lines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(capture.Lines()[0].text.rfind("[Printer] ", 0), 0u) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("Minus \"-\""), std::string::npos) << capture.Lines()[0].text;

    const Parsed postfix = ParseList(Hand(InExpression({{Token::Identifier, "a"}, {Token::PlusPlus, "++"}})));
    EXPECT_THROW((void)PrintedBody(postfix), Talmis::NotImplementedException);
    const Parsed meta =
        ParseList(Hand({{Token::MetaIdentifier, "m"}, {Token::ParameterIdentifier, "p"}, {Token::String, "v"}}));
    // The meta statement stands at the top level, outside a node, so PrintedBody with its cast to
    // a node cannot be used here.
    EXPECT_THROW((void)meta.tree->Statements[0]->Accept<std::string>(printer), Talmis::NotImplementedException);
}

} // namespace

} // namespace PrinterTest
