#pragma once

#include "progression/dialogues/language/ScriptArena.h"
#include "progression/dialogues/language/Token.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Orvantis::Languages::Common {

template <typename TToken, typename TRule, typename TScope>
class SyntaxCursor;

// The token list of one script. It owns its tokens in chunks that never move, so a token stays where it
// is however the list changes (the syntax pass merges and removes, and later passes keep references).
template <NamedEnum T>
class TokenList {
public:
    TokenList() = default;
    TokenList(TokenList&&) noexcept = default;
    TokenList& operator=(TokenList&&) noexcept = default;
    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(_order.size()); }
    bool Empty() const { return _order.empty(); }

    Token<T>& operator[](int32_t index) { return *_order[Checked(index)]; }
    const Token<T>& operator[](int32_t index) const { return *_order[Checked(index)]; }
    Token<T>& Last() { return (*this)[Count() - 1]; }
    const Token<T>& Last() const { return (*this)[Count() - 1]; }

    Token<T>& Add(Token<T> token) {
        Token<T>& stored = Store(std::move(token));
        _order.push_back(&stored);
        return stored;
    }
    // A token made in its place at the end, for the token table's one token per match.
    template <typename... Args>
    Token<T>& Emplace(Args&&... args) {
        Token<T>& stored = Store(std::forward<Args>(args)...);
        _order.push_back(&stored);
        return stored;
    }
    // The token in a slot is replaced by a new one; the old one stays alive for whoever holds it.
    Token<T>& Set(int32_t index, Token<T> token) {
        const std::size_t slot = Checked(index);
        Token<T>& stored = Store(std::move(token));
        _order[slot] = &stored;
        return stored;
    }

    void Reserve(std::size_t count) { _order.reserve(count); }

    // The tokens in order, valid until the list changes.
    std::span<Token<T>* const> InOrder() const { return _order; }

    // The memory of what is read from this list (its syntax tree). It goes with the list, so whoever keeps
    // the tree must keep the list and let go of the tree first.
    ScriptArena& Arena() {
        if (!_arena) _arena = std::make_unique<ScriptArena>();
        return *_arena;
    }

    // Takes the tokens the predicate picks out of the list, keeping the order of the rest; the taken ones
    // stay alive for whoever holds them.
    template <typename TPick>
    void RemoveIf(TPick pick) {
        std::erase_if(_order, [&pick](const Token<T>* token) { return pick(*token); });
    }

private:
    template <typename, typename, typename>
    friend class SyntaxCursor;

    std::size_t Checked(int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _order.size())
            throw Platform::Exception("Token index " + std::to_string(index) + " is outside the list of " +
                                      std::to_string(_order.size()));
        return static_cast<std::size_t>(index);
    }

    template <typename... Args>
    Token<T>& Store(Args&&... args) {
        if (_chunks.empty() || _chunks.back().size() == _chunks.back().capacity()) {
            const std::size_t size =
                _chunks.empty() ? 16 : std::min<std::size_t>(_chunks.back().capacity() * 2, MaxChunk);
            _chunks.emplace_back();
            _chunks.back().reserve(size);
        }
        // Never past capacity, so no token of the chunk ever moves.
        _chunks.back().emplace_back(std::forward<Args>(args)...);
        return _chunks.back().back();
    }

    // Chunks stay below the allocator's threshold for mapping fresh pages, so a new list reuses the memory
    // of the last one instead of faulting in pages of its own (half the cost of a large script otherwise).
    static constexpr std::size_t MaxChunk = std::max<std::size_t>(16, (96 * 1024) / sizeof(Token<T>));

    std::vector<std::vector<Token<T>>> _chunks;
    std::vector<Token<T>*> _order;
    std::unique_ptr<ScriptArena> _arena;
};

} // namespace Orvantis::Languages::Common
