#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Maps {

// A time difference in seconds as whole seconds, truncated; a damaged save's far timestamp
// saturates at the 32-bit range instead of overflowing, and no number at all reads as 0.
inline std::int32_t WholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

} // namespace Ecs::Maps
