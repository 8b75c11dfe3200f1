/*
 * Converts between Unix milliseconds and local calendar time, and finds a zone's offset from its
 * daylight rules. A LocalDateTime is one tick count from 0001-01-01, so its calendar fields are
 * computed on each read through CivilFromDays, and From goes the other way through DaysFromCivil.
 * TimeZone picks the offset for an instant by comparing it with the year's two transitions, and
 * LocalClock applies that offset to the current UTC time.
 */
#include "platform/services/LocalTime.h"

#include "platform/core/Exception.h"
#include "platform/engine/Time.h"

#include <array>
#include <cmath>
#include <limits>

namespace Platform::Services {

namespace {

// Days from 0001-01-01 to the civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, so a leap day comes last and shifts no other month: February
    // 2024 belongs to 2023 here.
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates towards zero; taking off 399 first makes it round down for
    // negative years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // The fraction gives the days before a month counted from March as 0: April gives 155 / 5 = 31
    // and May 308 / 5 = 61.
    const unsigned dayOfYear =
        (153u * static_cast<unsigned>(month + (month > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(day) - 1u;
    // For 0001-01-01 the shifted year is 0 and the day 306, and 306 - 719468 + 719162 = 0, the
    // start of the count.
    const unsigned dayOfEra = yearOfEra * 365u + yearOfEra / 4u - yearOfEra / 100u + dayOfYear;
    // 719162 days lie between 0001-01-01 and 1970-01-01; this counts from 1970 first.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468 + 719162;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Day 1460 of an era becomes 1459 / 365 = year
    // 3, where a plain division would say 4; what is left is day 365, which comes out as 29
    // February.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460u + dayOfEra / 36524u - dayOfEra / 146096u) / 365u;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400;
    const unsigned dayOfYear = dayOfEra - (365u * yearOfEra + yearOfEra / 4u - yearOfEra / 100u);
    const unsigned mp = (5u * dayOfYear + 2u) / 153u;
    const auto day = static_cast<int>(dayOfYear - (153u * mp + 2u) / 5u + 1u);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {year + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(std::int64_t year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

constexpr std::int64_t UnixEpochTicks = 719162 * LocalDateTime::TicksPerDay;

// The local wall-clock moment of a rule in a year, in ticks.
std::int64_t TransitionTicks(const TransitionRule& rule, int year) {
    const LocalDateTime first = LocalDateTime::From(year, rule.month, 1);
    // The rule's weekday counts from Sunday as 0, like DayOfWeek(). For the second Sunday of March
    // 2024 the 1st is a Friday: 1 + (0 - 5 + 7) % 7 + 7 = 10.
    int day = 1 + (rule.dayOfWeek - first.DayOfWeek() + 7) % 7 + (rule.week - 1) * 7;
    while (day > DaysInMonth(year, rule.month)) day -= 7; // week 5: the last such weekday
    return LocalDateTime::From(year, rule.month, day).Ticks() + rule.hour * 3600 * LocalDateTime::TicksPerSecond;
}

} // namespace

LocalDateTime LocalDateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth, which uses it as an array index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw Exception("[LocalDateTime] " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + " is no date and time");
    }
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return LocalDateTime(DaysFromCivil(year, month, day) * TicksPerDay + seconds * TicksPerSecond);
}

LocalDateTime LocalDateTime::FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes) {
    return LocalDateTime(UnixEpochTicks + (milliseconds + static_cast<std::int64_t>(offsetMinutes) * 60'000) * 10'000);
}

int LocalDateTime::Year() const { return static_cast<int>(CivilFromDays(_ticks / TicksPerDay).year); }
int LocalDateTime::Month() const { return CivilFromDays(_ticks / TicksPerDay).month; }
int LocalDateTime::Day() const { return CivilFromDays(_ticks / TicksPerDay).day; }
int LocalDateTime::Hour() const { return static_cast<int>(_ticks % TicksPerDay / (3600 * TicksPerSecond)); }
int LocalDateTime::Minute() const { return static_cast<int>(_ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
int LocalDateTime::Second() const { return static_cast<int>(_ticks % (60 * TicksPerSecond) / TicksPerSecond); }
// 0001-01-01 was a Monday.
int LocalDateTime::DayOfWeek() const { return static_cast<int>((_ticks / TicksPerDay + 1) % 7); }

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Tested before the cast, as converting a double beyond the 64-bit range is undefined. The
    // bound also leaves room to add the ticks of a date up to year 9999, about 3.2e18.
    if (!std::isfinite(ticks) || std::fabs(ticks) > 3.0e18) throw Exception("[LocalDateTime] Seconds out of range");
    return LocalDateTime(_ticks + static_cast<std::int64_t>(ticks));
}

// A day is a flat 24 hours of wall-clock time; 0.5 adds 12 hours.
LocalDateTime LocalDateTime::AddDays(double days) const { return AddSeconds(days * 86'400.0); }

std::string LocalDateTime::Format(std::string_view pattern) const {
    const Civil civil = CivilFromDays(_ticks / TicksPerDay);
    const auto digits = [](std::int64_t value, std::size_t width) {
        std::string text = std::to_string(value);
        if (text.size() < width) text.insert(0, width - text.size(), '0');
        return text.substr(text.size() - width);
    };
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        switch (letter) {
        case 'y':
            text += run >= 4 ? digits(civil.year, 4) : digits(civil.year % 100, 2);
            break;
        case 'M':
            text += digits(civil.month, 2);
            break;
        case 'd':
            text += digits(civil.day, 2);
            break;
        case 'H':
            text += digits(Hour(), 2);
            break;
        case 'm':
            text += digits(Minute(), 2);
            break;
        case 's':
            text += digits(Second(), 2);
            break;
        case 'f': {
            const std::size_t width = run > 7 ? 7 : run;
            std::int64_t fraction = _ticks % TicksPerSecond; // seven digits
            // Cuts rather than rounds: 1234567 ticks under fff lose four digits and give 123.
            for (std::size_t cut = width; cut < 7; ++cut) fraction /= 10;
            text += digits(fraction, width);
            break;
        }
        default:
            text.append(run, letter);
            break;
        }
        i += run;
    }
    return text;
}

TimeZone TimeZone::FixedOffset(int minutes) {
    TimeZone zone;
    zone.standardOffsetMinutes = minutes;
    const int size = minutes < 0 ? -minutes : minutes;
    const std::string hours = std::to_string(size / 60);
    // Adding 100 and dropping the first digit keeps a leading zero: 5 becomes 105, then 05. An
    // offset of -210 reads UTC-3:30.
    const std::string rest = std::to_string(100 + size % 60).substr(1);
    zone.standardName = minutes == 0 ? "UTC" : std::string("UTC") + (minutes < 0 ? "-" : "+") + hours + ":" + rest;
    return zone;
}

bool TimeZone::IsDaylightSavingAt(std::int64_t unixMilliseconds) const {
    if (!daylight) return false;
    // Rules are in local standard time before the change and local daylight time before the end.
    const LocalDateTime standard = LocalDateTime::FromUnixMilliseconds(unixMilliseconds, standardOffsetMinutes);
    const int year = standard.Year();
    const std::int64_t start = TransitionTicks(daylight->start, year);
    // The end rule is in daylight time; taking off the delta puts all three moments in standard
    // time. With a delta of 60, an end at 02:00 is compared as 01:00, so the hour that occurs
    // twice stays unambiguous.
    const std::int64_t end = TransitionTicks(daylight->end, year) -
                             static_cast<std::int64_t>(daylight->deltaMinutes) * 60 * LocalDateTime::TicksPerSecond;
    const std::int64_t now = standard.Ticks();
    // Southern zones run daylight time across the new year.
    return start < end ? now >= start && now < end : now >= start || now < end;
}

int TimeZone::OffsetMinutesAt(std::int64_t unixMilliseconds) const {
    // A true answer implies that daylight is set, so it is read only then.
    return standardOffsetMinutes + (IsDaylightSavingAt(unixMilliseconds) ? daylight->deltaMinutes : 0);
}

std::string_view TimeZone::NameAt(std::int64_t unixMilliseconds) const {
    // The view points into the zone's own names, so it must not outlive the zone.
    return IsDaylightSavingAt(unixMilliseconds) && !daylightName.empty() ? std::string_view(daylightName)
                                                                         : std::string_view(standardName);
}

LocalDateTime LocalClock::Now() const {
    // Read once, so the offset belongs to the very instant converted.
    const std::int64_t now = _time.UtcNowMilliseconds();
    return LocalDateTime::FromUnixMilliseconds(now, _zone.OffsetMinutesAt(now));
}

} // namespace Platform::Services
