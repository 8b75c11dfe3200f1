/*
 * Checks the daily change of raids from the reset hour to the saved record. RaidLoadProcessor
 * builds the queue and the entry entities from the table and the stored record, RaidUpdateSystem
 * moves the queue on once the clock reaches its timestamp, and RaidSaveProcessor writes the result
 * back. The fixture shares one store, one set of contexts and one clock between them, so a test
 * sets the time, the zone and the record first and calls Load afterwards. Expected moments are
 * given in local time and turned into UTC seconds by At, which lets the same checks hold across
 * summer time.
 */
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/services/LocalTime.h"
#include "progression/raids/RaidResetTime.h"
#include "progression/raids/RaidSaveProcessors.h"
#include "progression/raids/RaidUpdateSystem.h"
#include "progression/raids/data/RaidDatabase.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RaidRotationTest {
namespace {

using namespace Ecs::Raids;
using Platform::Services::LocalDateTime;
using Platform::Services::TimeZone;

// A zone of one hour east with summer time from the last Sunday of March, 02:00, to the last
// Sunday of October, 03:00.
TimeZone Central() {
    TimeZone zone = TimeZone::FixedOffset(60);
    // The zone is 60 minutes ahead in winter and another 60 in summer, so 04:00 local is 03:00 UTC
    // in winter and 02:00 UTC in summer.
    zone.daylight = Platform::Services::DaylightSaving{{3, 5, 0, 2}, {10, 5, 0, 3}, 60};
    return zone;
}

// The UTC instant at which the zone's clock reads that local time.
std::int64_t At(const TimeZone& zone, int year, int month, int day, int hour) {
    return LocalDateHourToUnixSeconds(zone, LocalDateTime::From(year, month, day).Ticks(), hour);
}

LocalDateTime Local(const TimeZone& zone, std::int64_t unixSeconds) {
    // Timestamps are in seconds, while the date and zone functions take milliseconds. The offset
    // is looked up for this very instant, so summer time is counted where it applies.
    return LocalDateTime::FromUnixMilliseconds(unixSeconds * 1000, zone.OffsetMinutesAt(unixSeconds * 1000));
}

class ZoneClock final : public Platform::Services::ILocalClock {
public:
    // The time in these tests comes from StillClock; this clock matters for its zone alone, and
    // its Now returns an empty value.
    LocalDateTime Now() const override { return {}; }
    const TimeZone& Zone() const override { return zone; }
    // UTC unless a test sets another zone, which it has to do before Load or Execute.
    TimeZone zone = TimeZone::Utc();
};

RaidEntry MakeEntry(const std::string& preset) {
    RaidEntry entry;
    entry.Location = Plan::LocationId("Raid.Camp");
    entry.Preset = preset;
    entry.Host = Ecs::Npc::NpcId("Host." + preset);
    entry.Cost = 2;
    entry.EnemyLevelMin = 0.5f;
    entry.EnemyLevelMax = 1.5f;
    return entry;
}

TEST(RaidResetTime, TheNextChangeIsTheResetHourOfTheFollowingLocalDayInEveryZone) {
    struct Case {
        const char* name;
        TimeZone zone;
        int month;
        int day;
        std::int64_t hoursToNext;
    };
    // The December case also crosses the year: the change after 31 December 2026 falls on 1
    // January 2027.
    const Case cases[] = {
        {"UTC", TimeZone::Utc(), 6, 10, 24},
        {"UTC+3", TimeZone::FixedOffset(180), 6, 10, 24},
        {"UTC-5", TimeZone::FixedOffset(-300), 12, 31, 24},
        // 2026-03-29 and 2026-10-25 are the last Sundays: the day of the change is 23 or 25 hours long.
        {"into summer time", Central(), 3, 28, 23},
        {"out of summer time", Central(), 10, 24, 25},
        {"summer time", Central(), 7, 1, 24},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts exactly at 04:00 local time, so the distance to the next change is the
        // full length of that day.
        const std::int64_t stored = At(test.zone, 2026, test.month, test.day, 4);
        EXPECT_EQ(Local(test.zone, stored).Hour(), 4);
        const std::int64_t next = NextResetTimestamp(test.zone, stored, 4);
        const LocalDateTime local = Local(test.zone, next);
        EXPECT_EQ(local.Hour(), 4);
        EXPECT_EQ(local.Minute(), 0);
        EXPECT_EQ(local.Date(), LocalDateTime::From(2026, test.month, test.day).AddDays(1));
        // Into summer time, 28 March 04:00 is 03:00 UTC and 29 March 04:00 is 02:00 UTC, 23 hours
        // later. Adding a fixed 86,400 seconds would give 05:00 local instead.
        EXPECT_EQ(next - stored, test.hoursToNext * 3600);
        // Any moment of the day gives the same next change.
        EXPECT_EQ(NextResetTimestamp(test.zone, stored + 19 * 3600 + 59 * 60, 4), next);
    }
    // UTC+3: 04:00 local is 01:00 UTC.
    EXPECT_EQ(At(TimeZone::FixedOffset(180), 2026, 6, 10, 4) % 86'400, 3600);
}

TEST(RaidResetTime, AResetHourInsideTheSpringGapFallsJustAfterTheChange) {
    const TimeZone zone = Central();
    // 02:30 does not exist on 2026-03-29: read with winter time, it is 03:30 summer time.
    const std::int64_t moment = At(zone, 2026, 3, 29, 2) + 1800;
    // 02:00 read with the winter offset is 01:00 UTC, the instant of the change itself. Half an
    // hour later the clock is two hours ahead of UTC and shows 03:30.
    EXPECT_EQ(Local(zone, moment).Hour(), 3);
    EXPECT_EQ(Local(zone, moment).Minute(), 30);
    // 02:00 on the autumn day comes twice: the first one, still summer time.
    const std::int64_t twice = At(zone, 2026, 10, 25, 2);
    // Read as summer time, 02:00 is 00:00 UTC, one hour before the clocks go back at 01:00 UTC.
    // The second 02:00 would be that later instant.
    EXPECT_TRUE(zone.IsDaylightSavingAt(twice * 1000));
}

// The project's start over a store, then frames at the base.
class RaidRotationTest : public ::testing::Test {
protected:
    // The order of the table gives the indices used below: 0 is Raid.A with two entries, 1 is
    // Raid.B and 2 is Raid.C. No entity exists until Load is called.
    RaidRotationTest() {
        Raid a{RaidId("Raid.A"), {MakeEntry("A.Easy"), MakeEntry("A.Hard")}};
        Raid b{RaidId("Raid.B"), {MakeEntry("B.Easy")}};
        Raid c{RaidId("Raid.C"), {MakeEntry("C.Easy")}};
        database.Raids = {a, b, c};
        database.Config.ResetHour = 4;
        database.Config.MaxFuel = 10;
        database.Config.RaidStation = Stations::StationId("Station.Raid");
    }

    // The processor is a temporary object, so what it loads has to live in the contexts. The
    // store, the clock and the zone must be set before this call.
    void Load() { RaidLoadProcessor(RaidLoadProcessorNeeds{store, provider, database, clock, local}).Initialize(); }
    // Writes a record as an earlier run would have left it. The flags are stored by preset name,
    // and nothing in the record says which raid a preset belongs to.
    void Store(std::int64_t timestamp, std::int32_t current, std::vector<std::pair<std::string, bool>> flags) {
        Saves::RaidSave save;
        save.Timestamp = timestamp;
        save.CurrentRaid = current;
        for (const auto& [preset, complete] : flags) save.Raids.Set(preset, complete);
        store.SetBinaryObject(Saves::RaidSave::Key, save);
    }
    // Needs a loaded queue: before Load the pointer is null, so the test without a queue asks the
    // context directly.
    RaidEntity& Queue() { return *raids().raidQueueEntity(); }
    RaidEntity& Entry(const std::string& preset) {
        // The queue lives in the same context as the entries, so hasPreset is asked before the
        // name is read.
        for (RaidEntity* entity : raids().GetEntities())
            if (entity->hasPreset() && entity->preset().Name == preset) return *entity;
        throw std::runtime_error("no entry " + preset);
    }
    RaidContext& raids() { return contexts.raid(); }
    // Gives an empty record if nothing has been saved.
    Saves::RaidSave Stored() { return store.GetBinaryObject(Saves::RaidSave::Key, Saves::RaidSave{}); }

    RaidDatabase database;
    Support::Persistence::MemoryDataService store;
    ::Contexts contexts;
    Shared::RaidContextProvider provider{contexts};
    CoreTests::StillClock clock;
    ZoneClock local;
};

TEST_F(RaidRotationTest, AFirstStartMakesTheQueueAndOneEntityPerEntryWithTheChangeAtTodaysResetHour) {
    local.zone = TimeZone::FixedOffset(180);
    // 2026-06-10 22:30 UTC is already the 11th in UTC+3.
    clock.now = At(TimeZone::Utc(), 2026, 6, 10, 22) + 1800;
    Load();
    RaidEntity& queue = Queue();
    // 22:30 UTC is 01:30 on the 11th in UTC+3, so today's change, at 04:00 local or 01:00 UTC, is
    // still ahead. The cast is needed because the queue keeps its timestamp as a number with a
    // fraction.
    EXPECT_EQ(static_cast<std::int64_t>(queue.timestamp().Value), At(local.zone, 2026, 6, 11, 4));
    ASSERT_EQ(queue.raidQueue().List.size(), 3u);
    EXPECT_EQ(queue.raidQueue().List[2].Value(), "Raid.C");
    EXPECT_EQ(queue.currentRaid().Index, 0);
    // On the queue the cost holds the fuel and starts at MaxFuel, 10; on an entry it is that
    // entry's own cost of 2.
    EXPECT_EQ(queue.cost().Value, 10);
    EXPECT_EQ(queue.stationId().Value.Value(), "Station.Raid");
    // The queue has no raid id, so a search by raid id finds entries alone: two for Raid.A.
    EXPECT_FALSE(queue.hasRaid());

    RaidEntity& entry = Entry("A.Hard");
    EXPECT_EQ(entry.raid().Id.Value(), "Raid.A");
    EXPECT_EQ(entry.location().Name.Value(), "Raid.Camp");
    EXPECT_EQ(entry.hostName().Value.Value(), "Host.A.Hard");
    EXPECT_EQ(entry.cost().Value, 2);
    EXPECT_FLOAT_EQ(entry.levelsRange().Min, 0.5f);
    EXPECT_FLOAT_EQ(entry.levelsRange().Max, 1.5f);
    EXPECT_FALSE(entry.isComplete());
    EXPECT_EQ(GetEntitiesWithRaid(raids(), RaidId("Raid.A")).Count(), 2);
}

TEST_F(RaidRotationTest, TheStoredIndexRestoresTheFlagsOfThatRaidOnly) {
    // The second raid is today's; a flag stored under another raid's preset is not read.
    Store(1'800'000'000, 1, {{"B.Easy", true}, {"A.Easy", true}});
    Load();
    EXPECT_EQ(Queue().currentRaid().Index, 1);
    EXPECT_EQ(static_cast<std::int64_t>(Queue().timestamp().Value), 1'800'000'000);
    EXPECT_TRUE(Entry("B.Easy").isComplete());
    // The record does hold a true flag for A.Easy, but index 1 makes Raid.B today's raid, and the
    // flags are read for its entries.
    EXPECT_FALSE(Entry("A.Easy").isComplete());
    EXPECT_FALSE(Entry("A.Hard").isComplete());
}

TEST_F(RaidRotationTest, AStoredTimestampOfZeroIsReadAsAbsentButItsIndexAndFlagsHold) {
    clock.now = At(TimeZone::Utc(), 2026, 6, 10, 2);
    Store(0, 2, {{"C.Easy", true}});
    Load();
    // The clock stands at 02:00, so the replaced timestamp is 04:00 of the same day.
    EXPECT_EQ(static_cast<std::int64_t>(Queue().timestamp().Value), At(TimeZone::Utc(), 2026, 6, 10, 4));
    EXPECT_EQ(Queue().currentRaid().Index, 2);
    EXPECT_TRUE(Entry("C.Easy").isComplete());
}

TEST_F(RaidRotationTest, AStoredIndexPastTheQueueIsLoggedAndReadAsTheFirstRaid) {
    // The table had five raids when the record was written.
    Store(1'800'000'000, 4, {{"A.Easy", true}});
    // The capture has to be in place before Load, which writes the error.
    Platform::LogCapture log;
    Load();
    EXPECT_EQ(Queue().currentRaid().Index, 0);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    bool named = false;
    // The logged line has to contain the index that was out of range, 4, so that the cause can be
    // seen from the log.
    for (const auto& line : log.Lines()) named |= line.text.find("4") != std::string::npos;
    EXPECT_TRUE(named);
    // The stored flags belonged to another raid: none is read.
    EXPECT_FALSE(Entry("A.Easy").isComplete());
    // The save writes a sound record.
    Support::Persistence::NullSaveFacade facade;
    RaidSaveProcessor(RaidSaveProcessorNeeds{store, provider}, facade).Save();
    // Index 0 replaces the stored 4, so the next start reads a valid record and has nothing to
    // complain about.
    EXPECT_EQ(Stored().CurrentRaid, 0);
}

TEST_F(RaidRotationTest, TheSaveWritesTodaysIndexTheWholeSecondAndTheFlagsOfTodaysEntries) {
    Store(1'800'000'000, 0, {});
    Load();
    Entry("A.Hard").isComplete(true);
    // Raid.B is not today's raid, so this flag must stay out of the record even though it is set.
    Entry("B.Easy").isComplete(true);
    // The fraction is cut off, not rounded: .75 would round up to 124, but 123 is stored.
    Queue().ReplaceTimestamp(1'800'000'123.75);
    Support::Persistence::NullSaveFacade facade;
    RaidSaveProcessor saver(RaidSaveProcessorNeeds{store, provider}, facade);
    EXPECT_EQ(saver.Order(), 120000);
    saver.Save();
    const Saves::RaidSave save = Stored();
    EXPECT_EQ(save.Version, 1);
    EXPECT_EQ(save.CurrentRaid, 0);
    EXPECT_EQ(save.Timestamp, 1'800'000'123);
    ASSERT_EQ(save.Raids.Count(), 2u);
    // An unfinished entry of today's raid is written as false, which differs from B.Easy below,
    // whose key is missing altogether.
    EXPECT_THAT(save.Raids.Find("A.Easy"), ::testing::Pointee(false));
    EXPECT_THAT(save.Raids.Find("A.Hard"), ::testing::Pointee(true));
    EXPECT_EQ(save.Raids.Find("B.Easy"), nullptr);

    // And the next start reads it back.
    ::Contexts next;
    // New contexts over the same store act as a second start. The timestamp comes from the record
    // and is not worked out from the clock again.
    Shared::RaidContextProvider nextProvider{next};
    RaidLoadProcessor(RaidLoadProcessorNeeds{store, nextProvider, database, clock, local}).Initialize();
    EXPECT_EQ(static_cast<std::int64_t>(next.raid().raidQueueEntity()->timestamp().Value), 1'800'000'123);
}

TEST_F(RaidRotationTest, SavingBeforeTheQueueIsLoadedThrows) {
    Support::Persistence::NullSaveFacade facade;
    // Without a queue there is no index or timestamp to write, so saving throws.
    EXPECT_THROW(RaidSaveProcessor(RaidSaveProcessorNeeds{store, provider}, facade).Save(), Platform::Exception);
}

TEST_F(RaidRotationTest, NothingChangesBeforeTheStoredMoment) {
    const std::int64_t change = At(TimeZone::Utc(), 2026, 6, 10, 4);
    Store(change, 0, {});
    Load();
    RaidUpdateSystem system(RaidUpdateSystemNeeds{provider, clock, local, database});
    // One second early nothing may move. At the exact moment the change is due, so the comparison
    // includes the timestamp itself.
    clock.now = change - 1;
    system.Execute();
    EXPECT_EQ(Queue().currentRaid().Index, 0);
    EXPECT_EQ(static_cast<std::int64_t>(Queue().timestamp().Value), change);
    clock.now = change;
    system.Execute();
    EXPECT_EQ(Queue().currentRaid().Index, 1);
    // The new timestamp is the next reset hour, a full day of 86,400 seconds later, as UTC has no
    // summer time.
    EXPECT_EQ(static_cast<std::int64_t>(Queue().timestamp().Value), change + 86'400);
}

TEST_F(RaidRotationTest, ThreeMissedDaysAdvanceThreeTimesOverThreeFramesAndWrap) {
    local.zone = Central();
    const std::int64_t change = At(local.zone, 2026, 3, 27, 4);
    // Today's raid is the second; the last change the player saw is three days ago.
    Store(change, 1, {});
    Load();
    // Three changes are due by now: 04:00 on the 27th, the 28th and the 29th.
    clock.now = At(local.zone, 2026, 3, 29, 12);
    RaidUpdateSystem system(RaidUpdateSystemNeeds{provider, clock, local, database});
    // One Execute makes one step. The index goes from 1 to 2, wraps to 0, then reaches 1; by then
    // the timestamp is the 30th, after the clock, so the fourth frame changes nothing.
    const std::int32_t expected[] = {2, 0, 1, 1};
    // The step from the 28th to the 29th crosses into summer time and is 23 hours long, so the
    // timestamps have to follow the local calendar.
    const std::int64_t moments[] = {At(local.zone, 2026, 3, 28, 4), At(local.zone, 2026, 3, 29, 4),
                                    At(local.zone, 2026, 3, 30, 4), At(local.zone, 2026, 3, 30, 4)};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        system.Execute();
        EXPECT_EQ(Queue().currentRaid().Index, expected[frame]);
        EXPECT_EQ(static_cast<std::int64_t>(Queue().timestamp().Value), moments[frame]);
    }
}

TEST_F(RaidRotationTest, TheChangeOfDayClearsTheFlagsOfTheNewRaidOnly) {
    const std::int64_t change = At(TimeZone::Utc(), 2026, 6, 10, 4);
    Store(change, 0, {{"A.Easy", true}});
    Load();
    // Flags are set for both other raids to show which one is cleared when the index goes from 0
    // to 1.
    Entry("B.Easy").isComplete(true);
    Entry("C.Easy").isComplete(true);
    clock.now = change;
    RaidUpdateSystem(RaidUpdateSystemNeeds{provider, clock, local, database}).Execute();
    EXPECT_EQ(Queue().currentRaid().Index, 1);
    EXPECT_FALSE(Entry("B.Easy").isComplete());
    // The raid that has just ended keeps its flag, and so does Raid.C, whose turn has not come;
    // the clearing belongs to the raid that becomes today's.
    EXPECT_TRUE(Entry("A.Easy").isComplete());
    EXPECT_TRUE(Entry("C.Easy").isComplete());
}

TEST_F(RaidRotationTest, WithoutAQueueTheChangeDoesNothing) {
    RaidUpdateSystem system(RaidUpdateSystemNeeds{provider, clock, local, database});
    // Load was not called, so there is no timestamp to compare. The system returns quietly and
    // does not create a queue of its own.
    system.Execute();
    EXPECT_EQ(raids().raidQueueEntity(), nullptr);
}

} // namespace

} // namespace RaidRotationTest
