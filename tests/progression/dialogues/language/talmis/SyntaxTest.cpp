// The syntax pass over whole scripts: the kinds, values, scopes and depths each form leaves behind.

#include "TalmisCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace SyntaxTest {
namespace {

using namespace TalmisCheck;

// What one token must look like after the syntax pass. Positions are not part of it; the fold
// tests at the end check those.
struct Row {
    Token kind;
    std::string value;
    std::string scope;
    int32_t depth;

    // Compares all four fields, so a right kind at a wrong depth still fails.
    bool operator==(const Row&) const = default;
    // Lets the test library print a row in a readable form when two lists differ.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << ToString(row.kind) << " \"" << row.value << "\" [" << row.scope << "] " << row.depth;
    }
};

// The rows leave out the end of file and give scope names without padding, cut by hand to 12
// characters where they are longer. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct SyntaxCase {
    const char* name;
    std::string script;
    std::vector<Row> rows;
};

// Every token but the end of file, its scope name as stored (12 characters).
std::vector<Row> Rows(const Tokens& tokens) {
    std::vector<Row> rows;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        const auto& token = tokens[i];
        // The end of file is left out so that each case need not repeat it; the test checks it
        // apart, as the last token.
        if (token.Type == Token::Eof) continue;
        // The scope is copied into a string, so a row owns its text.
        rows.push_back({token.Type, token.Value, std::string(token.Scope()), token.Depth});
    }
    return rows;
}

// Brings a scope name to the stored width: "Text" gets eight blanks and "NodeHeader" two, while
// "InlineExpres" already has 12 characters and stays as it is. A longer name would be cut, just as
// the stored one is.
std::string Padded(std::string scope) {
    scope.resize(12, ' ');
    return scope;
}

// A node around the given body lines.
std::string InNode(const std::string& body) { return "== n ==\n" + body + "===\n"; }

// The rows a node header "== n ==" and its line break give.
std::vector<Row> Header() {
    // The three header tokens lie one level deeper than the line break after them, which already
    // belongs to the node. The closing "==" has the same kind as the "===" that ends the node, so
    // only value, scope and depth tell them apart.
    return {{Token::NodeOperator, "==", "NodeHeader", 3},
            {Token::NodeIdentifier, "n", "NodeHeader", 3},
            {Token::NodeEnd, "==", "NodeHeader", 3},
            {Token::NewLine, "NL", "Node", 2}};
}

// Puts the rows of a body between those of its header and its end, matching the text that InNode
// builds. The two must change together: a line added to one needs its rows in the other.
std::vector<Row> Node(std::vector<Row> body) {
    std::vector<Row> rows = Header();
    rows.insert(rows.end(), body.begin(), body.end());
    rows.push_back({Token::NodeEnd, "===", "Node", 2});
    // The node is over at this break, so it falls back to the outermost scope at depth 1. A script
    // that ends right after "===" has no such row, which is why the first case below writes its
    // rows out in full.
    rows.push_back({Token::NewLine, "NL", "Any", 1});
    return rows;
}

class TalmisSyntaxTest : public testing::TestWithParam<SyntaxCase> {};

// Runs the pass over one script and compares the whole token list, so a missing, extra or unfolded
// token fails as surely as a wrong field.
TEST_P(TalmisSyntaxTest, LeavesKindsValuesScopesAndDepths) {
    const SyntaxCase& c = GetParam();
    const Checked checked = Check(c.script);
    // Both error checks stop the test early, because a pass that failed leaves the list only
    // partly rewritten and the comparison would bury the real message.
    ASSERT_FALSE(checked.parseError.has_value()) << checked.parseError->Message;
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    // The parameter is const, so the rows are copied before their scopes are padded.
    std::vector<Row> expected = c.rows;
    for (Row& row : expected) row.scope = Padded(row.scope);
    EXPECT_EQ(Rows(checked.tokens), expected);
    EXPECT_EQ(checked.tokens.Last().Type, Token::Eof);
}

