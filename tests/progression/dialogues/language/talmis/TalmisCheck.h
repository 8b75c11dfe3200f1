#pragma once

// The two passes over a script as the dialogue compiler runs them, and short forms of what they leave.

#include "progression/dialogues/language/talmis/TalmisTokenizer.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Orvantis::Languages::Talmis {

// Test failures name the kinds.
inline void PrintTo(Token token, std::ostream* out) { *out << ToString(token); }

} // namespace Orvantis::Languages::Talmis

namespace TalmisCheck {

namespace Common = Orvantis::Languages::Common;
using Orvantis::Languages::Talmis::TalmisTokenizer;
using Orvantis::Languages::Talmis::Token;
using Tokens = Common::TokenList<Token>;

// One tokenizer for every script, as the game builds it.
inline TalmisTokenizer& Shared() {
    static TalmisTokenizer tokenizer;
    return tokenizer;
}

struct Checked {
    Tokens tokens;
    std::optional<Common::TokenizeError> parseError;
    std::optional<Common::TokenizeError> error;
};

// Parse; then, when that succeeded, SyntaxCheck over the same text.
inline Checked Check(const std::string& text) {
    TalmisTokenizer& tokenizer = Shared();
    auto parsed = tokenizer.Parse(text);
    if (!parsed.Ok()) return {std::move(parsed.Tokens), std::move(parsed.Error), {}};
    auto syntax = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    return {std::move(syntax.Tokens), {}, std::move(syntax.Error)};
}

// Kind and value of each token; the end-of-file token left out.
inline std::vector<std::pair<Token, std::string>> KindsAndValues(const Tokens& tokens) {
    std::vector<std::pair<Token, std::string>> found;
    for (int32_t i = 0; i < tokens.Count(); ++i)
        if (tokens[i].Type != Token::Eof) found.emplace_back(tokens[i].Type, tokens[i].Value);
    return found;
}

} // namespace TalmisCheck
