// Scripts the syntax pass refuses: the code, and the message exactly as the error listing begins with it.

#include "TalmisCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace RefusalTest {
namespace {

using namespace TalmisCheck;

const std::string NodeBodyKinds = "NewLine, Text, Number, Identifier, Operator, Assign, LeftParenthesis, Comma, "
                                  "ReplyOperator, GotoOperator, NodeEnd, TagIdentifier, LocalizationIdentifier, "
                                  "ElseConditionOperator, ElseIfConditionOperator, ConditionOperator, "
                                  "ExpressionOperator";

std::string Unexpected(const std::string& line, int marker, const std::string& rule, const std::string& got,
                       const std::string& expected) {
    return "Unexpected symbol!\n║ Line: '" + line + "\n║       " + std::string(static_cast<std::size_t>(marker), ' ') +
           "↑\n║ When checking rule \"" + rule + "\" got \"" + got + "\" that not expected!\n║ Expected tokens: [" +
           expected + "]";
}

struct RefusalCase {
    const char* name;
    std::string script;
    Common::ErrorCode code;
    std::string message;
};

class TalmisRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(TalmisRefusalTest, FailsTheCheckWithItsCodeAndMessage) {
    const RefusalCase& c = GetParam();
    const Checked checked = Check(c.script);
    ASSERT_FALSE(checked.parseError.has_value()) << checked.parseError->Message;
    ASSERT_TRUE(checked.error.has_value());
    EXPECT_EQ(checked.error->Code, c.code);
    // The listing starts with the heading and the message, then the tokens as far as the pass got.
    const std::string head = "SyntaxError: " + c.message + "Tokens:";
    EXPECT_EQ(checked.error->Message.substr(0, head.size()), head) << checked.error->Message;
    EXPECT_EQ(checked.tokens.Last().Type, Token::Eof);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TalmisRefusalTest,
    testing::Values(
        // "~end" closes a block only at the start of a line.
        RefusalCase{"EndAfterText", "== n ==\n~if (a)\nhello ~end\n===\n", Common::ErrorCode::NoRule,
                    Unexpected("hello ~end", 7, "NodeBody.Back", "CloseConditionOperator", NodeBodyKinds)},
        // Outside a block it closes the node body, and the node wants a line break or "===".
        RefusalCase{"EndOutsideABlock", "== n ==\nhello\n~end\n===\n", Common::ErrorCode::NoRule,
                    Unexpected("~end", 1, "Node.Back", "CloseConditionOperator", "NewLine, NodeEnd")},
        RefusalCase{"LoudIfInABlock", "== n ==\n~!if (a)\nx\n~end\n===\n", Common::ErrorCode::RefactoringError,
                    "OpenCondition: Need to be refactored to [ConditionOperator, InvertConditionOperator], but do "
                    "not expected symbol \"~!if\", got ConditionOperator"},
        RefusalCase{"Colon", "== n ==\nname: here\n===\n", Common::ErrorCode::NoRule,
                    Unexpected("name: here", 5, "NodeBody.Back", "ParameterIdentifier", NodeBodyKinds)},
        RefusalCase{"OperatorAfterOperator", "== n ==\n~if (x > -1)\ny\n~end\n===\n", Common::ErrorCode::NoRule,
                    Unexpected("~if (x > -1)", 10, "Expression.Operator", "Operator",
                               "Number, String, Identifier, LeftParenthesis")},
        RefusalCase{"Caret", "== n ==\n~{a ^ b}\n===\n", Common::ErrorCode::RefactoringError,
                    "Operator: Need to be refactored to [EqualEqual, Or, And, BangEqual, GreaterEqual, Greater, "
                    "LessEqual, Less, Bang, Multiply, Divide, Modulus, Plus, Minus], but do not expected symbol "
                    "\"^\", got Operator"},
        RefusalCase{"ClosingBracketAfterWords", "== n ==\nhello (there)\n===\n", Common::ErrorCode::NoRule,
                    Unexpected("hello (there)", 13, "NodeBody.Back", "RightParenthesis", NodeBodyKinds)},
        RefusalCase{"ConditionBracketNotFollowedByALineBreak", "== n ==\n~if (a) b\n~end\n===\n",
                    Common::ErrorCode::NoRule,
                    Unexpected("~if (a) b", 9, "ConditionBlock.CloseBracket", "Identifier", "NewLine")},
        // The end of file is taken only by the root: a node without "===" fails on it. The end-of-file token
        // stands on no line, so the message shows an empty line and an unshifted marker.
        RefusalCase{"LastNodeWithoutItsEnd", "== n ==\nhello\n", Common::ErrorCode::NoRule,
                    Unexpected("", 0, "NodeBody.NewLine", "Eof", NodeBodyKinds + ", CloseConditionOperator")},
        RefusalCase{"ScopeHeaderAtTheEnd", "## Dider.", Common::ErrorCode::NoRule,
                    Unexpected("", 0, "ScopeHeader.Dot", "Eof", "Identifier")}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

TEST(TalmisRefusalTest, LoudIfIsAcceptedInAReplyCondition) {
    const Checked checked = Check("== n ==\n-> Go | there ~!if (a)\n===\n");
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    EXPECT_EQ(checked.tokens[8].Value, "~!if");
    EXPECT_EQ(checked.tokens[8].Type, Token::LoudConditionOperator);
}

TEST(TalmisRefusalTest, AFailureLeavesTheListAsFarAsThePassGotAndMarksTheToken) {
    const Checked checked = Check("== n ==\none two three\nname: here\n===\n");
    ASSERT_TRUE(checked.error.has_value());
    // The words before the failure were folded; the colon is the marked token.
    EXPECT_EQ(checked.tokens[4].Value, "one two three");
    EXPECT_EQ(checked.tokens[7].Type, Token::ParameterIdentifier);
    EXPECT_EQ(checked.error->Position.TokenIndex, 8);
    EXPECT_NE(checked.error->Message.find("\n3:7\t"), std::string::npos) << checked.error->Message;
    EXPECT_NE(checked.error->Message.find("ParameterIdentifier\t<--- Unexpected symbol!"), std::string::npos)
        << checked.error->Message;
}

} // namespace

} // namespace RefusalTest
