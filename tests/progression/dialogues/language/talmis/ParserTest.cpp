// Scripts parse to the trees their forms stand for: precedence and associativity of every level, the
// declarations, conditions, replies, gotos and texts.

#include "ParseCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ParserTest {
namespace {

using namespace TalmisCheck;

// Parses scripts and compares the dumped tree, written as nested names, with the expected text.
// Forms written as text go through ParseText, which runs both tokenizer passes before the parser;
// other forms are given as token lists built by Hand. In the dumps "_" stands for an absent part.
// Reports that do not stop the parse, such as a bad assignment target or too many arguments, are
// checked together with the tree they leave.
struct TreeCase {
    const char* name;
    std::string body;
    std::string tree;
};

std::string Lit(const std::string& number) { return "Literal(Number," + number + ")"; }
std::string Var(const std::string& name) { return "Variable(" + name + ")"; }

TEST(TalmisParserTest, ExpressionsKeepPrecedenceAndAssociativity) {
    // The nesting of the dump carries the answer. For 1 - 2 - 3 the inner Binary holds 1 and 2, so
    // the left pair is taken first; for a + b * c the inner one holds b and c, although the plus
    // is read before the star. In assignments the target decides the node: x becomes an Assign,
    // a.b a Set on the object a.
    const std::vector<TreeCase> cases = {
        {"term is left-associative", "~{1 - 2 - 3}",
         "Expr(Binary(Binary(" + Lit("1") + ",-," + Lit("2") + "),-," + Lit("3") + "))"},
        {"factor is left-associative", "~{1 % 2 / 3}",
         "Expr(Binary(Binary(" + Lit("1") + ",%," + Lit("2") + "),/," + Lit("3") + "))"},
        {"factor binds tighter than term", "~{a + b * c}",
         "Expr(Binary(" + Var("a") + ",+,Binary(" + Var("b") + ",*," + Var("c") + ")))"},
        {"and binds tighter than or", "~{a || b && c}",
         "Expr(Logical(" + Var("a") + ",||,Logical(" + Var("b") + ",&&," + Var("c") + ")))"},
        {"or is left-associative", "~{a || b || c}",
         "Expr(Logical(Logical(" + Var("a") + ",||," + Var("b") + "),||," + Var("c") + "))"},
        {"equality is left-associative", "~{a == b != c}",
         "Expr(Binary(Binary(" + Var("a") + ",==," + Var("b") + "),!=," + Var("c") + "))"},
        {"comparison binds tighter than equality", "~{a < b == c >= d}",
         "Expr(Binary(Binary(" + Var("a") + ",<," + Var("b") + "),==,Binary(" + Var("c") + ",>=," + Var("d") + ")))"},
        {"equality binds tighter than and", "~{a == 1 && b}",
         "Expr(Logical(Binary(" + Var("a") + ",==," + Lit("1") + "),&&," + Var("b") + "))"},
        {"term binds tighter than comparison", "~{a > b - 1}",
         "Expr(Binary(" + Var("a") + ",>,Binary(" + Var("b") + ",-," + Lit("1") + ")))"},
        {"prefix minus", "~{-1 * 2}", "Expr(Binary(Prefix(-," + Lit("1") + "),*," + Lit("2") + "))"},
        {"grouping", "~!{(a + 1) * 2}",
         "LoudExpr(Binary(Grouping(Binary(" + Var("a") + ",+," + Lit("1") + ")),*," + Lit("2") + "))"},
        {"call with arguments", "~{f(1, \"s\")}", "Expr(Call(Variable(f),[" + Lit("1") + ",Literal(String,\"s\")]))"},
        {"call without arguments", "~{f()}", "Expr(Call(Variable(f),[]))"},
        {"member call", "~{Quest.Has(\"Gate\")}", "Expr(Call(Get(Variable(Quest),Has),[Literal(String,\"Gate\")]))"},
        {"string quotes are dropped", "~{\"say \"}", "Expr(Literal(String,\"say \"))"},
        {"fractions", "~{1.5}", "Expr(" + Lit("1.5") + ")"},
        {"assignment to a name", "~{x += 2}", "Expr(Assign(+=,x," + Lit("2") + "))"},
        {"assignment to a dotted name", "~{a.b = c}", "Expr(Set(Variable(a),b,=," + Var("c") + "))"},
    };
    for (const auto& c : cases) {
        // A row holds the expression alone; Node adds the opening and closing lines, and the line
        // break ends the statement's line before "===". NodeDump wraps the expected tree the same
        // way.
        const Parsed parsed = ParseText(Node(c.body + "\n"));
        EXPECT_FALSE(parsed.stopped) << c.name;
        EXPECT_EQ(parsed.dump, NodeDump(c.tree)) << c.name;
        EXPECT_TRUE(parsed.reports.empty()) << c.name;
    }
}

// Forms the syntax pass never lets through, as a byte script can still bring them.
TEST(TalmisParserTest, HandMadeListsReachTheOtherForms) {
    // Each list passed in is put between "~{" and "}" in a node, so its first token has index 5 in
    // the parser's list.
    const auto statement = [](const Kinds& expression) { return ParseList(Hand(InExpression(expression))); };
    const Parsed chained = statement({{Token::Identifier, "a"},
                                      {Token::Assign, "="},
                                      {Token::Identifier, "b"},
                                      {Token::Assign, "="},
                                      {Token::Identifier, "c"}});
    EXPECT_EQ(chained.dump, NodeDump("Expr(Assign(=,a,Assign(=,b,Variable(c))))"));
    // Each assignment keeps its own sign token.
    const auto& body = FirstInNode<Talmis::Statement::ExpressionStatement>(chained);
    const auto& first = static_cast<const Talmis::Expression::Assign&>(*body.Value);
    const auto& second = static_cast<const Talmis::Expression::Assign&>(*first.Value);
    // Both signs read "=", so the dump cannot tell them apart; the pointers can.
    EXPECT_NE(first.AssignSign, second.AssignSign);
    // Index 6 is the first "=": the node opening takes 0 to 2, "~" and "{" take 3 and 4, and a is
    // at 5. The pointer is into the tree's own TokenList, so it holds only while that list is kept
    // unchanged.
    EXPECT_EQ(first.AssignSign, &(*chained.tree->TokenList)[6]) << "the tree points into the list";

    // Prefix operators nest inwards: the one nearest the operand is applied first.
    EXPECT_EQ(statement({{Token::Bang, "!"}, {Token::Minus, "-"}, {Token::Identifier, "x"}}).dump,
              NodeDump("Expr(Prefix(!,Prefix(-,Variable(x))))"));
    EXPECT_EQ(statement({{Token::PlusPlus, "++"}, {Token::MinusMinus, "--"}, {Token::Identifier, "x"}}).dump,
              NodeDump("Expr(Prefix(++,Prefix(--,Variable(x))))"));
    EXPECT_EQ(
        statement({{Token::Identifier, "a"}, {Token::PlusPlus, "++"}, {Token::Dot, "."}, {Token::Identifier, "b"}})
            .dump,
        NodeDump("Expr(Get(Postfix(++,Variable(a)),b))"));
    // Postfix operators nest the other way, with the last one read outermost.
    EXPECT_EQ(statement({{Token::Identifier, "a"}, {Token::MinusMinus, "--"}, {Token::PlusPlus, "++"}}).dump,
              NodeDump("Expr(Postfix(++,Postfix(--,Variable(a))))"));
    // The result of a call can be called again, so the second pair of brackets wraps the first
    // Call.
    EXPECT_EQ(statement({{Token::OpenMethod, "f"},
                         {Token::LeftParenthesis, "("},
                         {Token::RightParenthesis, ")"},
                         {Token::LeftParenthesis, "("},
                         {Token::RightParenthesis, ")"}})
                  .dump,
              NodeDump("Expr(Call(Call(Variable(f),[]),[]))"));
    // Object tokens are taken as names on both sides of the dot, and give the same Set form as a
    // dotted name in a text.
    EXPECT_EQ(
        statement(
            {{Token::Object, "a"}, {Token::Dot, "."}, {Token::Object, "b"}, {Token::Assign, "="}, {Token::Number, "1"}})
            .dump,
        NodeDump("Expr(Set(Variable(a),b,=," + Lit("1") + "))"));

    const Parsed grouped = statement({{Token::LeftParenthesis, "("},
                                      {Token::Identifier, "a"},
                                      {Token::RightParenthesis, ")"},
                                      {Token::Assign, "="},
                                      {Token::Identifier, "c"}});
    // A bracketed name is no assignment target. The parser reports it at the "=" and goes on; the
    // value c is read but dropped, and the statement keeps only the grouping.
    EXPECT_EQ(grouped.dump, NodeDump("Expr(Grouping(Variable(a)))"));
    EXPECT_EQ(grouped.reports, (std::vector<Report>{{"=", "Invalid assignment target."}}));

    struct Missing {
        Token kind;
        std::string text;
    };
    // One operator from each binary level: equality, comparison, term and factor. As a call
    // argument, an expression without its left operand is reported and kept as an absent argument,
    // and the parse goes on; as a whole statement the same form stops it.
    for (const Missing& m : {Missing{Token::EqualEqual, "=="}, Missing{Token::GreaterEqual, ">="},
                             Missing{Token::Plus, "+"}, Missing{Token::Modulus, "%"}}) {
        const Parsed parsed = statement({{Token::OpenMethod, "f"},
                                         {Token::LeftParenthesis, "("},
                                         {m.kind, m.text},
                                         {Token::Number, "1"},
                                         {Token::RightParenthesis, ")"}});
        EXPECT_EQ(parsed.dump, NodeDump("Expr(Call(Variable(f),[_]))")) << m.text;
        EXPECT_EQ(parsed.reports, (std::vector<Report>{{m.text, "Missing left-hand operand."}})) << m.text;
    }
}

TEST(TalmisParserTest, DeclarationsAndStatements) {
    // Reply lists its goto target, text block, condition, body and a loud mark. A one-line reply
    // has no body, while a multi-line one has a Block there. Each "~elif" sits as an If in the
    // else part of the one before, so three conditions and an "~else" still close with a single
    // "~end". "~unless" gives the same If with its condition wrapped in Inverted.
    const std::vector<TreeCase> cases = {
        {"scope words joined", "## Dider.Intro\n", "[Scope(Dider.Intro)]"},
        {"empty node", "== n ==\n===\n", "[Node(n)[]]"},
        {"text", Node("Hello there.\n"), NodeDump("Text(Hello there.|_)")},
        {"localized text keeps only the key", Node("Hi $k_ey\n"), NodeDump("Text(Hi|k_ey)")},
        {"elif chain", Node("~if (x)\nA\n~elif (y)\nB\n~elif (z)\nC\n~else\nD\n~end\n"),
         NodeDump("If(Variable(x),Block[Text(A|_)],If(Variable(y),Block[Text(B|_)],If(Variable(z),Block[Text(C|_)],"
                  "Block[Text(D|_)])))")},
        {"if without else", Node("~if (x)\nA\n~end\n"), NodeDump("If(Variable(x),Block[Text(A|_)],_)")},
        {"unless is inverted", Node("~unless (x)\nA\n~end\n"),
         NodeDump("If(Inverted(Variable(x)),Block[Text(A|_)],_)")},
        {"one-line reply", Node("-> Go | End\n"), NodeDump("Reply(End,Block[Text(Go|_)],_,_)")},
        {"one-line reply with a loud condition", Node("-> Hi ~{x} | End ~!if (a)\n"),
         NodeDump("Reply(End,Block[Text(Hi|_);Expr(Variable(x))],Variable(a),_,loud)")},
        {"one-line reply with an inverted condition", Node("-> Go | End ~unless (a)\n"),
         NodeDump("Reply(End,Block[Text(Go|_)],Inverted(Variable(a)),_)")},
        {"multi-line reply", Node("-> Ask\n  What?\n-| End\n"),
         NodeDump("Reply(End,Block[Text(Ask|_)],_,Block[Text(What?|_)])")},
        {"goto", Node("-| End\n"), NodeDump("Goto(End,_)")},
        {"goto with a condition", Node("-| End ~if (a)\n"), NodeDump("Goto(End,Variable(a))")},
        {"two nodes", "== a ==\nA\n===\n== b ==\n-| a\n===\n", "[Node(a)[Text(A|_)];Node(b)[Goto(a,_)]]"},
    };
    for (const auto& c : cases) {
        // The body is parsed as it stands, without Node around it, since the scope and two-node
        // rows need the top level.
        const Parsed parsed = ParseText(c.body);
        EXPECT_FALSE(parsed.stopped) << c.name;
        EXPECT_EQ(parsed.dump, c.tree) << c.name;
    }
}

TEST(TalmisParserTest, HandMadeDeclarationsAndReplies) {
    EXPECT_EQ(ParseList(Hand({})).dump, "[]");
    EXPECT_EQ(
        ParseList(Hand({{Token::MetaIdentifier, "m"}, {Token::ParameterIdentifier, "p"}, {Token::Number, "1"}})).dump,
        "[Meta(m,1)]");
    // The first reply has an expression as its only content. The second has no content, a
    // condition before its line break and no lines before its goto.
    const auto reply = Hand({{Token::NodeOperator, "=="},
                             {Token::NodeIdentifier, "n"},
                             {Token::NodeEnd, "=="},
                             {Token::ReplyOperator, "->"},
                             {Token::ExpressionOperator, "~"},
                             {Token::LeftCurlyBracket, "{"},
                             {Token::Identifier, "x"},
                             {Token::RightCurlyBracket, "}"},
                             {Token::ReplyGotoOperator, "|"},
                             {Token::ReplyGotoIdentifier, "End"},
                             {Token::ReplyOperator, "->"},
                             {Token::InvertLoudConditionOperator, "~!unless"},
                             {Token::LeftParenthesis, "("},
                             {Token::Identifier, "a"},
                             {Token::RightParenthesis, ")"},
                             {Token::ReplyMultiline, "NL"},
                             {Token::GotoOperator, "-|"},
                             {Token::ReplyGotoIdentifier, "Back"},
                             {Token::NodeEnd, "==="}});
    // The second reply's empty body is Block[], not "_": the line break makes it a multi-line
    // reply even with nothing inside.
    EXPECT_EQ(
        ParseList(reply).dump,
        NodeDump("Reply(End,Block[Expr(Variable(x))],_,_);Reply(Back,Block[],Inverted(Variable(a)),Block[],loud)"));

    // A goto takes no loud condition: the operator is left for the next statement, which it is not.
    const Parsed loudGoto = ParseList(Hand({{Token::NodeOperator, "=="},
                                            {Token::NodeIdentifier, "n"},
                                            {Token::NodeEnd, "=="},
                                            {Token::GotoOperator, "-|"},
                                            {Token::ReplyGotoIdentifier, "End"},
                                            {Token::LoudConditionOperator, "~!if"},
                                            {Token::LeftParenthesis, "("},
                                            {Token::Identifier, "a"},
                                            {Token::RightParenthesis, ")"},
                                            {Token::NodeEnd, "==="}}));
    // The parse stops at index 5, just after the goto's target at 4, and only logs.
    EXPECT_TRUE(loudGoto.stopped);
    EXPECT_TRUE(loudGoto.reports.empty());
    EXPECT_EQ(loudGoto.logs, (std::vector<std::string>{"[Statement not found] 5 -1:-1 [-1] LoudConditionOperator "
                                                       "\"~!if\"\n"}));
}

TEST(TalmisParserTest, ArgumentsPastSixteenAreReportedAndKept) {
    // Counts on both sides of the limit: 16 gives no report, 17 gives one and 18 gives two.
    for (int count : {16, 17, 18}) {
        std::string arguments;
        for (int i = 0; i < count; ++i) arguments += (i ? ", " : "") + std::to_string(i);
        const Parsed parsed = ParseText(Node("~{f(" + arguments + ")}\n"));
        // After a stop there is no tree for FirstInNode to read, so the loop must not go on.
        ASSERT_FALSE(parsed.stopped) << count;
        EXPECT_EQ(parsed.reports.size(), static_cast<std::size_t>(count - 16)) << count;
        for (const Report& report : parsed.reports)
            EXPECT_EQ(report.message, "Cannon have more then 16 arguments for a function");
        const auto& statement = FirstInNode<Talmis::Statement::ExpressionStatement>(parsed);
        EXPECT_EQ(static_cast<const Talmis::Expression::Call&>(*statement.Value).Arguments.size(),
                  static_cast<std::size_t>(count));
    }
    // Each report stands at the token after the argument.
    const Parsed eighteen = ParseText(Node("~{f(0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)}\n"));
    // The seventeenth argument, 16, is followed by "," and the eighteenth, 17, by ")"; the first
    // sixteen bring no report.
    EXPECT_EQ(eighteen.reports, (std::vector<Report>{{",", "Cannon have more then 16 arguments for a function"},
                                                     {")", "Cannon have more then 16 arguments for a function"}}));
}

} // namespace

} // namespace ParserTest
