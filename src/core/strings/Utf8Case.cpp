#include "core/strings/Utf8Case.h"

namespace Zelk::Extensions::StringExtensions {

namespace {

// Pairs where the capital is the even code point and the small letter the odd one after it.
bool EvenUpperPair(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && (c & 1u) != 0; }
// Pairs where the capital is odd and the small letter the even one after it.
bool OddUpperPair(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && (c & 1u) == 0; }

// Decodes one well-formed UTF-8 character at text[i]; its length, 0 when the bytes are not one.
std::size_t Decode(std::string_view text, std::size_t i, char32_t& character) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    character = value;
    return length;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    // Latin-1: à..þ except ÷; ÿ and µ have capitals elsewhere.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    // Latin Extended-A.
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if (EvenUpperPair(c, 0x100, 0x137) || EvenUpperPair(c, 0x14A, 0x177)) return c - 1;
    if (OddUpperPair(c, 0x139, 0x148) || OddUpperPair(c, 0x179, 0x17E)) return c - 1;
    // Latin Extended-B, the pairs of the languages in use (Romanian comma letters, pinyin tones).
    if (c == 0x1A1 || c == 0x1B0) return c - 1; // Vietnamese horned o and u
    if (OddUpperPair(c, 0x1CD, 0x1DC)) return c - 1;
    if (EvenUpperPair(c, 0x1DE, 0x1EF) || EvenUpperPair(c, 0x1F8, 0x21F) || EvenUpperPair(c, 0x222, 0x233)) {
        return c - 1;
    }
    // Greek.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (EvenUpperPair(c, 0x3D8, 0x3EF)) return c - 1;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (EvenUpperPair(c, 0x460, 0x481) || EvenUpperPair(c, 0x48A, 0x4BF)) return c - 1;
    if (OddUpperPair(c, 0x4C1, 0x4CE)) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    if (EvenUpperPair(c, 0x4D0, 0x52F)) return c - 1;
    // Armenian.
    if (c >= 0x561 && c <= 0x586) return c - 0x30;
    // Georgian Mkhedruli to Mtavruli.
    if ((c >= 0x10D0 && c <= 0x10FA) || (c >= 0x10FD && c <= 0x10FF)) return c + 0xBC0;
    // Latin Extended Additional (Vietnamese and others).
    if (EvenUpperPair(c, 0x1E00, 0x1E95) || EvenUpperPair(c, 0x1EA0, 0x1EFF)) return c - 1;
    // Full-width Latin.
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

void ToUpperInvariant(std::string_view text, std::string& result) {
    result.clear();
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t character = 0;
        const std::size_t length = Decode(text, i, character);
        if (length == 0) {
            result.push_back(text[i]);
            ++i;
            continue;
        }
        Encode(ToUpper(character), result);
        i += length;
    }
}

std::string ToUpperInvariant(std::string_view text) {
    std::string result;
    ToUpperInvariant(text, result);
    return result;
}

} // namespace Zelk::Extensions::StringExtensions
