// Where a parse stops, what it reports and logs, and the bounds that keep crafted lists from running
// the parser or the walkers of its tree off the stack or off the list.

#include "ParseCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ParserFailureTest {
namespace {

using namespace TalmisCheck;
// Feeds the parser hand-made token lists and checks how it stops. Most lists go through ParseList,
// which builds a new parser, turns a ParserException into a flag and gathers the reports and log
// lines. The tests cover stops with a report, stops with a log line or nothing, and nesting beyond
// MaxNesting. Two tests keep one parser across several calls instead, because they check what a
// failed Parse leaves behind for Block, Synchronize and Expression.
struct StopCase {
    const char* message;
    Kinds tokens;
    std::string at;
};

TEST(TalmisParserFailureTest, EveryStopReportsItsMessageAtItsToken) {
    // Hand puts an end-of-file token after each list, so a row that just runs out of tokens is
    // reported at "EOF". A report is compared by the token's text alone: in the second row "==" is
    // the text of both the NodeOperator and the NodeEnd. InNode rows start with a complete node
    // opening, so the failure lies in the body.
    const std::vector<StopCase> cases = {
        {"Expect ScopeOperator.", {{Token::ScopeOperator, "##"}}, "EOF"},
        {"Expect NodeIdentifier.", {{Token::NodeOperator, "=="}, {Token::NodeEnd, "=="}}, "=="},
        {"Expect close to NodeIdentifier with NodeEnd.",
         {{Token::NodeOperator, "=="}, {Token::NodeIdentifier, "n"}, {Token::Text, "t"}},
         "t"},
        {"Expect '===' after block.", InNode({{Token::Text, "t"}}), "EOF"},
        {"Expect MetaIdentifier followed with ParameterIdentifier.",
         {{Token::MetaIdentifier, "m"}, {Token::Number, "1"}},
         "1"},
        {"LeftCurlyBracket expected!",
         InNode({{Token::ExpressionOperator, "~"}, {Token::LoudOperator, "!"}, {Token::Identifier, "x"}}), "x"},
        {"Expected assign!",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::Variable, "x"},
                 {Token::Number, "1"}}),
         "1"},
        {"RightCurlyBracket expected!",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::Number, "1"},
                 {Token::NodeEnd, "==="}}),
         "==="},
        {"Expect '(' after 'if'.", InNode({{Token::ConditionOperator, "~if"}, {Token::Identifier, "a"}}), "a"},
        {"Expect ')' after if condition.",
         InNode({{Token::ConditionOperator, "~if"},
                 {Token::LeftParenthesis, "("},
                 {Token::Identifier, "a"},
                 {Token::Text, "t"}}),
         "t"},
        {"Close condition operator expected after else block!",
         InNode({{Token::ConditionOperator, "~if"},
                 {Token::LeftParenthesis, "("},
                 {Token::Identifier, "a"},
                 {Token::RightParenthesis, ")"},
                 {Token::ElseConditionOperator, "~else"},
                 {Token::Text, "t"}}),
         "EOF"},
        {"Close condition operator expected after if/elif block!",
         InNode({{Token::ConditionOperator, "~if"},
                 {Token::LeftParenthesis, "("},
                 {Token::Identifier, "a"},
                 {Token::RightParenthesis, ")"},
                 {Token::Text, "t"}}),
         "EOF"},
        {"ReplyGotoIdentifier expected!",
         InNode(
             {{Token::ReplyOperator, "->"}, {Token::Text, "a"}, {Token::ReplyGotoOperator, "|"}, {Token::Text, "b"}}),
         "b"},
        {"ReplyMultiline expected!",
         InNode({{Token::ReplyOperator, "->"}, {Token::Text, "a"}, {Token::NodeEnd, "==="}}), "==="},
        {"GotoOperator expected!",
         InNode({{Token::ReplyOperator, "->"}, {Token::Text, "a"}, {Token::ReplyMultiline, "NL"}, {Token::Text, "b"}}),
         "EOF"},
        {"ReplyGotoIdentifier expected!",
         InNode({{Token::ReplyOperator, "->"},
                 {Token::ReplyMultiline, "NL"},
                 {Token::GotoOperator, "-|"},
                 {Token::Text, "b"}}),
         "b"},
        {"Goto Identifier expected!", InNode({{Token::GotoOperator, "-|"}, {Token::Text, "b"}}), "b"},
        {"LocalizationIdentifier expected!",
         InNode({{Token::Text, "a"}, {Token::LocalizationIdentifier, "$"}, {Token::Text, "b"}}), "b"},
        {"Expected Variable or OpenMethod or Identifier or Object",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::Identifier, "a"},
                 {Token::Dot, "."},
                 {Token::Number, "1"}}),
         "1"},
        {"Expect ')' after arguments.",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::OpenMethod, "f"},
                 {Token::LeftParenthesis, "("},
                 {Token::Number, "1"},
                 {Token::RightCurlyBracket, "}"}}),
         "}"},
        {"Expect ')' after expression.",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::LeftParenthesis, "("},
                 {Token::Number, "1"},
                 {Token::RightCurlyBracket, "}"}}),
         "}"},
        {"Expected expression.",
         InNode({{Token::ExpressionOperator, "~"}, {Token::LeftCurlyBracket, "{"}, {Token::RightCurlyBracket, "}"}}),
         "}"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = ParseList(Hand(c.tokens));
        EXPECT_TRUE(parsed.stopped) << c.message;
        // Comparing the whole list also rules out a second report while the stop unwinds.
        EXPECT_EQ(parsed.reports, (std::vector<Report>{{c.at, c.message}})) << c.message;
        EXPECT_TRUE(parsed.logs.empty()) << c.message;
    }
}

