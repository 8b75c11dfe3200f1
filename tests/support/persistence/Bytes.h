/*
 * Builds byte sequences from fillers, text and joined pieces, and prints them as hex for
 * comparison.
 */
#pragma once

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace Tests::Persistence {

using Bytes = std::vector<std::uint8_t>;

// Hex text of bytes, so a failing comparison shows the whole layout.
inline std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        // High half first, so 0x2F becomes "2F" and 0x05 keeps its leading zero.
        text += Digits[b >> 4];
        text += Digits[b & 0xF];
    }
    return text;
}

inline Bytes Repeat(std::uint8_t value, std::size_t count) { return Bytes(count, value); }

// Takes the first part by value, so the caller's own copy is not extended.
inline Bytes Concat(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Only the characters themselves, with no length before them and no terminator after.
inline Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace Tests::Persistence
