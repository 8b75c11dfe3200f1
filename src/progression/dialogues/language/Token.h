#pragma once

#include "progression/dialogues/language/Text.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Common {

// A language's enumerations (token kinds, rule names, scope names) print by their names: the language
// declares `ToString(value)` beside each enumeration, found by argument-dependent look-up.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
std::string NameOf(E value) {
    return std::string(std::string_view(ToString(value)));
}

template <NamedEnum T>
class Token {
public:
    // The filler the scope name is padded from.
    static constexpr std::string_view Space = "                     ";
    static constexpr int32_t ScopeLength = 12;

    Token() = default;
    Token(std::string value, T type, int32_t position, int32_t line, int32_t offset, std::string_view scope)
        : Value(std::move(value)), Position(position), Line(line), Offset(offset), Type(type) {
        Scope(scope);
    }
    // With the blank scope, as an empty scope name gives.
    Token(std::string value, T type, int32_t position, int32_t line, int32_t offset)
        : Value(std::move(value)), Position(position), Line(line), Offset(offset), Type(type) {}
    // No text yet, and the blank scope: for a reader that fills the text in place.
    Token(T type, int32_t position, int32_t line, int32_t offset)
        : Position(position), Line(line), Offset(offset), Type(type) {}

    // Always exactly 12 characters: a longer name is cut, a shorter one padded with blanks.
    std::string_view Scope() const { return std::string_view(_scope, _scopeBytes); }
    void Scope(std::string_view name) {
        // Set for every token, twice: the ASCII test rides along with the copy.
        const std::size_t take = std::min<std::size_t>(name.size(), ScopeLength);
        unsigned char high = 0;
        for (std::size_t i = 0; i < take; ++i) {
            _scope[i] = name[i];
            high |= static_cast<unsigned char>(name[i]);
        }
        if (high < 0x80) {
            Space.copy(_scope + take, ScopeLength - take);
            _scopeBytes = ScopeLength;
            return;
        }
        // Non-ASCII names keep whole characters: up to 12 UTF-16 units take at most 36 bytes.
        const std::string fitted = Text::FitTo(name, ScopeLength);
        _scopeBytes = static_cast<uint8_t>(fitted.copy(_scope, sizeof(_scope)));
    }

    std::string ToString() const {
        return std::to_string(Line) + ":" + std::to_string(Offset) + " [" + std::to_string(Position) + "] " +
               NameOf(Type) + " \"" + Value + "\"";
    }
    std::string GetPositionString() const {
        return std::to_string(Line) + ":" + std::to_string(Offset) + " [" + std::to_string(Position) + "]";
    }

    std::string Value;
    // UTF-16 units from the start of the text.
    int32_t Position = 0;
    int32_t Line = 0;
    int32_t Offset = 0;
    int32_t Depth = 0;
    T Type{};
    // The token's source bytes [ByteIndex, ByteEnd): for cutting text, which positions in UTF-16 units
    // can't do. A merged token spans both sources and what lay between them.
    std::size_t ByteIndex = 0;
    std::size_t ByteEnd = 0;

private:
    char _scope[3 * ScopeLength] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    uint8_t _scopeBytes = ScopeLength;
};

} // namespace Orvantis::Languages::Common
