#pragma once

#include <cstdint>

namespace Platform::Services {
struct TimeZone;
}

namespace Ui::Radio {

// 12:00:00 on the UTC calendar date of utcSeconds plus dayOffset days, read as a wall-clock time of
// the zone (with the zone's offset at that moment), as Unix seconds.
std::int64_t LocalNoon(const Platform::Services::TimeZone& zone, std::int64_t utcSeconds, std::int32_t dayOffset);

// The first switch of a new radio state: local noon of today's UTC date before 12:00 UTC, else of
// the next UTC date.
std::int64_t FirstSwitchTime(const Platform::Services::TimeZone& zone, std::int64_t utcSeconds);

} // namespace Ui::Radio
