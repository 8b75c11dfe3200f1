// The phone's local clock: ticks and patterns of known dates, offsets, and the two daylight-saving
// changes of a zone (an hour skipped in spring, an hour repeated in autumn).
#include "platform/services/LocalTime.h"

#include "platform/core/Exception.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using Platform::Services::LocalDateTime;
using Platform::Services::TimeZone;

// Central European time: UTC+1, daylight time from the last Sunday of March 02:00 to the last
// Sunday of October 03:00.
TimeZone Berlin() {
    // Offsets are in minutes east of UTC, so 60 is UTC+1. The names a fixed offset comes with are
    // then replaced, and the daylight rule is added.
    TimeZone zone = TimeZone::FixedOffset(60);
    zone.standardName = "CET";
    zone.daylightName = "CEST";
    // Each rule reads month, week, weekday, hour, where week 5 means the last and weekday 0 is
    // Sunday. The hours are local time before the change: 02:00 at UTC+1 and 03:00 at UTC+2 are
    // both 01:00 UTC. The final 60 is the minutes added in summer.
    zone.daylight = Platform::Services::DaylightSaving{{3, 5, 0, 2}, {10, 5, 0, 3}, 60};
    return zone;
}

std::int64_t UnixMs(int year, int month, int day, int hour, int minute) {
    // Ticks count 100 ns steps from the start of year 1, and 719162 days lie between that and
    // 1970-01-01. Taking them off and dividing by 10,000 ticks per millisecond gives Unix time;
    // the date passed in is read as UTC.
    constexpr std::int64_t epoch = 719162 * LocalDateTime::TicksPerDay;
    return (LocalDateTime::From(year, month, day, hour, minute).Ticks() - epoch) / 10'000;
}

TEST(LocalTime, TicksAndPatternsOfKnownDates) {
    EXPECT_EQ(LocalDateTime::From(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(LocalDateTime::From(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(LocalDateTime::From(1970, 1, 1).Ticks(), 621355968000000000);
    // The extra 1234567 ticks are 0.1234567 s. Fractions are cut, not rounded, to the digits asked
    // for: six give 123456, three give 123.
    const LocalDateTime moment(LocalDateTime::From(2026, 12, 31, 17, 5, 9).Ticks() + 1234567);
    EXPECT_EQ(moment.Format("yyMMddHHmmssffffff"), "261231170509123456");
    EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:ss.fff"), "2026-12-31 17:05:09.123");
    EXPECT_EQ(moment.Year(), 2026);
    EXPECT_EQ(moment.Month(), 12);
    EXPECT_EQ(moment.Day(), 31);
    EXPECT_EQ(moment.DayOfWeek(), 4) << "a Thursday";
    EXPECT_EQ(LocalDateTime::From(2024, 2, 29).AddDays(1).Format("yyyy-MM-dd"), "2024-03-01");
    // Date drops the time of day, so the hours are added to midnight and not to 17:05.
    EXPECT_EQ(moment.Date().AddSeconds(3 * 3600).Format("HH:mm"), "03:00") << "midnight plus three hours";
    EXPECT_EQ(moment.AddSeconds(51).Format("yyMMddHHmmss"), "261231170600");
    EXPECT_EQ(LocalDateTime::From(2026, 12, 31, 23, 0).AddSeconds(3600).Format("yyyy-MM-dd HH"), "2027-01-01 00");
    // 2026 is no leap year, so February 29 is refused rather than carried over to March 1.
    EXPECT_THROW(LocalDateTime::From(2026, 2, 29), Platform::Exception);
    EXPECT_THROW(LocalDateTime::From(2026, 13, 1), Platform::Exception);
}

TEST(LocalTime, OffsetsAndTheTwoDaylightSavingChanges) {
    const TimeZone berlin = Berlin();
    struct Case {
        const char* what;
        std::int64_t utc;
        const TimeZone zone;
        const char* local;
        const char* name;
    };
    // In spring 00:59 UTC plus 60 minutes is 01:59, and a minute later 01:00 plus 120 is 03:00. In
    // autumn 00:30 plus 120 and 01:30 plus 60 both give 02:30, so only the zone name tells those
    // two cases apart.
    const Case cases[] = {
        {"UTC", UnixMs(2026, 6, 1, 12, 0), TimeZone::Utc(), "2026-06-01 12:00", "UTC"},
        {"fixed minus 5:30", UnixMs(2026, 6, 1, 12, 0), TimeZone::FixedOffset(-330), "2026-06-01 06:30", "UTC-5:30"},
        {"winter", UnixMs(2026, 1, 15, 12, 0), berlin, "2026-01-15 13:00", "CET"},
        {"summer", UnixMs(2026, 7, 15, 12, 0), berlin, "2026-07-15 14:00", "CEST"},
        {"a minute before the skipped hour", UnixMs(2026, 3, 29, 0, 59), berlin, "2026-03-29 01:59", "CET"},
        {"the skipped hour never shows", UnixMs(2026, 3, 29, 1, 0), berlin, "2026-03-29 03:00", "CEST"},
        {"the repeated hour, first time", UnixMs(2026, 10, 25, 0, 30), berlin, "2026-10-25 02:30", "CEST"},
        {"the repeated hour, second time", UnixMs(2026, 10, 25, 1, 30), berlin, "2026-10-25 02:30", "CET"},
        {"after the repeat", UnixMs(2026, 10, 25, 2, 0), berlin, "2026-10-25 03:00", "CET"},
    };
    for (const Case& c : cases) {
        // The offset must be looked up for the same instant that is converted, because it differs
        // on either side of a change.
        const LocalDateTime local = LocalDateTime::FromUnixMilliseconds(c.utc, c.zone.OffsetMinutesAt(c.utc));
        EXPECT_EQ(local.Format("yyyy-MM-dd HH:mm"), c.local) << c.what;
        EXPECT_EQ(c.zone.NameAt(c.utc), c.name) << c.what;
    }
}

TEST(LocalTime, TheLocalClockSeesTheEnginesUtcInItsZone) {
    Platform::Engine::EngineTime time;
    time.SetUtcMilliseconds(UnixMs(2026, 7, 15, 12, 0));
    Platform::Services::LocalClock clock(time);
    EXPECT_EQ(clock.Now().Format("HH:mm"), "12:00") << "UTC until told of a zone";
    // The engine's UTC time stays as it was; only the zone changes, and July adds two hours to
    // 12:00.
    clock.Zone(Berlin());
    EXPECT_EQ(clock.Now().Format("HH:mm"), "14:00");
}

} // namespace
