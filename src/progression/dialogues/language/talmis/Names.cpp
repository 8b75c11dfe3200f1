// The names the script's enumerations print by, in value order.

#include "progression/dialogues/language/talmis/Rule.h"
#include "progression/dialogues/language/talmis/Scope.h"
#include "progression/dialogues/language/talmis/Token.h"

#include <cstddef>
#include <iterator>

namespace Orvantis::Languages::Talmis {

namespace {

// The tables are taken as arrays by reference, so N is the exact length of the table and the bound
// check cannot drift from it. The returned view points at a string literal, which lasts for the
// whole program, so a caller may keep it without copying.
template <typename E, std::size_t N>
std::string_view NameIn(const std::string_view (&names)[N], E value) {
    // The first cast brings the enumeration to its signed value, the second makes that unsigned. A
    // negative value turns into a very large index, -1 into the highest std::size_t, so the one
    // comparison below catches values beyond either end.
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(value));
    // A value without an entry gives "Unknown" instead of a read past the array: with the 43 rule
    // names, 42 gives "MetaOperator" and 43 gives "Unknown".
    return index < N ? names[index] : std::string_view("Unknown");
}

// A name's place in the list is its link to the enumeration, so the entries must follow the values
// of Token from 0 without a gap. A token added in the middle moves the later values up by one; its
// name has to go in at the same place here to move the later names with them.
constexpr std::string_view TokenNames[] = {"Any",
                                           "Number",
                                           "Identifier",
                                           "LeftParenthesis",
                                           "RightParenthesis",
                                           "LeftCurlyBracket",
                                           "RightCurlyBracket",
                                           "Comma",
                                           "String",
                                           "Whitespace",
                                           "Dot",
                                           "Comment",
                                           "Eof",
                                           "Operator",
                                           "LoudOperator",
                                           "Variable",
                                           "OpenMethod",
                                           "ExpressionOperator",
                                           "ConditionOperator",
                                           "InvertConditionOperator",
                                           "LoudConditionOperator",
                                           "InvertLoudConditionOperator",
                                           "CloseConditionOperator",
                                           "ElseConditionOperator",
                                           "ElseIfConditionOperator",
                                           "NewLine",
                                           "ScopeOperator",
                                           "ScopeIdentifier",
                                           "TagIdentifier",
                                           "LocalizationIdentifier",
                                           "ParameterIdentifier",
                                           "Text",
                                           "NodeOperator",
                                           "NodeIdentifier",
                                           "NodeEnd",
                                           "ReplyOperator",
                                           "ReplyGotoOperator",
                                           "ReplyGotoIdentifier",
                                           "ReplyMultiline",
                                           "GotoOperator",
                                           "Equal",
                                           "Or",
                                           "And",
                                           "BangEqual",
                                           "EqualEqual",
                                           "Greater",
                                           "GreaterEqual",
                                           "Less",
                                           "LessEqual",
                                           "Bang",
                                           "Multiply",
                                           "Divide",
                                           "Modulus",
                                           "Plus",
                                           "Minus",
                                           "Assign",
                                           "MinusMinus",
                                           "PlusPlus",
                                           "Object",
                                           "MetaIdentifier"};
// Stops the build when a name is missing or extra. It compares lengths only: two swapped names
// still pass. MetaIdentifier stands for the highest value, so a token added after it has to take
// its place in this check; left out of both the table and the check, it would print as "Unknown".
static_assert(std::size(TokenNames) == static_cast<std::size_t>(Token::MetaIdentifier) + 1);

// Rule::Eof is 0 and takes the first entry, Rule::Dot is 41 and takes the forty-second. The
// strings repeat the enumerators' spelling, so a printed rule can be searched for in the code.
constexpr std::string_view RuleNames[] = {"Eof",
                                          "Begin",
                                          "Back",
                                          "Number",
                                          "DotNumber",
                                          "ConcatNumber",
                                          "Identifier",
                                          "Operator",
                                          "VariableDeclaration",
                                          "Open",
                                          "Close",
                                          "OpenBracket",
                                          "CloseBracket",
                                          "CloseMethod",
                                          "CloseCondition",
                                          "Comma",
                                          "Text",
                                          "TextFromIdentifier",
                                          "NewLine",
                                          "ScopeOperator",
                                          "ScopeIdentifier",
                                          "Node",
                                          "NodeEnd",
                                          "Reply",
                                          "ReplyGotoOperator",
                                          "ReplyGotoIdentifier",
                                          "OpenCondition",
                                          "Tag",
                                          "Localization",
                                          "ReplyFast",
                                          "Multiline",
                                          "ExpressionMultiline",
                                          "InlineExpression",
                                          "OpenMethod",
                                          "String",
                                          "ElseCondition",
                                          "OpenElseCondition",
                                          "OpenInlineCondition",
                                          "TextFromOperator",
                                          "TextFromAssign",
                                          "ParameterIdentifier",
                                          "Dot",
                                          "MetaOperator"};
// Rule::MetaOperator is 42, so the table must hold 43 names. The array's length comes from its
// initialisers: a dropped line shortens it and fails here, rather than shifting the later names
// unnoticed.
static_assert(std::size(RuleNames) == static_cast<std::size_t>(Rule::MetaOperator) + 1);

// Runs from Scope::Any, 0, to Scope::Meta, 20. "Parentesis" is spelled as its enumerator is; a
// change to one calls for the same change to the other, since the build does not compare
// spellings.
constexpr std::string_view ScopeNames[] = {"Any",
                                           "Parentesis",
                                           "Method",
                                           "Condition",
                                           "Node",
                                           "Reply",
                                           "FastReply",
                                           "Text",
                                           "Expression",
                                           "NodeHeader",
                                           "ScopeHeader",
                                           "ConditionExpression",
                                           "Tag",
                                           "Localization",
                                           "ReplyMultiline",
                                           "InlineExpression",
                                           "ConditionBlock",
                                           "NodeBody",
                                           "ReplyOneLine",
                                           "ReplyMultilineBlock",
                                           "Meta"};
// The last value, 20, plus one gives the 21 names required. An enumerator appended after Meta goes
// unnoticed until this line names it.
static_assert(std::size(ScopeNames) == static_cast<std::size_t>(Scope::Meta) + 1);

} // namespace

// The argument's enumeration type picks the overload, so a plain integer must first be cast to one
// of the three. The result is a view; the printer turns it into a std::string before joining it to
// its message for an unsupported prefix operator.
std::string_view ToString(Token token) { return NameIn(TokenNames, token); }
// Also takes a number cast to Rule that no enumerator has: the enumeration can hold any int32_t,
// and the look-up answers "Unknown" for those outside the table.
std::string_view ToString(Rule rule) { return NameIn(RuleNames, rule); }
// Takes this namespace's enumeration, not the class Statement::Scope, whose name the printer reads
// from its token.
std::string_view ToString(Scope scope) { return NameIn(ScopeNames, scope); }

} // namespace Orvantis::Languages::Talmis
