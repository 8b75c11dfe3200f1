/*
 * Converts bytes to padded Base64 text and back. Encode packs three bytes into 24 bits and picks
 * four characters from Alphabet; Decode goes the other way through Reverse, a table built from
 * Alphabet at compile time, so the two directions can't disagree. No state outlives a call.
 */
#include "persistence/dataservice/Base64.h"

#include <array>

namespace Zelk::DataService::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Slots start at -1 to mark a byte outside the alphabet; zero would not do, as it is the value of
// 'A'.
constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> reverse{};
    for (auto& value : reverse) value = -1;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        reverse[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return reverse;
}

constexpr std::array<std::int8_t, 256> Reverse = MakeReverse();

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t triple =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += Alphabet[(triple >> shift) & 0x3Fu];
    }
    const std::size_t left = bytes.size() - i;
    // One left-over byte 0xFF becomes the triple 0xFF0000, so the values 63 and 48 and two pads:
    // "/w==".
    if (left > 0) {
        std::uint32_t triple = std::uint32_t{bytes[i]} << 16;
        if (left == 2) triple |= std::uint32_t{bytes[i + 1]} << 8;
        text += Alphabet[(triple >> 18) & 0x3Fu];
        text += Alphabet[(triple >> 12) & 0x3Fu];
        text += left == 2 ? Alphabet[(triple >> 6) & 0x3Fu] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t quad = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // A pad counts only in the last two places of the last group; elsewhere '=' finds -1
            // in Reverse and is refused.
            if (c == '=' && last && j >= 2) {
                ++padding;
                quad <<= 6;
                continue;
            }
            const std::int8_t value = Reverse[static_cast<unsigned char>(c)];
            // The padding test refuses a character after a pad, as in "AA=A".
            if (value < 0 || padding > 0) return std::nullopt;
            quad = (quad << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(quad >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(quad >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(quad));
    }
    return bytes;
}

} // namespace Zelk::DataService::Base64
