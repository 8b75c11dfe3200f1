/*
 * Numbers the syntax rules from 0 to 42 without gaps and declares the look-up of their printed
 * names. That look-up goes by number, so a rule added or moved here needs the same change in the
 * name table in Names.cpp.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Orvantis::Languages::Talmis {

// The names of the script's syntax rules, the keys of every scope's table.
enum class Rule : int32_t {
    Eof = 0,
    Begin = 1,
    Back = 2,
    Number = 3,
    DotNumber = 4,
    ConcatNumber = 5,
    Identifier = 6,
    Operator = 7,
    VariableDeclaration = 8,
    Open = 9,
    Close = 10,
    OpenBracket = 11,
    CloseBracket = 12,
    CloseMethod = 13,
    CloseCondition = 14,
    Comma = 15,
    Text = 16,
    TextFromIdentifier = 17,
    NewLine = 18,
    ScopeOperator = 19,
    ScopeIdentifier = 20,
    Node = 21,
    NodeEnd = 22,
    Reply = 23,
    ReplyGotoOperator = 24,
    ReplyGotoIdentifier = 25,
    OpenCondition = 26,
    Tag = 27,
    Localization = 28,
    ReplyFast = 29,
    Multiline = 30,
    ExpressionMultiline = 31,
    InlineExpression = 32,
    OpenMethod = 33,
    String = 34,
    ElseCondition = 35,
    OpenElseCondition = 36,
    OpenInlineCondition = 37,
    TextFromOperator = 38,
    TextFromAssign = 39,
    ParameterIdentifier = 40,
    Dot = 41,
    // Has to stay the highest value: the length check on the name table is made against it.
    MetaOperator = 42,
};

std::string_view ToString(Rule rule);

} // namespace Orvantis::Languages::Talmis
