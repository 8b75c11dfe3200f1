#pragma once

#include <cstdint>

namespace Trade {

// The reduction of a price row, made from its fraction (0.25 for 25 %; 0 means none).
class Discount {
public:
    constexpr Discount() = default;
    explicit constexpr Discount(double fraction) : _fraction(fraction) {}

    double Fraction() const { return _fraction; }
    // The fraction in percent, rounded to the nearest integer with halves to even.
    std::int32_t Percent() const;
    double Factor() const { return 1.0 - _fraction; }
    // The value truncated to an integer, times Factor in double precision, then to single precision
    // and down to an integer. Results past the 32-bit range stop at its ends.
    std::int32_t Evaluate(double value) const;

    friend bool operator==(const Discount&, const Discount&) = default;

private:
    double _fraction = 0;
};

} // namespace Trade
