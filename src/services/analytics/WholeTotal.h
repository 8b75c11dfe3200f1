#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Analytics {

// A counter's total as the whole number an event carries: cut toward zero, saturating at the
// 32-bit limits (a non-number is 0).
inline std::int32_t WholeTotal(double total) {
    if (std::isnan(total)) return 0;
    if (total >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (total <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(total);
}

} // namespace Ecs::Analytics
