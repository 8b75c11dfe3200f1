#include "progression/raids/RaidResetTime.h"

#include "platform/services/LocalTime.h"

#include <algorithm>

namespace Ecs::Raids {

namespace {

using Platform::Services::LocalDateTime;

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t TicksPerSecond = LocalDateTime::TicksPerSecond;

// The local date (ticks at midnight) of a UTC instant in the zone.
std::int64_t LocalMidnight(const Platform::Services::TimeZone& zone, std::int64_t unixSeconds) {
    const std::int64_t milliseconds = unixSeconds * 1000;
    return LocalDateTime::FromUnixMilliseconds(milliseconds, zone.OffsetMinutesAt(milliseconds)).Date().Ticks();
}

} // namespace

std::int64_t LocalDateHourToUnixSeconds(const Platform::Services::TimeZone& zone, std::int64_t localMidnightTicks,
                                        std::int32_t hour) {
    // The reading as if it were UTC, moved by the offset in force a day before and a day after (no
    // zone changes twice within a day). A candidate holds when its own offset is the one it was moved
    // by; of two (an overlap) the earlier is taken.
    const std::int64_t wall = (localMidnightTicks - UnixEpochTicks) / TicksPerSecond + std::int64_t{hour} * 3600;
    const std::int64_t before = zone.OffsetMinutesAt((wall - 86'400) * 1000);
    const std::int64_t after = zone.OffsetMinutesAt((wall + 86'400) * 1000);
    const std::int64_t early = wall - std::max(before, after) * 60;
    const std::int64_t late = wall - std::min(before, after) * 60;
    if (zone.OffsetMinutesAt(early * 1000) * 60 == wall - early) return early;
    if (zone.OffsetMinutesAt(late * 1000) * 60 == wall - late) return late;
    // A reading inside a spring-forward gap: read with the offset before the change.
    return wall - before * 60;
}

std::int64_t TodayResetTimestamp(const Platform::Services::TimeZone& zone, std::int64_t nowUnixSeconds,
                                 std::int32_t resetHour) {
    return LocalDateHourToUnixSeconds(zone, LocalMidnight(zone, nowUnixSeconds), resetHour);
}

std::int64_t NextResetTimestamp(const Platform::Services::TimeZone& zone, std::int64_t storedUnixSeconds,
                                std::int32_t resetHour) {
    return LocalDateHourToUnixSeconds(zone, LocalMidnight(zone, storedUnixSeconds) + LocalDateTime::TicksPerDay,
                                      resetHour);
}

} // namespace Ecs::Raids
