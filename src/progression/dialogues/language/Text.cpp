/*
 * Measures, checks and pads UTF-8 text, counting its width in UTF-16 code units. Decode sizes the
 * sequence at one position, and Utf16Length and FitTo step through a text with it. A malformed
 * byte raises no error: it counts as one byte and one unit, so stepping always advances.
 */
#include "progression/dialogues/language/Text.h"

#include "platform/core/Exception.h"

#include <cstring>

namespace Orvantis::Languages::Common::Text {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

// The position must lie inside the text, as the lead byte is read without a check.
Sequence Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1, 1};
    const std::size_t left = text.size() - at;
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left >= 2 && IsContinuation(byte(at + 1))) return {2, 1};
        return {1, 1};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3) return {1, 1};
        const unsigned char second = byte(at + 1);
        // After E0 a lower second byte would be an overlong form; after ED a higher one would
        // encode a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (second < low || second > high || !IsContinuation(byte(at + 2))) return {1, 1};
        return {3, 1};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4) return {1, 1};
        const unsigned char second = byte(at + 1);
        // After F0 a lower second byte would be overlong; after F4 a higher one would pass
        // U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high || !IsContinuation(byte(at + 2)) || !IsContinuation(byte(at + 3)))
            return {1, 1};
        // Code points above U+FFFF take a surrogate pair in UTF-16, hence two units.
        return {4, 2};
    }
    return {1, 1};
}

int64_t Utf16Length(std::string_view text) {
    int64_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Eight ASCII bytes at a time, the usual case of a script.
        if (text.size() - at >= 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof(word));
            // Tests the top bit of all eight bytes at once, so byte order doesn't matter.
            if ((word & 0x8080808080808080ull) == 0) {
                units += 8;
                at += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++units;
            ++at;
            continue;
        }
        const Sequence sequence = Decode(text, at);
        units += sequence.units;
        at += sequence.bytes;
    }
    return units;
}

bool IsAscii(std::string_view text) {
    // No early exit: the loop runs over whole words, and the texts tested are short.
    unsigned char high = 0;
    for (const char c : text) high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

void RequireAscii(std::string_view literal, std::string_view what) {
    if (!IsAscii(literal))
        throw Platform::Exception(std::string(what) + " must be ASCII: \"" + std::string(literal) + "\"");
}

std::string FitTo(std::string_view text, int32_t units) {
    std::string fitted;
    int32_t taken = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Sequence sequence = Decode(text, at);
        // A sequence is never split: with 2 units, "a" and then a two-unit character keep just "a"
        // and one blank.
        if (taken + sequence.units > units) break;
        taken += sequence.units;
        at += sequence.bytes;
    }
    fitted.assign(text.substr(0, at));
    // Units must not be negative, or the cast yields a huge count.
    fitted.append(static_cast<std::size_t>(units - taken), ' ');
    return fitted;
}

} // namespace Orvantis::Languages::Common::Text
