/*
 * Turns a price fraction into a whole percentage and reduced whole prices, both passed through one
 * saturating conversion.
 */
#include "economy/store/Discount.h"

#include <cmath>
#include <limits>

namespace Trade {

namespace {

// NaN becomes 0, and the range is tested before the cast because casting an out-of-range double to
// an integer is undefined.
std::int32_t Saturated(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low) return std::numeric_limits<std::int32_t>::min();
    if (value >= high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t Discount::Percent() const {
    // The default rounding mode rounds halves to even.
    return Saturated(std::nearbyint(_fraction * 100.0));
}

std::int32_t Discount::Evaluate(double value) const {
    const double product = std::trunc(value) * Factor();
    // Single precision absorbs tiny double errors before the floor: fraction 0.9 on 10 gives
    // 0.9999999999999998, which becomes 1 instead of 0.
    return Saturated(std::floor(static_cast<double>(static_cast<float>(product))));
}

} // namespace Trade
