#include "core/time/Clock.h"

#include <cmath>
#include <limits>

namespace Ecs {

namespace {

// Saturates instead of overflowing: a timestamp or offset too large for its type is clamped.
template <typename T>
T Saturate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

} // namespace

std::int64_t Clock::GetTimestampWithOffset(float duration) const {
    return Saturate<std::int64_t>(std::trunc(static_cast<double>(duration) + static_cast<double>(Timestamp())));
}

std::int32_t Clock::GetTimeOffset(std::int64_t timestamp) const {
    const double seconds = static_cast<double>(timestamp) - static_cast<double>(Timestamp());
    return seconds <= 0 ? 0 : Saturate<std::int32_t>(seconds);
}

} // namespace Ecs
