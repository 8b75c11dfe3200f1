#pragma once

#include <cstdint>
#include <string_view>

namespace Orvantis::Languages::Talmis {

// The script's scopes; a token keeps the name of the one it was read in. No table serves Meta.
enum class Scope : int32_t {
    Any = 0,
    Parentesis = 1,
    Method = 2,
    Condition = 3,
    Node = 4,
    Reply = 5,
    FastReply = 6,
    Text = 7,
    Expression = 8,
    NodeHeader = 9,
    ScopeHeader = 10,
    ConditionExpression = 11,
    Tag = 12,
    Localization = 13,
    ReplyMultiline = 14,
    InlineExpression = 15,
    ConditionBlock = 16,
    NodeBody = 17,
    ReplyOneLine = 18,
    ReplyMultilineBlock = 19,
    Meta = 20,
};

std::string_view ToString(Scope scope);

} // namespace Orvantis::Languages::Talmis
