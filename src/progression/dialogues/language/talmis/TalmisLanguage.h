#pragma once

#include "progression/dialogues/language/ILanguage.h"
#include "progression/dialogues/language/talmis/Rule.h"
#include "progression/dialogues/language/talmis/Scope.h"
#include "progression/dialogues/language/talmis/Token.h"

#include <string_view>

namespace Orvantis::Languages::Talmis {

// The script language's special kinds, and the character sets its token table is made of.
class TalmisLanguage : public Common::ILanguage<Token, Rule, Scope> {
public:
    static constexpr std::string_view Number = "0123456789";
    // The order is the language's own ("qrts"), kept as written.
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrtsuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_$#";
    static constexpr std::string_view Space = " \t";

    bool IsUnknown(Token type) const override { return type == Token::Any; }
    bool IsEof(Token type) const override { return type == Token::Eof; }
    bool IsEqual(Token left, Token right) const override { return left == right; }
    Token Eof() const override { return Token::Eof; }
    Rule StartRule() const override { return Rule::Begin; }
    Rule PopScopeRule() const override { return Rule::Back; }
    bool IsAny(Scope scope) const override { return scope == Scope::Any; }
    bool IsNewLine(Token type) const override { return type == Token::NewLine; }

    bool IsSpace(Token type) const { return type == Token::Whitespace; }
    bool IsEqual(Scope left, Scope right) const { return left == right; }
};

} // namespace Orvantis::Languages::Talmis
