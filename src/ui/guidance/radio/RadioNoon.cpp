#include "ui/guidance/radio/RadioNoon.h"

#include "platform/services/LocalTime.h"

namespace Ui::Radio {

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
constexpr std::int64_t Noon = 12 * 3'600;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::int64_t OffsetSeconds(const Platform::Services::TimeZone& zone, std::int64_t utcSeconds) {
    return static_cast<std::int64_t>(zone.OffsetMinutesAt(utcSeconds * 1000)) * 60;
}

} // namespace

std::int64_t LocalNoon(const Platform::Services::TimeZone& zone, std::int64_t utcSeconds, std::int32_t dayOffset) {
    const std::int64_t day = FloorDiv(utcSeconds, SecondsPerDay) + dayOffset;
    const std::int64_t wallClock = day * SecondsPerDay + Noon;
    // The offset that holds at the instant itself: first guessed from the wall-clock time read as UTC,
    // then taken again at the instant that guess gives (a daylight-saving change near noon).
    const std::int64_t guess = wallClock - OffsetSeconds(zone, wallClock);
    return wallClock - OffsetSeconds(zone, guess);
}

std::int64_t FirstSwitchTime(const Platform::Services::TimeZone& zone, std::int64_t utcSeconds) {
    const std::int64_t secondOfDay = utcSeconds - FloorDiv(utcSeconds, SecondsPerDay) * SecondsPerDay;
    return LocalNoon(zone, utcSeconds, secondOfDay < Noon ? 0 : 1);
}

} // namespace Ui::Radio
