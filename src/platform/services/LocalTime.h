#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {
class ITime;
}

namespace Platform::Services {

// A date and time on a wall clock, with no zone: ticks of 100 ns since 0001-01-01 00:00, as the
// phone's local clock counts them.
class LocalDateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    LocalDateTime() = default;
    explicit LocalDateTime(std::int64_t ticks) : _ticks(ticks) {}
    // Throws for a date that does not exist (month 13, 30 February) or a time out of range.
    static LocalDateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The wall-clock time of a UTC instant (Unix seconds and milliseconds) at an offset from UTC.
    static LocalDateTime FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    LocalDateTime Date() const { return LocalDateTime(_ticks - _ticks % TicksPerDay); }

    LocalDateTime AddSeconds(double seconds) const;
    LocalDateTime AddDays(double days) const;

    // The pattern's letters stand for parts: "yyyy" or "yy" the year, "MM" the month, "dd" the day,
    // "HH" the hour of 24, "mm" the minute, "ss" the second, "f" to "fffffff" the fraction of the
    // second to that many digits; any other character stands for itself.
    std::string Format(std::string_view pattern) const;

    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

private:
    std::int64_t _ticks = 0;
};

// A rule of a daylight-saving change: the given week (1 to 4, or 5 for the last) of the month on
// a weekday (0 Sunday), at a local hour of the clock that runs before the change.
struct TransitionRule {
    int month = 1;
    int week = 1;
    int dayOfWeek = 0;
    int hour = 2;
};

struct DaylightSaving {
    TransitionRule start;
    TransitionRule end;
    int deltaMinutes = 60;
};

// A time zone: its standard offset from UTC and, if it has one, its daylight-saving rule.
struct TimeZone {
    std::string standardName = "UTC";
    std::string daylightName;
    int standardOffsetMinutes = 0;
    std::optional<DaylightSaving> daylight;

    static TimeZone Utc() { return {}; }
    static TimeZone FixedOffset(int minutes);

    // The offset from UTC at a UTC instant.
    int OffsetMinutesAt(std::int64_t unixMilliseconds) const;
    bool IsDaylightSavingAt(std::int64_t unixMilliseconds) const;
    std::string_view NameAt(std::int64_t unixMilliseconds) const;
};

// The phone's local clock: UTC now from the engine's clock, seen in a zone.
class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual LocalDateTime Now() const = 0;
    virtual const TimeZone& Zone() const = 0;
};

// In UTC until told of a zone.
class LocalClock final : public ILocalClock {
public:
    explicit LocalClock(const Engine::ITime& time) : _time(time) {}
    LocalDateTime Now() const override;
    const TimeZone& Zone() const override { return _zone; }
    void Zone(TimeZone zone) { _zone = std::move(zone); }

private:
    const Engine::ITime& _time;
    TimeZone _zone;
};

} // namespace Platform::Services
