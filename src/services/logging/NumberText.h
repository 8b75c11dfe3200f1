#pragma once

#include <string>

namespace Logging {

// Numbers as the game prints them: invariant culture, '.' as the decimal point.

// The shortest text that reads back to the same value, switching to "1E+15" / "1E-05" style
// where the game's default number text does (fixed up to 15 integer digits for double, 7 for float).
void AppendNumber(std::string& out, double value);
void AppendNumber(std::string& out, float value);

template <typename T>
std::string NumberText(T value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

// Fixed point with `decimals` decimals ("F0", "F2", ...), no group separators; exact halves round
// away from zero. Decimals outside 0..MaxFixedDecimals are refused.
inline constexpr int MaxFixedDecimals = 99;
void AppendFixed(std::string& out, double value, int decimals);
std::string Fixed(double value, int decimals);

// Fixed point with two decimals ("F2").
void AppendFixed2(std::string& out, double value);
std::string Fixed2(double value);

} // namespace Logging
