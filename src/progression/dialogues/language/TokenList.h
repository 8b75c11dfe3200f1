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
    TokenList(TokenList&& other) noexcept { Take(other); }
    TokenList& operator=(TokenList&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;
    ~TokenList() { Release(); }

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

    // Room for about `count` tokens: the order, and a first chunk of that size up to the largest.
    void Reserve(std::size_t count) {
        _order.reserve(count);
        if (_chunks.empty() && count > FirstChunk) Grow(std::min(count, MaxChunk));
    }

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

    // Tokens are made in place in the last chunk, which is never filled past its capacity, so no token
    // ever moves. The next free slot is kept beside the chunks: making a token is a compare and a store.
    template <typename... Args>
    Token<T>& Store(Args&&... args) {
        if (_free == _end) [[unlikely]]
            Grow(_chunks.empty() ? FirstChunk : std::min(_chunks.back().capacity * 2, MaxChunk));
        Token<T>* token = std::construct_at(_free, std::forward<Args>(args)...);
        ++_free;
        return *token;
    }

    void Grow(std::size_t size) {
        // Room first, so the chunk is never lost to a failed push.
        if (_chunks.size() == _chunks.capacity()) _chunks.reserve(std::max<std::size_t>(8, 2 * _chunks.size()));
        Token<T>* tokens = std::allocator<Token<T>>().allocate(size);
        _chunks.push_back({tokens, size});
        _free = tokens;
        _end = tokens + size;
    }

    // Every chunk is full but the last, which is made up to the free slot.
    void Release() noexcept {
        for (std::size_t i = 0; i < _chunks.size(); ++i) {
            const Chunk& chunk = _chunks[i];
            std::destroy(chunk.tokens, i + 1 == _chunks.size() ? _free : chunk.tokens + chunk.capacity);
            std::allocator<Token<T>>().deallocate(chunk.tokens, chunk.capacity);
        }
        _chunks.clear();
        _order.clear();
        _free = _end = nullptr;
        _arena.reset();
    }

    void Take(TokenList& other) noexcept {
        _chunks = std::exchange(other._chunks, {});
        _order = std::exchange(other._order, {});
        _arena = std::move(other._arena);
        _free = std::exchange(other._free, nullptr);
        _end = std::exchange(other._end, nullptr);
    }

    static constexpr std::size_t FirstChunk = 16;
    // Chunks stay below the allocator's threshold for mapping fresh pages, so a new list reuses the memory
    // of the last one instead of faulting in pages of its own (half the cost of a large script otherwise).
    static constexpr std::size_t MaxChunk = std::max<std::size_t>(FirstChunk, (96 * 1024) / sizeof(Token<T>));

    struct Chunk {
        Token<T>* tokens;
        std::size_t capacity;
    };
    std::vector<Chunk> _chunks;
    std::vector<Token<T>*> _order;
    std::unique_ptr<ScriptArena> _arena;
    Token<T>* _free = nullptr;
    Token<T>* _end = nullptr;
};

} // namespace Orvantis::Languages::Common
