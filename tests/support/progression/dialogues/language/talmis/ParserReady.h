#pragma once

// What a token list must be after the two passes, checked the same way by the seeded fuzz test and by
// the fuzzer: every span inside the text and in order, and on success a list the parser can take.

#include "progression/dialogues/language/TokenList.h"
#include "progression/dialogues/language/talmis/Token.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TalmisFuzz {

using Orvantis::Languages::Talmis::Token;
using Tokens = Orvantis::Languages::Common::TokenList<Token>;

// The kinds the syntax pass never hands on.
inline bool MustNotReachTheParser(Token kind) {
    switch (kind) {
    case Token::Whitespace:
    case Token::Comment:
    case Token::Operator:
    case Token::ParameterIdentifier:
    case Token::Any:
    case Token::Equal:
    case Token::MinusMinus:
    case Token::PlusPlus:
    case Token::MetaIdentifier:
        return true;
    default:
        return false;
    }
}

// The first token whose source span lies outside a text of that size or before the one ahead of it;
// empty when there is none.
inline std::string SpanFault(const Tokens& tokens, std::size_t size) {
    std::size_t end = 0;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        const auto& token = tokens[i];
        if (token.ByteIndex < end || token.ByteEnd < token.ByteIndex || token.ByteEnd > size || token.Position < 0)
            return "token " + std::to_string(i) + " spans [" + std::to_string(token.ByteIndex) + ", " +
                   std::to_string(token.ByteEnd) + ") after " + std::to_string(end) + " of " + std::to_string(size);
        end = token.ByteEnd;
    }
    return {};
}

// After a check that succeeded: ends with the end of file, and holds it and nothing the parser refuses.
inline std::string ParserFault(const Tokens& tokens) {
    if (tokens.Empty() || tokens.Last().Type != Token::Eof) return "the list does not end with the end of file";
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        if (MustNotReachTheParser(tokens[i].Type)) return "token " + std::to_string(i) + " " + tokens[i].ToString();
        if (tokens[i].Type == Token::Eof && i != tokens.Count() - 1)
            return "an end of file at token " + std::to_string(i);
    }
    return {};
}

} // namespace TalmisFuzz