// Depth counts the open rules: a node's own tokens are at 2, its body at 3 and plain text at 4. An
// inline expression that starts a line is at 4, but one that follows text is at 5, as in
// "InlineExpressionSplitsTheText". The fold joins at most the last nine words, so twelve words
// leave three single ones and one text of nine. Kinds can change during the pass: "x" becomes a
// variable only because "=" follows it, and "1", "." and "5" become one number. Strings keep their
// quotes.
const std::vector<SyntaxCase> Cases = {
    {"NodeOfTwoWords",
     "== n ==\nHello there\n===",
     {{Token::NodeOperator, "==", "NodeHeader", 3},
      {Token::NodeIdentifier, "n", "NodeHeader", 3},
      {Token::NodeEnd, "==", "NodeHeader", 3},
      {Token::NewLine, "NL", "Node", 2},
      {Token::Text, "Hello there", "Text", 4},
      {Token::NewLine, "NL", "NodeBody", 3},
      {Token::NodeEnd, "===", "Node", 2}}},
    {"TwelveWordsFoldOnlyTheLastNine", InNode("one two three four five six seven eight nine ten eleven twelve\n"),
     Node({{Token::Text, "one", "Text", 4},
           {Token::Text, "two", "Text", 4},
           {Token::Text, "three", "Text", 4},
           {Token::Text, "four five six seven eight nine ten eleven twelve", "Text", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"WordsBeforeACommentKeepTheirBlank", InNode("hello there // not said\n"),
     Node({{Token::Text, "hello there ", "Text", 4}, {Token::NewLine, "NL", "NodeBody", 3}})},
    {"InlineExpressionSplitsTheText", InNode("hello there ~{x} friend\n"),
     Node({{Token::Text, "hello there ", "Text", 4},
           {Token::ExpressionOperator, "~", "InlineExpres", 5},
           {Token::LeftCurlyBracket, "{", "InlineExpres", 5},
           {Token::Identifier, "x", "Expression", 6},
           {Token::RightCurlyBracket, "}", "InlineExpres", 5},
           {Token::Text, "friend", "Text", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"DotsCommasBracketsOperatorsAndNumbersAreTextToo", InNode("At 5, go. (now = x + y\n"),
     Node({{Token::Text, "At", "Text", 4},
           {Token::Text, "5", "Text", 4},
           {Token::Text, ", go. (now = x + y", "Text", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"OneLineReplyWithConditionAndTag", InNode("-> Go | there ~if (x >= 1) #tag\n"),
     Node({{Token::ReplyOperator, "->", "Reply", 4},
           {Token::Text, "Go", "Text", 5},
           {Token::ReplyGotoOperator, "|", "ReplyOneLine", 5},
           {Token::ReplyGotoIdentifier, "there", "ReplyOneLine", 5},
           {Token::ConditionOperator, "~if", "ConditionExp", 6},
           {Token::LeftParenthesis, "(", "Condition", 7},
           {Token::Identifier, "x", "Expression", 8},
           {Token::GreaterEqual, ">=", "Expression", 8},
           {Token::Number, "1", "Expression", 8},
           {Token::RightParenthesis, ")", "Condition", 7},
           {Token::TagIdentifier, "#", "Tag", 6},
           {Token::TagIdentifier, "tag", "Tag", 6},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"MultiLineReplyMarksItsLineBreak", InNode("-> Ask\nWhat now\n-| there\n"),
     Node({{Token::ReplyOperator, "->", "Reply", 4},
           {Token::Text, "Ask", "Text", 5},
           {Token::ReplyMultiline, "NL", "ReplyMultili", 5},
           {Token::Text, "What now", "Text", 7},
           {Token::NewLine, "NL", "ReplyMultili", 6},
           {Token::GotoOperator, "-|", "ReplyMultili", 6},
           {Token::ReplyGotoIdentifier, "there", "ReplyMultili", 6},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"JumpWithLoudConditionAndKey", InNode("-| there ~!unless (done) $key\n"),
     Node({{Token::GotoOperator, "-|", "FastReply", 4},
           {Token::ReplyGotoIdentifier, "there", "FastReply", 4},
           {Token::InvertLoudConditionOperator, "~!unless", "ConditionExp", 5},
           {Token::LeftParenthesis, "(", "Condition", 6},
           {Token::Identifier, "done", "Expression", 7},
           {Token::RightParenthesis, ")", "Condition", 6},
           {Token::LocalizationIdentifier, "$", "Localization", 5},
           {Token::LocalizationIdentifier, "key", "Localization", 5},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"DottedScopeHeader",
     "## Dider.Intro.Two\n",
     {{Token::ScopeOperator, "##", "ScopeHeader", 2},
      {Token::ScopeIdentifier, "Dider", "ScopeHeader", 2},
      {Token::ScopeIdentifier, ".", "ScopeHeader", 2},
      {Token::ScopeIdentifier, "Intro", "ScopeHeader", 2},
      {Token::ScopeIdentifier, ".", "ScopeHeader", 2},
      {Token::ScopeIdentifier, "Two", "ScopeHeader", 2},
      {Token::NewLine, "NL", "Any", 1}}},
    {"DecimalNumberMergesAndVariableIsRetyped", InNode("~!{x = 1.5}\n"),
     Node({{Token::ExpressionOperator, "~", "InlineExpres", 4},
           {Token::LoudOperator, "!", "InlineExpres", 4},
           {Token::LeftCurlyBracket, "{", "InlineExpres", 4},
           {Token::Variable, "x", "Expression", 5},
           {Token::Assign, "=", "Expression", 5},
           {Token::Number, "1.5", "Expression", 5},
           {Token::RightCurlyBracket, "}", "InlineExpres", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"CallsWithNoArgumentsAndWithTwo", InNode("~{Go()}\n~{Give(\"axe\", 2)}\n"),
     Node({{Token::ExpressionOperator, "~", "InlineExpres", 4},
           {Token::LeftCurlyBracket, "{", "InlineExpres", 4},
           {Token::OpenMethod, "Go", "Expression", 5},
           {Token::LeftParenthesis, "(", "Method", 6},
           {Token::RightParenthesis, ")", "Method", 6},
           {Token::RightCurlyBracket, "}", "InlineExpres", 4},
           {Token::NewLine, "NL", "NodeBody", 3},
           {Token::ExpressionOperator, "~", "InlineExpres", 4},
           {Token::LeftCurlyBracket, "{", "InlineExpres", 4},
           {Token::OpenMethod, "Give", "Expression", 5},
           {Token::LeftParenthesis, "(", "Method", 6},
           {Token::String, "\"axe\"", "Expression", 7},
           {Token::Comma, ",", "Method", 6},
           {Token::Number, "2", "Expression", 7},
           {Token::RightParenthesis, ")", "Method", 6},
           {Token::RightCurlyBracket, "}", "InlineExpres", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"ObjectMemberCallAndAssignment", InNode("~{a.b += c(-1) * (2 - d)}\n"),
     Node({{Token::ExpressionOperator, "~", "InlineExpres", 4},
           {Token::LeftCurlyBracket, "{", "InlineExpres", 4},
           {Token::Object, "a", "Expression", 5},
           {Token::Dot, ".", "Expression", 5},
           {Token::Variable, "b", "Expression", 5},
           {Token::Assign, "+=", "Expression", 5},
           {Token::OpenMethod, "c", "Expression", 5},
           {Token::LeftParenthesis, "(", "Method", 6},
           {Token::Minus, "-", "Expression", 7},
           {Token::Number, "1", "Expression", 7},
           {Token::RightParenthesis, ")", "Method", 6},
           {Token::Multiply, "*", "Expression", 5},
           {Token::LeftParenthesis, "(", "Parentesis", 6},
           {Token::Number, "2", "Expression", 7},
           {Token::Minus, "-", "Expression", 7},
           {Token::Identifier, "d", "Expression", 7},
           {Token::RightParenthesis, ")", "Parentesis", 6},
           {Token::RightCurlyBracket, "}", "InlineExpres", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
    {"NestedConditionBlocksWithElifAndElse",
     InNode("~if (a)\n~unless (b)\ndeep\n~end\n~elif (c)\nmid\n~else\nlow\n~end\n"),
     Node({{Token::ConditionOperator, "~if", "ConditionBlo", 4},
           {Token::LeftParenthesis, "(", "ConditionBlo", 4},
           {Token::Identifier, "a", "Expression", 5},
           {Token::RightParenthesis, ")", "ConditionBlo", 4},
           {Token::NewLine, "NL", "ConditionBlo", 4},
           {Token::InvertConditionOperator, "~unless", "ConditionBlo", 6},
           {Token::LeftParenthesis, "(", "ConditionBlo", 6},
           {Token::Identifier, "b", "Expression", 7},
           {Token::RightParenthesis, ")", "ConditionBlo", 6},
           {Token::NewLine, "NL", "ConditionBlo", 6},
           {Token::Text, "deep", "Text", 8},
           {Token::NewLine, "NL", "NodeBody", 7},
           {Token::CloseConditionOperator, "~end", "ConditionBlo", 6},
           {Token::NewLine, "NL", "NodeBody", 5},
           {Token::ElseIfConditionOperator, "~elif", "ConditionBlo", 4},
           {Token::LeftParenthesis, "(", "ConditionBlo", 4},
           {Token::Identifier, "c", "Expression", 5},
           {Token::RightParenthesis, ")", "ConditionBlo", 4},
           {Token::NewLine, "NL", "ConditionBlo", 4},
           {Token::Text, "mid", "Text", 6},
           {Token::NewLine, "NL", "NodeBody", 5},
           {Token::ElseConditionOperator, "~else", "ConditionBlo", 4},
           {Token::NewLine, "NL", "NodeBody", 5},
           {Token::Text, "low", "Text", 6},
           {Token::NewLine, "NL", "NodeBody", 5},
           {Token::CloseConditionOperator, "~end", "ConditionBlo", 4},
           {Token::NewLine, "NL", "NodeBody", 3}})},
};

// The case name replaces the row number in the test's name, so a failure can be found and run
// again by name, for example "DottedScopeHeader".
INSTANTIATE_TEST_SUITE_P(Table, TalmisSyntaxTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SyntaxCase>& row) { return std::string(row.param.name); });

// Positions count UTF-16 units, but the fold cuts the text by bytes.
TEST(TalmisTextFoldTest, FoldsByBytesWhilePositionsCountUnits) {
    // A word, then a catch-all text that runs up to "~".
    const std::string script = InNode("a \xC3\xA9t\xC3\xA9 w\xC3\xB6lf \xF0\x9F\x98\x80 ~{x} z\n");
    // The sample mixes widths: an accented letter takes two bytes but one unit, and the emoji four
    // bytes but two units. With plain ASCII both counts would agree and a mix-up would go unseen.
    const Checked checked = Check(script);
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    // Tokens 0 to 3 are the header's "==", "n" and "==" and its line break, so the body starts at
    // index 4.
    const auto& folded = checked.tokens[4];
    EXPECT_EQ(folded.Type, Token::Text);
    EXPECT_EQ(folded.Value, "a \xC3\xA9t\xC3\xA9 w\xC3\xB6lf \xF0\x9F\x98\x80 ");
    // Positions start at 0, and the header line with its break takes 8 units.
    EXPECT_EQ(folded.Position, 8);
    // "a été wölf " is 11 units, the emoji two more, then a blank: "~" stands at 8 + 14.
    EXPECT_EQ(checked.tokens[5].Type, Token::ExpressionOperator);
    // The folded text has 14 units but 19 bytes, so a position counted in bytes would give 27 here
    // instead of 22.
    EXPECT_EQ(checked.tokens[5].Position, 22);
    // ByteEnd is one past the last byte. The value's size is in bytes too, so it must equal the
    // distance of 19; the 14 units would not fit.
    EXPECT_EQ(folded.ByteEnd, folded.ByteIndex + folded.Value.size());
}

// A multi-line reply may carry a condition on its first line, and tags after it.
TEST(TalmisTextFoldTest, AMultiLineReplyTakesAConditionThenTagsOnItsFirstLine) {
    // The rows run in this order: four for the header, "->", the text, "~!if", "(", "x", ")", "#",
    // "more" and then the line break, which makes 13 up to index 12.
    const Checked checked = Check(InNode("-> Tell me more ~!if (x) #more\nWell.\n-| out\n"));
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    const auto rows = Rows(checked.tokens);
    // Guards the fixed indexes below, the highest of which is 12. A shorter list must stop the
    // test rather than be read past its end.
    ASSERT_GT(rows.size(), 12u);
    // The text runs right up to the "~", so the blank before the condition stays part of it.
    EXPECT_EQ(rows[5].value, "Tell me more ");
    EXPECT_EQ(rows[6].kind, Token::LoudConditionOperator);
    EXPECT_EQ(rows[10].kind, Token::TagIdentifier);
    // The break after the tag must get the special kind and not the plain NewLine, since it is
    // what opens the reply's body. The condition and the tag before it must not hide that.
    EXPECT_EQ(rows[12].kind, Token::ReplyMultiline);
}

} // namespace

} // namespace SyntaxTest
