// The token table alone: which kinds and values a text is cut into.

#include "TalmisCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace LexingTest {
namespace {

using namespace TalmisCheck;

// Cuts short texts with the shared tokenizer and compares the result with hand-written lists of
// kinds and values. Each table row becomes a named test that calls Parse directly, so the parser
// takes no part. Two further tests look at what the table leaves out: lines, positions and
// offsets, and a text that leaves only the end-of-file token.
struct LexCase {
    const char* name;
    std::string text;
    std::vector<std::pair<Token, std::string>> tokens;
};

class LexingTest : public testing::TestWithParam<LexCase> {};

TEST_P(LexingTest, CutsTheTextIntoKindsAndValues) {
    const LexCase& c = GetParam();
    TalmisTokenizer& tokenizer = Shared();
    const auto parsed = tokenizer.Parse(c.text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error->Message;
    const Tokens& tokens = parsed.Tokens;
    // The rows do not list the end-of-file token, so it must be absent from the compared pairs;
    // its place at the end of the list is checked on its own below.
    EXPECT_EQ(KindsAndValues(tokens), c.tokens);
    ASSERT_GE(tokens.Count(), 1);
    EXPECT_EQ(tokens.Last().Type, Token::Eof);
}

// Several rows show what a blank or the order of signs changes: "-|" is one token while "- |" is
// two, and in "x=-1" the "-" is its own operator while in "x-=1" both signs join into one Assign.
// A row's name becomes part of its test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LexingTest,
    testing::Values(
        LexCase{
            "NameLessEqualName", "a<=b", {{Token::Identifier, "a"}, {Token::Operator, "<="}, {Token::Identifier, "b"}}},
        LexCase{"AssignThenMinus",
                "x=-1",
                {{Token::Identifier, "x"}, {Token::Assign, "="}, {Token::Operator, "-"}, {Token::Number, "1"}}},
        LexCase{"CompoundAssign", "x-=1", {{Token::Identifier, "x"}, {Token::Assign, "-="}, {Token::Number, "1"}}},
        LexCase{"Jump", "-|", {{Token::GotoOperator, "-|"}}}, LexCase{"Reply", "->", {{Token::ReplyOperator, "->"}}},
        LexCase{"MinusBlankBar", "- |", {{Token::Operator, "-"}, {Token::ReplyGotoOperator, "|"}}},
        LexCase{"ElseIf", "~elif", {{Token::ElseIfConditionOperator, "~elif"}}},
        LexCase{"Else", "~else", {{Token::ElseConditionOperator, "~else"}}},
        LexCase{"TildeBlankIf", "~ if", {{Token::ExpressionOperator, "~"}, {Token::Identifier, "if"}}},
        LexCase{"LoudConditions",
                "~!if ~!unless ~unless ~end",
                {{Token::ConditionOperator, "~!if"},
                 {Token::ConditionOperator, "~!unless"},
                 {Token::ConditionOperator, "~unless"},
                 {Token::CloseConditionOperator, "~end"}}},
        LexCase{"NodeEndBeforeOperator", "=== ==", {{Token::NodeEnd, "==="}, {Token::Operator, "=="}}},
        LexCase{"DigitsThenLetters", "12ab", {{Token::Number, "12"}, {Token::Identifier, "ab"}}},
        LexCase{"LettersThenDigits", "ab12", {{Token::Identifier, "ab12"}}},
        LexCase{"NameHoldsDollarAndHash",
                "#tag$key a#b$c",
                {{Token::TagIdentifier, "#"}, {Token::Identifier, "tag$key"}, {Token::Identifier, "a#b$c"}}},
        LexCase{"StringKeepsQuotesAndLetterAfterIt",
                "\"one\ntwo\"x",
                {{Token::String, "\"one\ntwo\""}, {Token::Identifier, "x"}}},
        LexCase{"NameBlankComment", "name // a note", {{Token::Identifier, "name"}}},
        LexCase{
            "NameColonComment", "name:// the rest", {{Token::Identifier, "name"}, {Token::ParameterIdentifier, ":"}}},
        LexCase{"CatchAllTextRunsToTilde",
                "\xC2\xBFQu\xC3\xA9 tal, amigo? ~{x}",
                {{Token::Text, "\xC2\xBFQu\xC3\xA9 tal, amigo? "},
                 {Token::ExpressionOperator, "~"},
                 {Token::LeftCurlyBracket, "{"},
                 {Token::Identifier, "x"},
                 {Token::RightCurlyBracket, "}"}}},
        LexCase{"TextEndingInSlash", "word /", {{Token::Identifier, "word"}, {Token::Operator, "/"}}},
        LexCase{"UnclosedQuoteIsText", "say \"hello", {{Token::Identifier, "say"}, {Token::Text, "\"hello"}}},
        LexCase{"LineBreakRunIsOneToken",
                "a\r\n\r\n\nb\rc",
                {{Token::Identifier, "a"},
                 {Token::NewLine, "NL"},
                 {Token::Identifier, "b"},
                 {Token::NewLine, "NL"},
                 {Token::Identifier, "c"}}},
        LexCase{
            "CaretIsAnOperator", "a^b", {{Token::Identifier, "a"}, {Token::Operator, "^"}, {Token::Identifier, "b"}}}),
    [](const testing::TestParamInfo<LexCase>& row) { return std::string(row.param.name); });

// The string starts at index 2 and has its line feed at index 6; "b" is at 11, the second line
// feed at 12 and "c" at 13.
TEST(LexingLinesTest, AStringOverTwoLinesCountsItsLineFeed) {
    const Tokens tokens = Shared().Parse("a \"one\ntwo\"b\nc").Tokens;
    ASSERT_EQ(tokens.Count(), 6);
    // A token's line is the line its own text ends on.
    EXPECT_EQ(tokens[0].Line, 1);
    EXPECT_EQ(tokens[1].Line, 2);
    EXPECT_EQ(tokens[1].Position, 2);
    // The offset is the start position minus the index of the last line feed met by the token's
    // end, so a token that crosses a line gets a negative one. The "b" after it gets 11 - 6 = 5,
    // and "c" gets 13 - 12 = 1.
    EXPECT_EQ(tokens[1].Offset, 2 - 6);
    EXPECT_EQ(tokens[2].Value, "b");
    EXPECT_EQ(tokens[2].Line, 2);
    EXPECT_EQ(tokens[2].Offset, 5);
    EXPECT_EQ(tokens[3].Type, Token::NewLine);
    EXPECT_EQ(tokens[3].Line, 3);
    EXPECT_EQ(tokens[4].Line, 3);
    EXPECT_EQ(tokens[4].Offset, 1);
    EXPECT_EQ(tokens[5].Value, "EOF");
    // The end-of-file token carries -4 here, not the 3 of the last real line.
    EXPECT_EQ(tokens[5].Line, -4);
}

TEST(LexingLinesTest, BlanksAndCommentsOnlyLeaveTheEndOfFile) {
    const Tokens tokens = Shared().Parse("  \t// nothing here").Tokens;
    ASSERT_EQ(tokens.Count(), 1);
    EXPECT_EQ(tokens[0].Type, Token::Eof);
    // Three blanks and fifteen characters of comment make 18, so the end of file stands at the
    // length of the text.
    EXPECT_EQ(tokens[0].Position, 18);
}

} // namespace

} // namespace LexingTest
