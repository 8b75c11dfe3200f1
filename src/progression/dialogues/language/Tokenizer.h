#pragma once

#include "progression/dialogues/language/DebugUtils.h"
#include "progression/dialogues/language/ILanguage.h"
#include "progression/dialogues/language/SyntaxParser.h"
#include "progression/dialogues/language/Text.h"
#include "progression/dialogues/language/TokenTable.h"

#include "platform/core/Exception.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvantis::Languages::Common {

// A language's two passes over a script: the token table cuts the text, the syntax tables check and
// rewrite the tokens. Neither pass throws on bad input; each gives its failure back with the tokens.
template <NamedEnum T, NamedEnum TRule, NamedEnum TScope>
class Tokenizer {
public:
    using Language = ILanguage<T, TRule, TScope>;
    using SyntaxTableType = SyntaxTable<T, TRule, TScope>;

    virtual ~Tokenizer() = default;
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // The root syntax table; the tables of all scopes are registered as its children.
    SyntaxTableType& Syntax() { return *_syntax; }
    const SyntaxTableType& Syntax() const { return *_syntax; }
    TokenTable<T>& Table() { return _table; }

    // A new empty syntax table, owned by this tokenizer.
    SyntaxTableType& CreateSyntax() {
        _tables.push_back(std::make_unique<SyntaxTableType>());
        return *_tables.back();
    }

    Tokenized<T> Parse(std::string_view input) {
        if (input.empty()) return {};
        Tokenized<T> cut = _table.Execute(input);
        if (cut.Ok()) {
            const Common::Token<T>& slot = cut.Tokens.Last();
            cut.Tokens.Set(cut.Tokens.Count() - 1, CreateEof(slot.Position, -4, input.size()));
            return cut;
        }
        TokenizeError& failure = *cut.Error;
        const std::string heading = "ParsingError: Can't parse. " + failure.Message + ":" + failure.Position.ToString();
        failure.Message =
            heading + "\n" +
            DebugUtils::PrintTokens(heading, cut.Tokens, failure.Position.TokenIndex - 1, failure.Message);
        return cut;
    }

    // Checks and rewrites the list Parse gave for the same text, and gives it back. An empty list (an
    // empty text) gets its end-of-file token and is checked like any other.
    Tokenized<T> SyntaxCheck(std::string_view text, TokenList<T> tokens) {
        const auto length = static_cast<int32_t>(Text::Utf16Length(text));
        if (tokens.Empty())
            tokens.Add(CreateEof(length, -4, text.size()));
        else
            tokens.Set(tokens.Count() - 1, CreateEof(length, -4, text.size()));
        const auto* start = _syntax->Find(_language->StartRule());
        if (start == nullptr)
            throw Platform::Exception("The root syntax table has no start rule " + NameOf(_language->StartRule()));
        const SyntaxModificators<T, TRule, TScope> modificators(*_language);
        const SyntaxParser<T, TRule, TScope> parser(*_language, modificators);
        SyntaxFailure failure;
        {
            SyntaxCursor<T, TRule, TScope> cursor(text, tokens, *start, *_syntax);
            failure = parser.Execute(cursor);
        }
        if (failure) {
            // The cursor has closed its gap by now, so the listing shows the list as the walk left it.
            const std::string why = std::move(failure->Message);
            failure->Message =
                DebugUtils::PrintTokens("SyntaxError: " + why, tokens, failure->Position.TokenIndex - 1, why);
        }
        return {std::move(tokens), std::move(failure)};
    }

    Common::Token<T> CreateEof(int32_t position, int32_t line) const {
        return Common::Token<T>("EOF", _language->Eof(), position, line, -1, "NONE");
    }

protected:
    explicit Tokenizer(std::shared_ptr<const Language> language) : _language(std::move(language)) {
        if (!_language) throw Platform::Exception("A tokenizer needs its language");
        _syntax = &CreateSyntax();
    }

    std::shared_ptr<const Language> _language;

private:
    Common::Token<T> CreateEof(int32_t position, int32_t line, std::size_t byteIndex) const {
        Common::Token<T> eof = CreateEof(position, line);
        eof.ByteIndex = eof.ByteEnd = byteIndex;
        return eof;
    }

    TokenTable<T> _table;
    std::vector<std::unique_ptr<SyntaxTableType>> _tables;
    SyntaxTableType* _syntax = nullptr;
};

} // namespace Orvantis::Languages::Common
