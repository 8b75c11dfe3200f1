#pragma once

// The moments of the daily raid change: a local hour of the day, in the phone's time zone.

#include <cstdint>

namespace Platform::Services {
struct TimeZone;
}

namespace Ecs::Raids {

// The UTC instant (Unix seconds) at which the wall clock of the zone shows that local date (its
// ticks at midnight) at the hour. In a daylight-saving gap the hour that does not exist is read
// with the offset before the change; in an overlap the first of the two moments is taken.
std::int64_t LocalDateHourToUnixSeconds(const Platform::Services::TimeZone& zone, std::int64_t localMidnightTicks,
                                        std::int32_t hour);

// Today's local midnight plus the reset hour: the first change of a player without a saved one.
std::int64_t TodayResetTimestamp(const Platform::Services::TimeZone& zone, std::int64_t nowUnixSeconds,
                                 std::int32_t resetHour);

// The change after the stored one: the stored moment's local date, one day on, at the reset hour.
std::int64_t NextResetTimestamp(const Platform::Services::TimeZone& zone, std::int64_t storedUnixSeconds,
                                std::int32_t resetHour);

} // namespace Ecs::Raids