struct SilentCase {
    const char* name;
    Kinds tokens;
    std::vector<std::string> logs;
};

TEST(TalmisParserFailureTest, SomeStopsOnlyLogOrSayNothing) {
    // The number after "[Statement not found]" is the token's index: InNode puts "==", "n" and
    // "==" at 0 to 2, so the first body token is at 3, and the -1 values are the ones Hand gives
    // each token. The row with the absent expression must stay last, because the check after the
    // loop fetches it with cases.back().
    const std::vector<SilentCase> cases = {
        {"no declaration",
         {{Token::Text, "t"}},
         {"[TalmisParser.GotError] We got no match, for token [Text]. Count:2\n"}},
        {"meta value of another kind",
         {{Token::MetaIdentifier, "m"}, {Token::ParameterIdentifier, "p"}, {Token::Identifier, "x"}},
         {}},
        {"expression statement without a bracket",
         InNode({{Token::ExpressionOperator, "~"}, {Token::Identifier, "x"}}),
         {}},
        {"no node-body form", InNode({{Token::Number, "1"}}), {"[Statement not found] 3 -1:-1 [-1] Number \"1\"\n"}},
        {"absent expression",
         InNode({{Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::Plus, "+"},
                 {Token::Number, "1"},
                 {Token::RightCurlyBracket, "}"}}),
         {"[ExpressionBody] We have a PROBLEM\n"}},
    };
    for (const auto& c : cases) {
        const Parsed parsed = ParseList(Hand(c.tokens));
        EXPECT_TRUE(parsed.stopped) << c.name;
        EXPECT_EQ(parsed.logs, c.logs) << c.name;
    }
    // The absent expression was reported before the stop.
    EXPECT_EQ(ParseList(Hand(cases.back().tokens)).reports, (std::vector<Report>{{"+", "Missing left-hand operand."}}));
}

TEST(TalmisParserFailureTest, AnUnclosedConditionStopsWhereTheNodeOrTheScriptEnds) {
    // The syntax pass refuses this text, so the list comes as a byte script would bring it.
    const Parsed atNodeEnd = ParseList(Hand(InNode({{Token::ConditionOperator, "~if"},
                                                    {Token::LeftParenthesis, "("},
                                                    {Token::Identifier, "x"},
                                                    {Token::RightParenthesis, ")"},
                                                    {Token::Text, "A"},
                                                    {Token::NodeEnd, "==="}})));
    // The condition's body does not end at "===": the parser tries it as a statement, finds no
    // form for it and logs the stop at index 8, five tokens after the opening "~if" at 3.
    EXPECT_TRUE(atNodeEnd.stopped);
    EXPECT_TRUE(atNodeEnd.reports.empty());
    EXPECT_EQ(atNodeEnd.logs, (std::vector<std::string>{"[Statement not found] 8 -1:-1 [-1] NodeEnd \"===\"\n"}));

    // Without a body the end of file follows the closing bracket at once. The block ends there, so
    // the missing "~end" is noticed and reported rather than logged.
    const Parsed atEnd = ParseList(Hand(InNode({{Token::ConditionOperator, "~if"},
                                                {Token::LeftParenthesis, "("},
                                                {Token::Identifier, "x"},
                                                {Token::RightParenthesis, ")"}})));
    EXPECT_EQ(atEnd.reports, (std::vector<Report>{{"EOF", "Close condition operator expected after if/elif block!"}}));
}

