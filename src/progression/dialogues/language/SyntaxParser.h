/*
 * Walks a token list against a grammar made of one table per scope, changing the tokens as it
 * goes. For each rule, Execute has the modificators check and alter the current token, moves the
 * cursor on if the rule shifts, and lets ChooseNext pick the following rule from the rule's own
 * list or by opening or closing a scope. The progress of a walk lives in the cursor, while the
 * parser holds just references to the language and the modificators, which must outlive it. A
 * script that breaks the grammar gives back a failure value and ends the walk.
 */
#pragma once

#include "progression/dialogues/language/ILanguage.h"
#include "progression/dialogues/language/Results.h"
#include "progression/dialogues/language/SyntaxCursor.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Common {

// The syntax walk's first violation, where it is and why; none while the walk goes on.
using SyntaxFailure = std::optional<TokenizeError>;

// Applies the rule in force to the current token: check, refactor, replace, clarify, concatenate.
template <NamedEnum TToken, NamedEnum TRule, NamedEnum TScope>
class SyntaxModificators {
public:
    using Cursor = SyntaxCursor<TToken, TRule, TScope>;
    using Language = ILanguage<TToken, TRule, TScope>;

    explicit SyntaxModificators(const Language& language) : _language(language) {}

    // The order of steps matters. The kind is checked before anything changes, ReplaceTo overrides
    // a kind set by Refactor, and the merge comes last so that it picks up a previous kind changed
    // by PreviousToken.
    [[nodiscard]] SyntaxFailure Apply(Cursor& cursor) const {
        const auto& rule = *cursor.Rule;
        auto& current = *cursor.Current;
        if (!_language.IsEqual(current.Type, rule.Token))
            return TokenizeError{ErrorCode::CurrentTokensAreNotRight, cursor.GetFilePosition(),
                                 "Rule:" + NameOf(cursor.CurrentTable().MyScope) + "." + NameOf(cursor.Name) + " " +
                                     NameOf(rule.Token) + " expected, got " + NameOf(current.Type)};
        if (!rule.RefactorRule.empty()) {
            if (SyntaxFailure failure = Refactor(cursor, rule, current)) return failure;
        }
        // A kind the language calls unknown stands for "no change", here and for PreviousToken.
        if (!_language.IsUnknown(rule.ReplaceTo)) current.Type = rule.ReplaceTo;
        // At the first token Previous and Current are the same token, so PreviousToken then
        // overwrites the kind set just above.
        if (!_language.IsUnknown(rule.PreviousToken)) cursor.Previous->Type = rule.PreviousToken;
        if (rule.IsConcat) {
            const auto& previous = *cursor.Previous;
            // Kind and start come from the previous token and the end from the current one, so a
            // kind given to the current token above is dropped. A ByteIndex of 4 before and a
            // ByteEnd of 9 here give a token from 4 to 9.
            Common::Token<TToken> merged(previous.Value + current.Value, previous.Type, previous.Position,
                                         previous.Line, previous.Offset, ToString(cursor.CurrentTable().MyScope));
            merged.Depth = previous.Depth;
            merged.ByteIndex = previous.ByteIndex;
            merged.ByteEnd = current.ByteEnd;
            // The glued token becomes current and the index steps back: at index 5 of 12 tokens
            // the walk is now at 4 of 11, and the next MoveNext reaches the token that followed.
            cursor.Merge(std::move(merged));
        }
        return std::nullopt;
    }

private:
    // The first pattern whose Check at offset 0 gives a nonzero result sets the kind, so the order
    // of RefactorRule decides between patterns that both match. When none does, the token keeps
    // its kind and the failure lists the kinds that were tried.
    [[nodiscard]] static SyntaxFailure Refactor(Cursor& cursor, const SyntaxRule<TToken, TRule, TScope>& rule,
                                                Common::Token<TToken>& current) {
        for (const auto& pattern : rule.RefactorRule) {
            if (pattern->Check(current.Value, 0) == 0) continue;
            current.Type = pattern->Type;
            return std::nullopt;
        }
        std::string kinds;
        for (const auto& pattern : rule.RefactorRule) {
            if (!kinds.empty()) kinds += ", ";
            kinds += NameOf(pattern->Type);
        }
        return TokenizeError{ErrorCode::RefactoringError, cursor.GetFilePosition(),
                             NameOf(cursor.Name) + ": Need to be refactored to [" + kinds +
                                 "], but do not expected symbol \"" + current.Value + "\", got " +
                                 NameOf(current.Type)};
    }

