#pragma once

#include <cstdint>
#include <string_view>

namespace Orvantis::Languages::Talmis {

// The script's token kinds. The numbers are the byte codes of compiled scripts: never renumber.
enum class Token : int32_t {
    Any = 0,
    Number = 1,
    Identifier = 2,
    LeftParenthesis = 3,
    RightParenthesis = 4,
    LeftCurlyBracket = 5,
    RightCurlyBracket = 6,
    Comma = 7,
    String = 8,
    Whitespace = 9,
    Dot = 10,
    Comment = 11,
    Eof = 12,
    Operator = 13,
    LoudOperator = 14,
    Variable = 15,
    OpenMethod = 16,
    ExpressionOperator = 17,
    ConditionOperator = 18,
    InvertConditionOperator = 19,
    LoudConditionOperator = 20,
    InvertLoudConditionOperator = 21,
    CloseConditionOperator = 22,
    ElseConditionOperator = 23,
    ElseIfConditionOperator = 24,
    NewLine = 25,
    ScopeOperator = 26,
    ScopeIdentifier = 27,
    TagIdentifier = 28,
    LocalizationIdentifier = 29,
    ParameterIdentifier = 30,
    Text = 31,
    NodeOperator = 32,
    NodeIdentifier = 33,
    NodeEnd = 34,
    ReplyOperator = 35,
    ReplyGotoOperator = 36,
    ReplyGotoIdentifier = 37,
    ReplyMultiline = 38,
    GotoOperator = 39,
    Equal = 40,
    Or = 41,
    And = 42,
    BangEqual = 43,
    EqualEqual = 44,
    Greater = 45,
    GreaterEqual = 46,
    Less = 47,
    LessEqual = 48,
    Bang = 49,
    Multiply = 50,
    Divide = 51,
    Modulus = 52,
    Plus = 53,
    Minus = 54,
    Assign = 55,
    MinusMinus = 56,
    PlusPlus = 57,
    Object = 58,
    MetaIdentifier = 59,
};

// The kind's name; "Unknown" for a number outside the list (a damaged byte code).
std::string_view ToString(Token token);

} // namespace Orvantis::Languages::Talmis