TEST(TalmisParserFailureTest, TheParserNeverLeavesItsList) {
    Reports reports;
    // One parser serves the whole test and the later steps depend on the state the earlier ones
    // left, so the order of the calls matters.
    TalmisParser parser(reports);
    // Both an empty list and one without an end-of-file token are refused with a DataException,
    // not with the ParserException of a syntax error.
    EXPECT_THROW((void)parser.Parse(std::make_shared<Tokens>()), Platform::DataException);
    auto noEnd = std::make_shared<Tokens>();
    noEnd->Add(SyntaxToken("==", Token::NodeOperator, -1, -1, -1, ""));
    EXPECT_THROW((void)parser.Parse(noEnd), Platform::DataException);
    EXPECT_THROW((void)parser.Expression(), Platform::Exception) << "no list after a refused one";

    // A list of the end of file alone, and an end of file in the middle, which ends the script there.
    EXPECT_TRUE(parser.Parse(Hand({})).Statements.empty());
    // Parsing ends at the first end-of-file token, so the text after it never reaches the tree.
    const auto early = Hand(
        {{Token::ScopeOperator, "##"}, {Token::ScopeIdentifier, "a"}, {Token::Eof, "EOF"}, {Token::Text, "unread"}});
    EXPECT_EQ(Dump(parser.Parse(early).Statements), "[Scope(a)]");

    // After a stop at the end of file, the helpers stay on it: the block stops there, and so does a resync.
    EXPECT_THROW((void)parser.Parse(Hand({{Token::ScopeOperator, "##"}})), ParserException);
    // The failed Parse has already reported once; clearing leaves only what Block adds.
    reports.List.clear();
    EXPECT_THROW((void)parser.Block(), ParserException);
    EXPECT_EQ(reports.List, (std::vector<Report>{{"EOF", "Expect '}' after block."}}));
    Platform::LogCapture capture;
    // At the end of file there is nothing to skip, so the call logs one line and returns instead
    // of throwing.
    parser.Synchronize();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[Synchronize] \n");
    // The parser still holds its list here, so this is a syntax stop, unlike the call after the
    // refused list.
    EXPECT_THROW((void)parser.Expression(), ParserException);
}

TEST(TalmisParserFailureTest, SynchronizeSkipsToTheNextNode) {
    Reports reports;
    TalmisParser parser(reports);
    // The first node has text where its name should be, so Parse stops inside it. The next node is
    // complete, and the closing "}" is there because Block reads declarations until a
    // RightCurlyBracket.
    const auto list = Hand({{Token::NodeOperator, "=="},
                            {Token::Text, "a"},
                            {Token::Text, "b"},
                            {Token::NodeEnd, "==="},
                            {Token::NodeOperator, "=="},
                            {Token::NodeIdentifier, "m"},
                            {Token::NodeEnd, "=="},
                            {Token::NodeEnd, "==="},
                            {Token::RightCurlyBracket, "}"}});
    EXPECT_THROW((void)parser.Parse(list), ParserException);
    Platform::LogCapture capture;
    parser.Synchronize();
    // Past the node's end, standing on the next node: the rest parses as declarations.
    EXPECT_EQ(capture.Lines().size(), 1u);
    // Had Synchronize stopped at the "===" or gone past the second node's "==", Block would not
    // find the declaration of m.
    EXPECT_EQ(Dump(parser.Block()), "[Node(m)[]]");
}

// Nesting that runs 100,000 deep, as only a crafted byte script can.
Kinds Repeated(const Kinds& open, int count, const Kinds& middle, const Kinds& close) {
    Kinds all;
    // Openings and closings are repeated equally often around one middle part: "(" and ")" with x
    // and a count of 2 give ((x)). An empty close serves forms that need no closing token.
    for (int i = 0; i < count; ++i) all.insert(all.end(), open.begin(), open.end());
    all.insert(all.end(), middle.begin(), middle.end());
    for (int i = 0; i < count; ++i) all.insert(all.end(), close.begin(), close.end());
    return all;
}

