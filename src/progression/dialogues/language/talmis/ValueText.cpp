#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/Value.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace Orvantis::Languages::Talmis {

namespace {

bool Special(double number, std::string& text) {
    if (std::isnan(number)) {
        text = "NaN";
        return true;
    }
    if (std::isinf(number)) {
        text = number < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// The general layout of the invariant culture is the C one with a capital exponent mark: fixed from 1E-04
// up to the precision, exponent form beyond, trailing zeros dropped, at least two exponent digits.
std::string General(double number, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, precision);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// The number of significant digits of the shortest text that reads back as the number.
int ShortestDigits(double number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    int digits = 0;
    for (const char* c = buffer; c != result.ptr && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') ++digits;
    return digits;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        char w = word[i];
        if (w >= 'A' && w <= 'Z') w = static_cast<char>(w - 'A' + 'a');
        if (c != w) return false;
    }
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

[[noreturn]] void NotANumber(std::string_view text) {
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

// One code point of UTF-8 text; a damaged byte stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A lead byte of no sequence, or a sequence cut short by the end.
    if (lead >= 0xF8 || at + static_cast<std::size_t>(extra) >= text.size()) extra = 0;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return point;
}

// Upper case of the alphabets the game's texts are written in (Latin, Greek, Cyrillic).
bool IsUpper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) ||
           (c >= 0x400 && c <= 0x42F);
}

bool IsLower(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB) ||
           (c >= 0x430 && c <= 0x45F);
}

char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

} // namespace

std::string NumberText(double number) {
    std::string text;
    if (Special(number, text)) return text;
    return General(number, 15);
}

std::string RoundTripText(double number) {
    std::string text;
    if (Special(number, text)) return text;
    // Rounded to at least 15 digits, the shortest digits come back padded with zeros, which the layout drops.
    const int digits = ShortestDigits(number);
    return General(number, digits > 15 ? digits : 15);
}

double ParseNumber(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoringCase(rest, "Infinity")) return negative ? -HUGE_VAL : HUGE_VAL;
    if (EqualsIgnoringCase(rest, "NaN")) return std::nan("");
    // Digits, a fraction and an exponent only: the words and hexadecimal forms the C reader also takes are
    // not numbers here.
    if (rest.empty() || !((rest.front() >= '0' && rest.front() <= '9') || rest.front() == '.')) NotANumber(text);
    double number = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), number, std::chars_format::general);
    if (result.ptr != rest.data() + rest.size()) NotANumber(text);
    if (result.ec == std::errc::result_out_of_range) {
        // Past the range either way: the magnitude tells which.
        const bool tiny =
            rest.find_first_of("123456789") == std::string_view::npos ||
            (rest.find_first_of("eE") != std::string_view::npos && rest[rest.find_first_of("eE") + 1] == '-');
        number = tiny ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        NotANumber(text);
    }
    return negative ? -number : number;
}

std::int32_t CompareText(std::string_view left, std::string_view right) {
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size()) {
        const char32_t a = Fold(NextCodePoint(left, l));
        const char32_t b = Fold(NextCodePoint(right, r));
        if (a != b) return a < b ? -1 : 1;
    }
    if (l < left.size()) return 1;
    if (r < right.size()) return -1;
    // The same letters: the first difference of case or code point decides.
    l = r = 0;
    while (l < left.size()) {
        const char32_t a = NextCodePoint(left, l);
        const char32_t b = NextCodePoint(right, r);
        if (a == b) continue;
        if (IsLower(a) && IsUpper(b)) return -1;
        if (IsUpper(a) && IsLower(b)) return 1;
        return a < b ? -1 : 1;
    }
    return 0;
}

} // namespace Orvantis::Languages::Talmis
