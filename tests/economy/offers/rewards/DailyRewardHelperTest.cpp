// The calendar as the screens read it: the next reward moment on the phone's wall clock, the
// current day and its captions, the bonus shown, and when the start-up window is due.

#include "DailyCalendar.h"
#include "progression/incidents/keys/IncidentId.h"

#include <gtest/gtest.h>

#include <string>

namespace RewardsTests {
namespace {

// Adds nothing to DailyCalendar: the player is in Location.Base, the dog is not healed, and there
// is no daily reward state until a test calls State. Tests that leave the clock alone write their
// timestamps relative to clock.now or use -1.
class DailyRewardHelperTest : public ::testing::Test, protected DailyCalendar {};

// The year is fixed because the daylight cases need it: in 2026 the last Sundays of March and
// October are the 29th and the 25th.
LocalDateTime On(int month, int day, int hour, int minute = 0) {
    return LocalDateTime::From(2026, month, day, hour, minute);
}

// A claim at each edge of the three spans, in a zone three hours ahead and in one whose daylight
// time starts on the day of the next reward (2026-03-29, at 02:00), so the moment is read at the
// new offset: a claim at 10:00 on the day before waits 23 hours, not 24.
TEST_F(DailyRewardHelperTest, TheNextRewardMomentIsALocalHourReadAtTheOffsetOfThatMoment) {
    // The three spans of the claim's local time: before 02:00 the next moment is 10:00 the same
    // day, from 02:00 until 10:00 it is 11:00 the same day, and from 10:00 on it is 10:00 the next
    // day. Each wall time carries its own offset, since the two can lie on different sides of a
    // clock change.
    const struct {
        const char* name;
        TimeZone zone;
        LocalDateTime claim;
        int claimOffset;
        LocalDateTime next;
        int nextOffset;
    } cases[] = {
        {"00:00", TimeZone::FixedOffset(180), On(6, 10, 0), 180, On(6, 10, 10), 180},
        {"01:59", TimeZone::FixedOffset(180), On(6, 10, 1, 59), 180, On(6, 10, 10), 180},
        {"02:00", TimeZone::FixedOffset(180), On(6, 10, 2), 180, On(6, 10, 11), 180},
        {"09:59", TimeZone::FixedOffset(180), On(6, 10, 9, 59), 180, On(6, 10, 11), 180},
        {"10:00", TimeZone::FixedOffset(180), On(6, 10, 10), 180, On(6, 11, 10), 180},
        {"23:59", TimeZone::FixedOffset(180), On(6, 10, 23, 59), 180, On(6, 11, 10), 180},
        {"00:00 before the change", Seasonal(), On(3, 29, 0), 60, On(3, 29, 10), 120},
        {"01:59 before the change", Seasonal(), On(3, 29, 1, 59), 60, On(3, 29, 10), 120},
        {"03:00 just after it", Seasonal(), On(3, 29, 3), 120, On(3, 29, 11), 120},
        {"09:59 on the day", Seasonal(), On(3, 29, 9, 59), 120, On(3, 29, 11), 120},
        {"10:00 the day before", Seasonal(), On(3, 28, 10), 60, On(3, 29, 10), 120},
        {"23:59 the day before", Seasonal(), On(3, 28, 23, 59), 60, On(3, 29, 10), 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zone.zone = c.zone;
        Now(c.claim, c.claimOffset);
        EXPECT_EQ(helper.Now(), c.claim);
        EXPECT_EQ(helper.NextRewardDateTime(1), c.next);
        // Worked out from the table's offset and not from the zone's rules, so a helper that read
        // the moment at the claim's offset would be 3,600 seconds off.
        const std::int64_t next = UnixAt(c.next, c.nextOffset);
        EXPECT_EQ(helper.NextTimestamp(), next);
        EXPECT_EQ(helper.NextRewardOffset(), next - clock.now);
        EXPECT_EQ(helper.GetNextRewardOffset(1), helper.NextRewardOffset());
    }
    // Uses the zone and clock left by the last case, so that row has to stay last. 23:59 at one
    // hour ahead is 22:59 UTC and 10:00 at two hours ahead is 08:00 UTC, which makes 9 hours and 1
    // minute.
    SCOPED_TRACE("23:59 the day before, wait");
    EXPECT_EQ(helper.NextRewardOffset(), 9 * 3600 + 60) << "ten hours and a minute on the wall, one hour skipped";
}

TEST_F(DailyRewardHelperTest, OtherOffsetsCountWholeDaysFromTheSameMoment) {
    zone.zone = TimeZone::FixedOffset(180);
    Now(On(6, 10, 23, 59), 180);
    // Offset 1 is the next reward, here 11 June at 10:00; 0 is one day before it and 3 is two days
    // after.
    EXPECT_EQ(helper.NextRewardDateTime(0), On(6, 10, 10));
    EXPECT_EQ(helper.NextRewardDateTime(3), On(6, 13, 10));
    EXPECT_EQ(helper.GetNextRewardOffset(0), -(13 * 3600 + 59 * 60)) << "this morning's moment lies behind";
    Now(On(6, 10, 5), 180);
    // At 05:00 the next moment is 11:00 the same day, and further offsets keep that hour instead
    // of returning to 10:00.
    EXPECT_EQ(helper.NextRewardDateTime(2), On(6, 11, 11));
}

// A local ten o'clock that the clock skips comes the gap later; one it shows twice, at the first.
TEST_F(DailyRewardHelperTest, ASkippedRewardHourComesTheGapLaterAndARepeatedOneAtItsFirst) {
    // With these hours the March clock jumps from 10:00 to 11:00, and the October clock goes from
    // 11:00 back to 10:00.
    zone.zone = Seasonal(10, 11);
    Now(On(3, 28, 23), 60);
    // The wall-clock answer still names the skipped hour; only the timestamp shifts. 10:00 read at
    // the old offset is 09:00 UTC, the same instant as 11:00 at the new one.
    EXPECT_EQ(helper.NextRewardDateTime(1), On(3, 29, 10));
    EXPECT_EQ(helper.NextTimestamp(), UnixAt(On(3, 29, 11), 120)) << "10:00 does not exist; 11:00 daylight time";

    Now(On(10, 24, 23), 120);
    EXPECT_EQ(helper.NextRewardDateTime(1), On(10, 25, 10));
    // The first 10:00 is 08:00 UTC; the repeated one, in standard time, would be an hour later.
    EXPECT_EQ(helper.NextTimestamp(), UnixAt(On(10, 25, 10), 120)) << "the first 10:00, still in daylight time";
}

TEST_F(DailyRewardHelperTest, ANewPlayerClaimsTheFirstRowAtOnce) {
    // With the moment past, the current day equals the stored day. Captions count from it: the day
    // itself, the one after, then the index plus one, so index 2 reads "Day 3". The bonus shows
    // the stored 0 plus 50.
    State(-1.0, 0, 0);
    EXPECT_TRUE(helper.IsAvailable());
    EXPECT_EQ(helper.RewardDay(), 0);
    EXPECT_EQ(helper.CurrentDay(), 0);
    EXPECT_EQ(helper.BonusCoins(), 50);
    EXPECT_LT(helper.RemainToDaily(), 0.0f);
    EXPECT_EQ(helper.GetLabelDay(0), "Today");
    EXPECT_EQ(helper.GetLabelDay(1), "Tomorrow");
    EXPECT_EQ(helper.GetLabelDay(2), "Day 3");
    EXPECT_EQ(helper.GetLabelDay(6), "Day 7");
}

TEST_F(DailyRewardHelperTest, RightAfterTheLastRowTheCalendarWaitsBeforeItsFirstRow) {
    // The stored day 0 is still 600 seconds away, so the current day is -1. No row can then be
    // "Today", and row 0 becomes "Tomorrow".
    State(static_cast<double>(clock.now + 600), 0, 0);
    EXPECT_FALSE(helper.IsAvailable());
    EXPECT_EQ(helper.RewardDay(), 0);
    EXPECT_EQ(helper.CurrentDay(), -1);
    EXPECT_EQ(helper.BonusCoins(), 0);
    EXPECT_FLOAT_EQ(helper.RemainToDaily(), 600.0f);
    EXPECT_EQ(helper.GetLabelDay(0), "Tomorrow");
    EXPECT_EQ(helper.GetLabelDay(1), "Day 2");
    EXPECT_EQ(helper.GetLabelDay(6), "Day 7");
}

TEST_F(DailyRewardHelperTest, TheClaimableMomentIsStrictlyPastAndTheBonusShowsFiftyMoreThen) {
    State(static_cast<double>(clock.now), 3, 120);
    EXPECT_FALSE(helper.IsAvailable()) << "the moment itself is not past";
    EXPECT_EQ(helper.CurrentDay(), 2);
    EXPECT_EQ(helper.BonusCoins(), 120);
    EXPECT_EQ(helper.GetLabelDay(2), "Today");
    EXPECT_EQ(helper.GetLabelDay(3), "Tomorrow");
    // The stored moment is a double, so half a second is enough to put it in the past; the current
    // day then steps from 2 to 3 and the bonus from 120 to 170.
    State(static_cast<double>(clock.now) - 0.5, 3, 120);
    EXPECT_TRUE(helper.IsAvailable());
    EXPECT_EQ(helper.CurrentDay(), 3);
    EXPECT_EQ(helper.BonusCoins(), 170);
}

// State is not called, so the component is absent. The helper must check for it first, and gives
// the same -1 as while waiting for the first row.
TEST_F(DailyRewardHelperTest, WithoutItsStateNothingIsClaimable) {
    EXPECT_FALSE(helper.IsAvailable());
    EXPECT_EQ(helper.CurrentDay(), -1);
    EXPECT_FALSE(helper.IsShowDaily());
}

TEST_F(DailyRewardHelperTest, TheStartupWindowIsDueInTheBaseOnceUnlockedClaimableAndWithoutAnIncidentThere) {
    const struct {
        const char* name;
        double dog;
        const char* location;
        bool claimable;
        // The window and the unlock differ by location: in the forest the reward is unlocked but
        // no window is due, while on the world map neither holds.
        int base; // 0 no map entity, 1 an entity, 2 an entity with an incident
        bool shown;
        bool unlocked;
    } cases[] = {
        {"all met, no map entity", 1, "Location.Base", true, 0, true, true},
        {"all met, a quiet base", 1, "Location.Base", true, 1, true, true},
        {"an incident at the base", 1, "Location.Base", true, 2, false, true},
        {"the dog not healed", 0, "Location.Base", true, 0, false, false},
        {"claimed already", 1, "Location.Base", false, 0, false, true},
        {"elsewhere", 1, "Location.Forest", true, 0, false, true},
        {"on the map", 1, "Location.MapWorld", true, 0, false, false},
    };
    // One entity serves all the cases. Its name ties it to the base, so taking the name away
    // stands for a base without a map entity.
    MapEntity& base = *map.CreateEntity();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        healed.total = c.dog;
        At(c.location);
        // One second to either side of the clock, because a moment equal to it does not count as
        // past.
        State(static_cast<double>(c.claimable ? clock.now - 1 : clock.now + 1), 1, 0);
        // Each step checks what the previous case left on the entity before adding or removing, so
        // the cases can stand in any order.
        if (c.base == 0 && base.hasName()) base.RemoveName();
        if (c.base > 0 && !base.hasName()) base.AddName(std::string("Location.Base"));
        if (c.base != 2 && base.hasIncident()) base.RemoveIncident();
        if (c.base == 2 && !base.hasIncident())
            base.AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.Nest")));
        EXPECT_EQ(helper.IsShowDaily(), c.shown);
        EXPECT_EQ(helper.IsDailyRewardUnlocked(), c.unlocked);
        // Follows the dog alone: it stays true on the world map and after a claim, where the other
        // two answers can be false.
        EXPECT_EQ(helper.IsDailyAvailableByTutorial(), c.dog > 0);
    }
}

} // namespace
} // namespace RewardsTests
