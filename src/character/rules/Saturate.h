#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Umpire {

// A sheet or price number as a 32-bit integer, truncated toward zero, held at the 32-bit limits
// and NaN as 0, so no conversion is ever undefined.
inline std::int32_t SaturatingInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Ecs::Umpire
