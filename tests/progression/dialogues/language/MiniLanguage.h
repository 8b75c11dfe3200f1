/*
 * Defines the small language that the tokenizer tests run: its kinds, rules and scopes, the
 * answers the framework needs about them, and its tables. Bare starts with empty tables for tests
 * that build their own grammar, and Tokenizer fills them in its constructor. Text first passes the
 * token rules in the order they were added, then the grammar, which starts in the root table,
 * enters the block table at "{" and comes back at "}".
 */
#pragma once

// A small language of the tests' own on the framework: words, numbers with a glued fraction, strings,
// comments and braced blocks.

#include "progression/dialogues/language/Tokenizer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Mini {

namespace Common = Orvantis::Languages::Common;

enum class Kind { Unknown, Eof, Word, Keyword, Number, Dot, NewLine, String, LeftBrace, RightBrace, Slash, Text };
enum class Rule { Start, PopScope, Word, Number, Dot, Fraction, NewLine, String, Open, Close, End };
enum class Scope { Any, Block, Inner, ReplyMultilineBlock };

// The enum value is the index, so the names must stay in the enum's order; the same goes for the
// two overloads below.
inline std::string_view ToString(Kind kind) {
    static constexpr std::string_view names[] = {"Unknown", "Eof",    "Word",      "Keyword",    "Number", "Dot",
                                                 "NewLine", "String", "LeftBrace", "RightBrace", "Slash",  "Text"};
    return names[static_cast<int>(kind)];
}
inline std::string_view ToString(Rule rule) {
    static constexpr std::string_view names[] = {"Start",   "PopScope", "Word", "Number", "Dot", "Fraction",
                                                 "NewLine", "String",   "Open", "Close",  "End"};
    return names[static_cast<int>(rule)];
}
inline std::string_view ToString(Scope scope) {
    static constexpr std::string_view names[] = {"Any", "Block", "Inner", "ReplyMultilineBlock"};
    return names[static_cast<int>(scope)];
}

class Language : public Common::ILanguage<Kind, Rule, Scope> {
public:
    bool IsUnknown(Kind type) const override { return type == Kind::Unknown; }
    bool IsEof(Kind type) const override { return type == Kind::Eof; }
    bool IsEqual(Kind left, Kind right) const override { return left == right; }
    Kind Eof() const override { return Kind::Eof; }
    Rule StartRule() const override { return Rule::Start; }
    Rule PopScopeRule() const override { return Rule::PopScope; }
    bool IsAny(Scope scope) const override { return scope == Scope::Any; }
    bool IsNewLine(Kind type) const override { return type == Kind::NewLine; }
};

// A tokenizer whose tables a test fills as it likes.
class Bare : public Common::Tokenizer<Kind, Rule, Scope> {
public:
    Bare() : Tokenizer(std::make_shared<Mini::Language>()) {}

    // Returns the concrete rule type, not the base, so that calls such as Left and Right, which
    // belong to one sort of rule, can be chained.
    template <template <typename> class R>
    R<Kind>& Add(Kind kind) {
        return Table().Add(std::make_shared<R<Kind>>(kind));
    }
};

// The whole language: token rules and a grammar of two scopes.
class Tokenizer : public Bare {
public:
    Tokenizer() {
        Add<Common::Contains>(Kind::Unknown).Condition(" \t").Skip();
        Add<Common::ToEndOfLine>(Kind::Unknown).Condition("//").Skip();
        Add<Common::Contains>(Kind::NewLine).Condition("\r\n");
        Add<Common::Brace>(Kind::String).Left("\"").Right("\"");
        Add<Common::Exactly>(Kind::LeftBrace).Condition("{");
        Add<Common::Exactly>(Kind::RightBrace).Condition("}");
        Add<Common::Exactly>(Kind::Dot).Condition(".");
        Add<Common::Contains>(Kind::Number).Condition("0123456789");
        Add<Common::Contains>(Kind::Word).Condition("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_");

        const std::vector<Rule> items = {Rule::Word, Rule::Number, Rule::String, Rule::NewLine, Rule::Open};
        auto& root = Syntax();
        root.SetScope(Scope::Any, root);
        Items(root, items, {Rule::End});
        root.Set(Rule::End, Kind::Eof).Eof();

        auto& block = CreateSyntax();
        root.SetScope(Scope::Block, block);
        // End is allowed inside a block so that a text stopping there, such as "a\n{ b", fails as
        // an unexpected end of file and not as a token without a rule.
        Items(block, items, {Rule::Close, Rule::End});
        block.Set(Rule::Close, Kind::RightBrace).Close({Scope::Block});
        block.Set(Rule::End, Kind::Eof).Eof();
        // Only small digits inside a block: the others fail their refactoring.
        block.Set(Rule::Number, Kind::Number)
            .Refactor(std::make_shared<Common::Contains<Kind>>(Kind::Number))
            .Next(items, {Rule::Dot, Rule::Close, Rule::End});
        // The condition is set through the stored rule, after Set has replaced the number rule
        // that Items made. A block's "2" passes and its "7" fails, while the fraction rule has no
        // such check, so the 7 of "1.7" is accepted.
        static_cast<Common::TokenRule<Kind>&>(*block.Rules.at(Rule::Number)->RefactorRule.front()).Condition("0123");
    }

private:
    // Fills in what both scopes share. Start and PopScope get the same next list, so after an
    // inner block closes the outer scope goes on as freely as at its beginning.
    static void Items(SyntaxTableType& table, const std::vector<Rule>& items, const std::vector<Rule>& end) {
        table.Set(Rule::Start, Kind::Unknown).Next(items, end);
        table.Set(Rule::PopScope, Kind::Unknown).Next(items, end);
        auto keyword = std::make_shared<Common::Exactly<Kind>>(Kind::Keyword);
        keyword->Condition("if");
        auto word = std::make_shared<Common::Contains<Kind>>(Kind::Word);
        word->Condition("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_");
        // The keyword stands before the word because "if" fits both and the first fit decides.
        table.Set(Rule::Word, Kind::Word).Refactor({keyword, word}).Next(items, end);
        table.Set(Rule::String, Kind::String).Replace(Kind::Text).Next(items, end);
        table.Set(Rule::NewLine, Kind::NewLine).Next(items, end);
        std::vector<Rule> afterNumber = {Rule::Dot};
        // Dot is reachable from a number alone: a text starting with "." is refused, and so is the
        // second dot of "1.2.3", since the fraction's next list has no Dot.
        afterNumber.insert(afterNumber.end(), items.begin(), items.end());
        table.Set(Rule::Number, Kind::Number).Next(afterNumber, end);
        auto& dot = table.Set(Rule::Dot, Kind::Dot).Next(Rule::Fraction);
        // Both the dot and the fraction are glued to the token before them, so "7", "." and "25"
        // end as one token "7.25".
        dot.IsConcat = true;
        auto& fraction = table.Set(Rule::Fraction, Kind::Number).Next(items, end);
        fraction.IsConcat = true;
        table.Set(Rule::Open, Kind::LeftBrace).Open(Scope::Block);
    }
};

} // namespace Mini