    const Language& _language;
};

// The syntax walk: every token accepted by a rule of the scope in force, scopes opened and closed on a
// stack, the first violation given back. A grammar that can't be walked (a scope without its table, a
// scope kind out of range) is the project exception.
template <NamedEnum TToken, NamedEnum TRule, NamedEnum TScope>
class SyntaxParser {
public:
    using Cursor = SyntaxCursor<TToken, TRule, TScope>;
    using Language = ILanguage<TToken, TRule, TScope>;
    using Modificators = SyntaxModificators<TToken, TRule, TScope>;
    using Rule = SyntaxRule<TToken, TRule, TScope>;
    using Table = SyntaxTable<TToken, TRule, TScope>;

    SyntaxParser(const Language& language, const Modificators& modificators)
        : _language(language), _modificators(modificators) {}

    [[nodiscard]] SyntaxFailure Execute(Cursor& cursor) const {
        while (!cursor.IsEof) {
            // A rule whose own token kind is unknown neither checks nor consumes the current
            // token; it serves just to lead on to the next rule.
            if (!_language.IsUnknown(cursor.Rule->Token)) {
                if (SyntaxFailure failure = _modificators.Apply(cursor)) return failure;
                // Without a shift the same token stays current and is checked again by the rule
                // chosen next.
                if (cursor.Rule->Shift) {
                    if (!cursor.MoveNext()) {
                        if (SyntaxFailure failure = End(cursor)) return failure;
                    }
                    // End has accepted the end of the list, so there is no token left for
                    // ChooseNext to look at.
                    if (cursor.IsEof) break;
                }
            }
            if (SyntaxFailure failure = ChooseNext(cursor)) return failure;
        }
        return std::nullopt;
    }

private:
    // The next rule's index in NextRule (-1: none takes the token), or the failure that stopped the choice.
    struct Chosen {
        int32_t index = -1;
        SyntaxFailure failure;
    };

    [[nodiscard]] SyntaxFailure End(Cursor& cursor) const {
        // The walk may end only on a rule for the end-of-file kind, with no scope open above the
        // starting one: a stack of two means a scope was left unclosed.
        if (!_language.IsEof(cursor.Rule->Token) || cursor.Scope.size() > 1)
            return TokenizeError{ErrorCode::UnexpectedEndOfFile, cursor.GetFilePosition(),
                                 "Need more tokens for rule \"" + NameOf(cursor.Name) + "\" " +
                                     NameOf(cursor.Scope.back()) + " " + std::to_string(cursor.Scope.size())};
        cursor.IsEof = true;
        return std::nullopt;
    }

