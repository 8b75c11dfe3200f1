#pragma once

#include "progression/dialogues/language/TokenRule.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Orvantis::Languages::Common {

enum class ScopeKind : int32_t { None = 0, Open = 1, Close = 2 };
std::string_view ToString(ScopeKind kind);

template <typename TToken, typename TRule, typename TScope>
class SyntaxCursor;

// One step of the syntax walk: the token kind it accepts, what it changes and what may follow.
template <NamedEnum TToken, NamedEnum TRule, NamedEnum TScope>
class SyntaxRule {
public:
    using Cursor = SyntaxCursor<TToken, TRule, TScope>;
    using Callback = std::function<void(Cursor&)>;

    SyntaxRule(TRule rule, TToken token) : Rule(rule), Token(token) {}

    SyntaxRule& Replace(TToken kind) {
        ReplaceTo = kind;
        return *this;
    }
    SyntaxRule& Previous(TToken kind) {
        PreviousToken = kind;
        return *this;
    }
    SyntaxRule& Next(TRule rule) {
        NextRule = {rule};
        ++NextRevision;
        return *this;
    }
    SyntaxRule& Next(std::vector<TRule> rules) {
        NextRule = std::move(rules);
        ++NextRevision;
        return *this;
    }
    SyntaxRule& Next(const std::vector<TRule>& first, const std::vector<TRule>& second) {
        NextRule = first;
        NextRule.insert(NextRule.end(), second.begin(), second.end());
        ++NextRevision;
        return *this;
    }
    SyntaxRule& Refactor(std::shared_ptr<TokenRule<TToken>> rule) {
        RefactorRule = {std::move(rule)};
        return *this;
    }
    SyntaxRule& Refactor(std::vector<std::shared_ptr<TokenRule<TToken>>> rules) {
        RefactorRule = std::move(rules);
        return *this;
    }
    SyntaxRule& Open(TScope scope, Callback onOpen = {}) {
        ScopeKind = Common::ScopeKind::Open;
        Scope = {scope};
        OnOpenScope = std::move(onOpen);
        return *this;
    }
    SyntaxRule& Close(std::vector<TScope> scopes) {
        ScopeKind = Common::ScopeKind::Close;
        Scope = std::move(scopes);
        return *this;
    }
    SyntaxRule& Close(Callback onClose, std::vector<TScope> scopes) {
        Close(std::move(scopes));
        OnCloseScope = std::move(onClose);
        return *this;
    }
    SyntaxRule& Unshift() {
        Shift = false;
        return *this;
    }
    SyntaxRule& Eof() {
        IsEof = true;
        return *this;
    }

    TRule Rule;
    TToken Token;
    TToken ReplaceTo{};
    TToken PreviousToken{};
    std::vector<TRule> NextRule;
    bool IsConcat = false;
    bool IsEof = false;
    Common::ScopeKind ScopeKind = Common::ScopeKind::None;
    std::vector<TScope> Scope;
    std::vector<std::shared_ptr<TokenRule<TToken>>> RefactorRule;
    bool Shift = true;
    Callback OnOpenScope;
    Callback OnCloseScope;
    // Counts the changes of NextRule through Next, so what the walk keeps of it is taken afresh.
    uint64_t NextRevision = 0;

    // What the walk found for NextRule in this rule's table, kept until the table or the list changes:
    // each name is looked up once, and the rule taken for a token kind is remembered by kind.
    struct NextChoice {
        uint64_t tableRevision = UINT64_MAX;
        uint64_t listRevision = UINT64_MAX;
        // Null for a name the table lacks.
        std::vector<const SyntaxRule*> found;
        // By token kind: the index into found, -1 for none, -2 not known yet.
        std::vector<int32_t> byKind;
    };
    mutable NextChoice Choice;
};

// The rules of one scope; the root table also holds every scope's table, itself included.
template <NamedEnum TToken, NamedEnum TRule, NamedEnum TScope>
class SyntaxTable {
public:
    using Rule = SyntaxRule<TToken, TRule, TScope>;

    SyntaxTable() = default;
    SyntaxTable(const SyntaxTable&) = delete;
    SyntaxTable& operator=(const SyntaxTable&) = delete;

    // A rule of the same name is replaced, in place, so a reference to it never dangles.
    Rule& Set(TRule name, TToken kind) {
        ++Revision;
        auto found = Rules.find(name);
        if (found != Rules.end()) {
            *found->second = Rule(name, kind);
            return *found->second;
        }
        return *Rules.emplace(name, std::make_unique<Rule>(name, kind)).first->second;
    }

    // The tables are owned by the tokenizer that made them; children are only named here.
    void SetScope(TScope scope, SyntaxTable& child) {
        if (Children.contains(scope)) throw Platform::Exception("Already contains " + NameOf(scope) + " child!");
        Children.emplace(scope, &child);
        child.MyScope = scope;
    }

    const Rule* Find(TRule name) const {
        const auto found = Rules.find(name);
        return found == Rules.end() ? nullptr : found->second.get();
    }

    TScope MyScope{};
    // Counts the rules set, so what the walk keeps of the table's rules is taken afresh.
    uint64_t Revision = 0;
    std::map<TRule, std::unique_ptr<Rule>> Rules;
    std::map<TScope, SyntaxTable*> Children;
};

} // namespace Orvantis::Languages::Common
