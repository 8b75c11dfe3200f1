/*
 * Turns price amounts into plain decimal text. PaidPrice::Text uses the platform store's localized
 * text when it has one and otherwise falls back on InvariantAmountText.
 */
#include "economy/store/products/Prices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Trade {

std::string InvariantAmountText(double amount) {
    // Infinity and NaN print without an exponent, and the parsing below relies on finding the 'e'.
    if (!std::isfinite(amount)) return "0";
    // Fifteen significant digits, as a double becomes a decimal.
    char digits[32];
    // Rounding to fifteen digits hides binary noise: 0.1 + 0.2 gives 3.00000000000000e-01 and ends
    // as "0.3".
    std::snprintf(digits, sizeof digits, "%.14e", amount);
    const bool negative = digits[0] == '-';
    const char* mantissa = digits + (negative ? 1 : 0);
    std::string significant;
    for (const char* c = mantissa; *c != 'e'; ++c)
        if (*c != '.') significant += *c;
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    // Returns before the sign is put back, so negative zero also reads "0".
    if (significant == "0") return "0";
    std::string text;
    // 0.05 has point -1 and gives "0.05"; 150 has digits "15" and point 3, so one zero is
    // appended; 4.99 has point 1 and is split after the 4.
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-point), '0') + significant;
    } else if (static_cast<std::size_t>(point) >= significant.size()) {
        text = significant + std::string(static_cast<std::size_t>(point) - significant.size(), '0');
    } else {
        text = significant.substr(0, static_cast<std::size_t>(point)) + "." +
               significant.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + text : text;
}

std::string PaidPrice::Text() const {
    if (!_localizedAmount) return InvariantAmountText(_amount);
    static constexpr std::string_view Rouble = "\xE2\x82\xBD"; // U+20BD
    static constexpr std::string_view Er = "\xD0\xA0";         // U+0420
    std::string text = *_localizedAmount;
    for (std::size_t at = text.find(Rouble); at != std::string::npos; at = text.find(Rouble, at + Er.size()))
        text.replace(at, Rouble.size(), Er);
    return text;
}

} // namespace Trade