    [[nodiscard]] SyntaxFailure ChooseNext(Cursor& cursor) const {
        // Bound to the rule object and not to the cursor's pointer, so it still means the old rule
        // after cursor.Rule is reassigned below.
        const Rule& rule = *cursor.Rule;
        switch (rule.ScopeKind) {
        case ScopeKind::None: {
            const Chosen chosen = Choose(cursor, rule);
            // Tested before the index, because a failure also carries index -1.
            if (chosen.failure) return chosen.failure;
            if (chosen.index < 0) return Unexpected(cursor);
            cursor.Rule = rule.Choice.found[static_cast<std::size_t>(chosen.index)];
            cursor.Name = rule.NextRule[static_cast<std::size_t>(chosen.index)];
            return std::nullopt;
        }
        case ScopeKind::Open: {
            if (rule.Scope.empty()) throw Platform::Exception("Rule " + NameOf(rule.Rule) + " opens no scope");
            // The callback runs while the enclosing scope and its table are still in force.
            if (rule.OnOpenScope) rule.OnOpenScope(cursor);
            const TScope scope = rule.Scope.front();
            cursor.Scope.push_back(scope);
            cursor.CurrentTable(TableOf(cursor, scope));
            // Opening a scope ignores NextRule: the walk goes on at the start rule of the new
            // scope's table, which is why the table is switched first.
            return MoveTo(cursor, _language.StartRule());
        }
        case ScopeKind::Close: {
            if (rule.OnCloseScope) rule.OnCloseScope(cursor);
            // Scopes are popped in list order, so the innermost must be named first. On a stack of
            // root, outer, inner, the list {inner, outer} leaves root, while {outer, inner} fails
            // at its first step. An empty list pops nothing.
            for (const TScope scope : rule.Scope) {
                if (cursor.Scope.empty())
                    throw Platform::Exception("Can't close scope " + NameOf(scope) + ": no scope is open");
                const TScope popped = cursor.Scope.back();
                cursor.Scope.pop_back();
                if (popped != scope)
                    return TokenizeError{ErrorCode::UnevenScope, cursor.GetFilePosition(),
                                         "Close scope \"" + NameOf(scope) + "\" but \"" + NameOf(popped) +
                                             "\" expected. Current rule is " + NameOf(cursor.CurrentTable().MyScope) +
                                             "." + NameOf(rule.Rule) + "."};
                // Even a matching rule can't close the bottom scope, since the walk continues in
                // the table of the scope beneath the closed one.
                if (cursor.Scope.empty())
                    throw Platform::Exception("Can't close scope " + NameOf(scope) + ": it is the bottom of the stack");
                cursor.CurrentTable(TableOf(cursor, cursor.Scope.back()));
            }
            // The name is looked up in the table of the scope returned to, not in that of the
            // scope just closed.
            return MoveTo(cursor, _language.PopScopeRule());
        }
        }
        throw Platform::Exception("Scope kind " + std::to_string(static_cast<int32_t>(rule.ScopeKind)) + " of rule " +
                                  NameOf(rule.Rule) + " is out of range");
    }

    // The first next rule that takes the current token's kind (its index in NextRule), or -1. The names
    // are looked up once per table and list, and the choice is kept by kind: the language's kind tests
    // are pure, so a kind always gets the same rule.
    Chosen Choose(const Cursor& cursor, const Rule& rule) const {
        static constexpr int32_t NotKnown = -2;
        // Kinds 0 to 255 are remembered, which bounds byKind; a kind outside that range is
        // searched for each time.
        static constexpr int64_t KeptKinds = 256;
        const Table& table = cursor.CurrentTable();
        auto& choice = rule.Choice;
        // The size test also catches a NextRule whose length was changed directly, without Next
        // and its revision count. A fresh Choice holds UINT64_MAX for both revisions, so its first
        // use fills it.
        if (choice.tableRevision != table.Revision || choice.listRevision != rule.NextRevision ||
            choice.found.size() != rule.NextRule.size()) {
            choice.found.clear();
            for (const TRule name : rule.NextRule) choice.found.push_back(table.Find(name));
            // These are indexes into found, so they go whenever found is rebuilt.
            choice.byKind.clear();
            choice.tableRevision = table.Revision;
            choice.listRevision = rule.NextRevision;
        }
        const auto kind = static_cast<int64_t>(cursor.Current->Type);
        const bool keep = kind >= 0 && kind < KeptKinds;
        // A negative kind wraps to a huge slot, so slot may be used only where keep holds.
        const auto slot = static_cast<std::size_t>(kind);
        if (keep && slot < choice.byKind.size() && choice.byKind[slot] != NotKnown) return {choice.byKind[slot], {}};
        int32_t chosen = -1;
        for (std::size_t index = 0; index < choice.found.size(); ++index) {
            // A name the table lacks fails where the list reaches it.
            if (choice.found[index] == nullptr) return {-1, NoRule(cursor, rule.NextRule[index])};
            const Rule& next = *choice.found[index];
            // A rule with an unknown token takes whatever comes, so entries listed after it are
            // never reached. For rules on kinds 3, unknown and 7, a token of kind 7 gets index 1.
            if (_language.IsEqual(next.Token, cursor.Current->Type) || _language.IsUnknown(next.Token)) {
                chosen = static_cast<int32_t>(index);
                break;
            }
        }
        if (keep) {
            if (choice.byKind.size() <= slot) choice.byKind.resize(slot + 1, NotKnown);
            // A miss is kept as -1 too, which spares the next search. Storing kind 7 in an empty
            // list makes 8 slots, with 0 to 6 still not known.
            choice.byKind[slot] = chosen;
        }
        return {chosen, {}};
    }