// Every form is built at one below the bound, which must parse, then at one above it and at a far
// larger count, which must be refused.
TEST(TalmisParserFailureTest, NestingPastTheBoundIsRefused) {
    const Kinds x = {{Token::Identifier, "x"}};
    const Kinds condition = {{Token::ConditionOperator, "~if"},
                             {Token::LeftParenthesis, "("},
                             {Token::Identifier, "a"},
                             {Token::RightParenthesis, ")"}};
    const Kinds reply = {{Token::ReplyOperator, "->"}, {Token::ReplyMultiline, "NL"}};
    struct Case {
        const char* name;
        std::function<Kinds(int)> make;
    };
    // The lambdas hold the token lists above by reference, so those lists must live as long as the
    // cases.
    const std::vector<Case> cases = {
        {"brackets",
         [&](int n) {
             return InExpression(Repeated({{Token::LeftParenthesis, "("}}, n, x, {{Token::RightParenthesis, ")"}}));
         }},
        {"prefix operators",
         [&](int n) {
             return InExpression(Repeated({{Token::Bang, "!"}}, n, x, {}));
         }},
        {"calls",
         [&](int n) {
             return InExpression(Repeated({{Token::OpenMethod, "f"}, {Token::LeftParenthesis, "("}}, n, x,
                                          {{Token::RightParenthesis, ")"}}));
         }},
        {"assignments",
         [&](int n) {
             // Assignment groups to the right, so a = a = x nests each value in the one before it.
             return InExpression(Repeated({{Token::Identifier, "a"}, {Token::Assign, "="}}, n, x, {}));
         }},
        {"operator chains",
         [&](int n) {
             // No bracket opens here, but the chain groups to the left: a + a + x is a Binary
             // inside a Binary, and the tree gets deeper with each operator.
             return InExpression(Repeated({{Token::Identifier, "a"}, {Token::Plus, "+"}}, n, x, {}));
         }},
        // A product's levels are given back where the sum after it starts: the deepest point is either chain.
        {"a product then a sum",
         [&](int n) {
             // A count of 2 gives a * a * x + b + b. That is twice as many operators as the count,
             // and one below the bound must still parse.
             Kinds all = Repeated({{Token::Identifier, "a"}, {Token::Multiply, "*"}}, n, x, {});
             for (int i = 0; i < n; ++i) all.insert(all.end(), {{Token::Plus, "+"}, {Token::Identifier, "b"}});
             return InExpression(all);
         }},
        {"member chains",
         [&](int n) {
             Kinds all = x;
             for (int i = 0; i < n; ++i) all.insert(all.end(), {{Token::Dot, "."}, {Token::Identifier, "m"}});
             return InExpression(all);
         }},
        {"condition blocks",
         [&](int n) {
             Kinds all = Repeated(condition, n, {{Token::Text, "t"}}, {{Token::CloseConditionOperator, "~end"}});
             all.push_back({Token::NodeEnd, "==="});
             return InNode(all);
         }},
        {"elif chains",
         [&](int n) {
             Kinds all = condition;
             all.push_back({Token::Text, "t"});
             // Starts at 1 because the opening "~if" is already one level; each "~elif" then
             // becomes an If in the else part of the one before, and a single "~end" closes them
             // all.
             for (int i = 1; i < n; ++i) {
                 all.push_back({Token::ElseIfConditionOperator, "~elif"});
                 all.insert(all.end(), condition.begin() + 1, condition.end());
                 all.push_back({Token::Text, "t"});
             }
             all.push_back({Token::CloseConditionOperator, "~end"});
             all.push_back({Token::NodeEnd, "==="});
             return InNode(all);
         }},
        {"reply bodies",
         [&](int n) {
             // Each level is a reply whose body holds the next reply; the text sits in the
             // innermost one and each level closes with its own goto.
             Kinds all = Repeated(reply, n, {{Token::Text, "t"}},
                                  {{Token::GotoOperator, "-|"}, {Token::ReplyGotoIdentifier, "End"}});
             all.push_back({Token::NodeEnd, "==="});
             return InNode(all);
         }},
    };
    for (const auto& c : cases) {
        const Parsed within = ParseList(Hand(c.make(Talmis::TalmisParser::MaxNesting - 1)));
        EXPECT_FALSE(within.stopped) << c.name;
        // A hundred thousand brackets, the deepest a crafted script is likely to try; the other forms fail the
        // same way at a smaller depth, which keeps the suite quick.
        const int crafted = std::string(c.name) == "brackets" ? 100000 : 5000;
        // The smaller crafted count of 5000 only works while MaxNesting stays below it.
        for (int count : {Talmis::TalmisParser::MaxNesting + 1, crafted}) {
            const Parsed deep = ParseList(Hand(c.make(count)));
            EXPECT_TRUE(deep.stopped) << c.name << " " << count;
            // One report, not one for each open level. The assertion also guards the index 0
            // below.
            ASSERT_EQ(deep.reports.size(), 1u) << c.name << " " << count;
            EXPECT_EQ(deep.reports[0].message, "Nesting too deep.") << c.name;
        }
    }
}

} // namespace

} // namespace ParserFailureTest
