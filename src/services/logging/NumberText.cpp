/*
 * Turns doubles and floats into text that doesn't depend on the locale, appended to the caller's
 * string. AppendNumber gets the shortest scientific digits from std::to_chars, and AppendGeneral
 * lays them out again as plain or exponent text. AppendFixed asks to_chars for a fixed number of
 * decimals after nudging exact halves outward. Both paths offer the value to AppendSpecial first,
 * since the digit code expects finite numbers.
 */
#include "services/logging/NumberText.h"

#include "platform/core/Exception.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace Logging {

namespace {

// True means the text is already written and the caller must stop there.
bool AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// Lays out the shortest digits of a scientific text ("-1.2345e+06") in the general style.
void AppendGeneral(std::string& out, std::string_view scientific, int precision) {
    bool negative = !scientific.empty() && scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    std::size_t ePos = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, ePos);
    std::size_t expStart = ePos + 1;
    if (scientific[expStart] == '+') ++expStart; // from_chars takes no plus sign
    int exponent = 0;
    std::from_chars(scientific.data() + expStart, scientific.data() + scientific.size(), exponent);

    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // Zero has no leading digit to place, so it leaves early; negative zero keeps its sign.
    if (digits == "0") {
        out += negative ? "-0" : "0";
        return;
    }
    if (negative) out += '-';

    int count = static_cast<int>(digits.size());
    // "-1.2345e+06" gives the digits "12345" and exponent 6, so the point belongs after 7 digits
    // and the text becomes "-1234500".
    int pointPos = exponent + 1; // digits before the decimal point
    // A value with more digits than the precision stays plain as far as its digits reach:
    // 1234567890123456 has 16 and prints in full, while 1e15 has one digit, needs 16 places and
    // becomes "1E+15".
    int maxDigits = count > precision ? count : precision;
    // At the small end 0.0001 has pointPos -3 and stays plain; 0.00001 has -4 and becomes "1E-05".
    if (pointPos > maxDigits || pointPos < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return;
    }
    if (pointPos <= 0) {
        out += "0.";
        // For 0.0012 pointPos is -2, so two zeros go between the point and "12".
        out.append(static_cast<std::size_t>(-pointPos), '0');
        out += digits;
        return;
    }
    if (pointPos >= count) {
        out += digits;
        // For 1200 the digits are "12" and pointPos is 4, so two zeros fill the places up to the
        // point.
        out.append(static_cast<std::size_t>(pointPos - count), '0');
        return;
    }
    out.append(digits, 0, static_cast<std::size_t>(pointPos));
    out += '.';
    out.append(digits, static_cast<std::size_t>(pointPos), std::string::npos);
}

template <class T>
void AppendShortest(std::string& out, T value, int precision) {
    if (AppendSpecial(out, static_cast<double>(value))) return;
    char buffer[64];
    // The value keeps its own type here: a float 0.1 gives "0.1", where its widened double would
    // give a longer text.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    AppendGeneral(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), precision);
}

} // namespace

void AppendNumber(std::string& out, double value) { AppendShortest(out, value, 15); }

void AppendNumber(std::string& out, float value) { AppendShortest(out, value, 7); }

void AppendFixed(std::string& out, double value, int decimals) {
    if (decimals < 0 || decimals > MaxFixedDecimals) {
        throw Platform::Exception("[NumberText] Fixed-point decimals out of range: " + std::to_string(decimals));
    }
    if (AppendSpecial(out, value)) return;
    // to_chars rounds exact halves to even; the game's "F" formats round them away from zero, so
    // look at the exact expansion to find a true half just past the last decimal kept.
    char exact[512];
    // The widest text is a sign, 309 integer digits, the point and 99 + 60 decimals, 470
    // characters, so the buffer holds any finite double.
    auto longResult = std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, decimals + 60);
    std::string_view text(exact, static_cast<std::size_t>(longResult.ptr - exact));
    if (longResult.ec == std::errc()) {
        // There is always a point to find, because at least 60 decimals were asked for.
        std::size_t point = text.find('.');
        std::string_view tail = text.substr(point + 1 + static_cast<std::size_t>(decimals));
        // 0.125 at two decimals leaves a 5 followed by zeros, a true half, and ends as 0.13. 1.005
        // is stored slightly lower, so its tail starts with 4 and it prints 1.00.
        if (!tail.empty() && tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
            // One step outward turns the exact half into a value that plain rounding sends outward.
            value = std::nextafter(value, std::signbit(value) ? -HUGE_VAL : HUGE_VAL);
        }
    }
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::string Fixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendFixed2(std::string& out, double value) { AppendFixed(out, value, 2); }

std::string Fixed2(double value) {
    std::string text;
    AppendFixed2(text, value);
    return text;
}

} // namespace Logging
