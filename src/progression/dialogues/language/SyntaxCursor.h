#pragma once

#include "progression/dialogues/language/Results.h"
#include "progression/dialogues/language/SyntaxTable.h"
#include "progression/dialogues/language/TokenList.h"

#include "platform/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Common {

// The state of one syntax walk over a token list, which it rewrites in place.
//
// Merged-away tokens are not erased one by one: the list is kept as a done part, a gap and the part not
// yet walked, the current token standing first after the gap. Moving on copies one slot across the gap
// and a merge only widens it; Compact closes the gap once, so the walk stays linear in the tokens.
template <typename TToken, typename TRule, typename TScope>
class SyntaxCursor {
public:
    using Table = SyntaxTable<TToken, TRule, TScope>;
    using RuleType = SyntaxRule<TToken, TRule, TScope>;
    using TokenType = Common::Token<TToken>;

    SyntaxCursor(std::string_view text, TokenList<TToken>& tokens, const RuleType& startRule, const Table& root)
        : Text(text), Scopes(root.Children), Tokens(tokens), Name(startRule.Rule),
          Length(static_cast<int32_t>(tokens.Count())), Rule(&startRule), Table_(&root) {
        if (tokens.Empty()) throw Platform::Exception("A syntax walk needs at least the end-of-file token");
        Scope.push_back(startRule.Scope.empty() ? TScope{} : startRule.Scope.front());
        Current = tokens._order.front();
        Previous = Current;
    }
    ~SyntaxCursor() { Compact(); }
    SyntaxCursor(const SyntaxCursor&) = delete;
    SyntaxCursor& operator=(const SyntaxCursor&) = delete;

    FilePosition GetFilePosition() const {
        return FilePosition(Current->Position, Current->Line, Current->Offset, Index);
    }

    // The table of the scope in force.
    const Table& CurrentTable() const { return *Table_; }
    void CurrentTable(const Table& table) { Table_ = &table; }

    // One step on: false when the list has run out (the caller then ends the walk).
    bool MoveNext() {
        ++Index;
        if (Index == Length) return false;
        Current->Scope(ToString(Table_->MyScope));
        Current->Depth = static_cast<int32_t>(Scope.size());
        Previous = Current;
        auto& order = Tokens._order;
        order[_done] = Current;
        ++_done;
        ++_next;
        Current = order[_next];
        return true;
    }

    // The current token glued to the one before it: the merged token takes the previous one's slot and
    // becomes current; the current slot joins the gap.
    void Merge(TokenType merged) {
        if (Index == 0) throw Platform::Exception("The first token has no token before it to be glued to");
        auto& order = Tokens._order;
        TokenType& stored = Tokens.Store(std::move(merged));
        --_done;
        order[_next] = &stored;
        --Index;
        --Length;
        Current = &stored;
    }

    // The `count` walked tokens just before the current one leave the list (a language's action folds
    // them into an earlier one): the gap widens, index and length move back, the current token stays.
    void RemoveBefore(int32_t count) {
        if (count < 0 || count > Index)
            throw Platform::Exception("Can't remove " + std::to_string(count) + " tokens before token " +
                                      std::to_string(Index));
        _done -= static_cast<std::size_t>(count);
        Index -= count;
        Length -= count;
        Previous = Index == 0 ? Current : Tokens._order[_done - 1];
    }

    // Closes the gap, so the list holds exactly the walked and the unwalked tokens.
    void Compact() noexcept {
        auto& order = Tokens._order;
        if (_done == _next) return;
        std::size_t write = _done;
        for (std::size_t read = _next; read < order.size(); ++read) order[write++] = order[read];
        order.resize(write);
        _next = _done;
    }

    std::string_view Text;
    const std::map<TScope, Table*>& Scopes;
    std::vector<TScope> Scope;
    TokenList<TToken>& Tokens;
    int32_t Index = 0;
    TRule Name;
    int32_t Length;
    const RuleType* Rule;
    TokenType* Current = nullptr;
    TokenType* Previous = nullptr;
    bool IsEof = false;

private:
    const Table* Table_;
    // Slots [0, _done) are walked; the current token is at _next.
    std::size_t _done = 0;
    std::size_t _next = 0;
};

} // namespace Orvantis::Languages::Common
