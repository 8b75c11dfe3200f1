#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orvantis::Languages::BbCode::Utf16 {

// One character of UTF-8 text: its bytes and its UTF-16 code units (2 outside the basic plane).
// A byte that does not start a whole sequence counts as one unit by itself, so damaged text is
// still walked to its end, and ASCII bytes are never swallowed into a sequence.
struct Step {
    std::uint8_t Bytes;
    std::uint8_t Units;
};

inline Step At(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {1, 1};
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return {1, 1};
    if (length > text.size() - i) return {1, 1};
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return {1, 1};
    }
    return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length == 4 ? 2 : 1)};
}

// The UTF-16 length of a piece of UTF-8 text.
inline std::int64_t Length(std::string_view text) {
    std::int64_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Step step = At(text, i);
        i += step.Bytes;
        units += step.Units;
    }
    return units;
}

// The bytes of the longest prefix of at most `units` UTF-16 code units.
inline std::size_t PrefixBytes(std::string_view text, std::int64_t units) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Step step = At(text, i);
        if (step.Units > units) break;
        units -= step.Units;
        i += step.Bytes;
    }
    return i;
}

} // namespace Orvantis::Languages::BbCode::Utf16