    static const Table& TableOf(const Cursor& cursor, TScope scope) {
        const auto found = cursor.Scopes.find(scope);
        if (found == cursor.Scopes.end() || found->second == nullptr)
            throw Platform::Exception("No syntax table for scope " + NameOf(scope));
        return *found->second;
    }

    // Makes the named rule of the table in force the current one.
    [[nodiscard]] static SyntaxFailure MoveTo(Cursor& cursor, TRule name) {
        // The search covers the table in force alone, so a caller changing scope must set the new
        // table beforehand.
        const Rule* rule = cursor.CurrentTable().Find(name);
        if (rule == nullptr) return NoRule(cursor, name);
        cursor.Rule = rule;
        return std::nullopt;
    }

    static TokenizeError NoRule(const Cursor& cursor, TRule name) {
        const std::string scope = NameOf(cursor.CurrentTable().MyScope);
        return TokenizeError{ErrorCode::NoRule, cursor.GetFilePosition(),
                             "Rule \"" + scope + "." + NameOf(name) + "\" was not found!. Current rule is " + scope +
                                 "." + NameOf(cursor.Rule->Rule) + "."};
    }

    static TokenizeError Unexpected(const Cursor& cursor) {
        const Rule& rule = *cursor.Rule;
        const auto& current = *cursor.Current;
        std::string expected;
        for (const TRule name : rule.NextRule) {
            const Rule* next = cursor.CurrentTable().Find(name);
            if (next == nullptr) return NoRule(cursor, name);
            if (!expected.empty()) expected += ", ";
            expected += NameOf(next->Token);
        }
        const std::string line(SourceLine(cursor.Text, current.Line));
        // No blanks before the marker where the offset is negative (the end of file, a CR LF break).
        const std::string marker = std::string(static_cast<std::size_t>(std::max(current.Offset, 0)), ' ') + "↑";
        return TokenizeError{ErrorCode::NoRule, cursor.GetFilePosition(),
                             "Unexpected symbol!\n║ Line: '" + line + "\n║       " + marker +
                                 "\n║ When checking rule \"" + NameOf(cursor.CurrentTable().MyScope) + "." +
                                 NameOf(rule.Rule) + "\" got \"" + NameOf(current.Type) +
                                 "\" that not expected!\n║ Expected tokens: [" + expected + "]"};
    }

    // The text's line of that number counted from 1 (lines split at line feeds); empty outside the text.
    static std::string_view SourceLine(std::string_view text, int32_t number) {
        if (number < 1) return {};
        std::size_t from = 0;
        for (int32_t line = 1; line < number; ++line) {
            // For "ab\ncd" and number 2 the feed is found at 2, so the line starts at 3 and is
            // "cd"; number 3 finds no further feed and gives an empty view.
            const std::size_t feed = text.find('\n', from);
            if (feed == std::string_view::npos) return {};
            from = feed + 1;
        }
        // After a closing line feed, from equals the text's size, which substr accepts as an empty
        // line.
        const std::size_t feed = text.find('\n', from);
        return text.substr(from, feed == std::string_view::npos ? std::string_view::npos : feed - from);
    }

    const Language& _language;
    const Modificators& _modificators;
};

} // namespace Orvantis::Languages::Common
