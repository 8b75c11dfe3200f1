// The radio's day: the noon it switches at, its record, its creation at start and the switch.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/core/ManualTime.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "ui/guidance/radio/RadioFakes.h"
#include "ui/guidance/radio/RadioNoon.h"
#include "ui/guidance/radio/RadioProcessors.h"
#include "ui/guidance/radio/RadioSave.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RadioTests {
namespace RadioStateTest {

namespace {

using Ecs::Quests::QuestId;
using Ecs::Quests::RadioQuestQueueId;
using Ecs::Quests::RadioQueueEntry;
using Ecs::Quests::RadioQueueState;
using Platform::Services::TimeZone;
using Ui::Radio::ERadioChestState;
using Ui::Radio::RadioSave;

// Follows the radio's daily queue from its chain of entries through loading and saving to the
// switch at local noon. The loader creates the radio entity from the stored record, or from the
// chain's start entry if there is none or it does not fit; the timer moves that entity to the next
// entry, and the saver writes it back. The three meet in one quest context and one in-memory
// store, so a test loads first, then changes the entity or the clock and reads both. The lookup of
// a slot's quest and the noon arithmetic are checked on their own. Times are in seconds.
constexpr std::int64_t Hour = 3'600;
// 2026-03-02 00:00:00 UTC.
constexpr std::int64_t Day = 1'772'409'600;

TEST(RadioQueueEntryTest, ASlotTheEntryLacksIsDamagedDataNamingTheQueueAndSlot) {
    RadioQueueEntry entry;
    entry.Id = RadioQuestQueueId("Queue.2");
    entry.Quests.push_back({QuestId("Radio.A"), {}, {}, {}});
    entry.Quests.push_back({QuestId("Radio.B"), {}, {}, {}});
    EXPECT_EQ(entry.QuestAt(1).Id, QuestId("Radio.B"));
    // Two is the first position past the end, and -1 would turn into a huge index if it were
    // converted to unsigned before the check.
    for (const std::int32_t slot : {2, -1}) {
        SCOPED_TRACE(slot);
        try {
            (void)entry.QuestAt(slot);
            ADD_FAILURE() << "a quest for the slot";
        } catch (const Platform::DataException& error) {
            // The whole text is compared, since queue, slot and count are what is needed to find
            // the bad entry.
            EXPECT_EQ(std::string(error.what()),
                      "The radio queue 'Queue.2' has no quest for slot " + std::to_string(slot) + " (it has 2)");
        }
    }
}

TEST(RadioNoonTest, NoonIsLocalOnTheUtcDate) {
    struct Case {
        const char* name;
        std::int64_t now;
        int offsetMinutes;
        std::int64_t first;
    };
    // Today or tomorrow is decided by comparing the time with 12:00 UTC, not with local noon. At
    // 13:00 UTC in UTC-5 local noon, 17:00 UTC, is still ahead, yet the result is tomorrow's, Day
    // + 41 h. The last two cases sit on either side of the limit: one second before gives today's
    // noon, and 12:00 exactly gives the next day's.
    const Case cases[] = {
        // 13:00 local: before 12:00 UTC, so today's local noon, 09:00 UTC, already past.
        {"10:00 UTC at UTC+3", Day + 10 * Hour, 180, Day + 9 * Hour},
        {"13:00 UTC at UTC-5", Day + 13 * Hour, -300, Day + 24 * Hour + 17 * Hour},
        {"11:59:59 UTC in UTC", Day + 12 * Hour - 1, 0, Day + 12 * Hour},
        {"12:00 UTC in UTC", Day + 12 * Hour, 0, Day + 36 * Hour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ui::Radio::FirstSwitchTime(TimeZone::FixedOffset(c.offsetMinutes), c.now), c.first) << c.name;

    // A switch at 23:30 local in UTC-5 (04:30 UTC of the next date) waits for noon local of the day
    // after that UTC date: 36.5 hours.
    const std::int64_t late = Day + 24 * Hour + 4 * Hour + 1'800;
    // In hours from Day: the switch is at 28.5, on the next UTC date. One day further the date
    // starts at 48, and noon in UTC-5 is 17:00 UTC, so 65 - 28.5 = 36.5.
    EXPECT_EQ(Ui::Radio::LocalNoon(TimeZone::FixedOffset(-300), late, 1) - late, 36 * Hour + 1'800);
}

// A chain of three entries of two slots each, Q1 the start; three chests on every entry.
std::vector<RadioQueueEntry> Chain() {
    std::vector<RadioQueueEntry> chain;
    const char* ids[] = {"Q1", "Q2", "Q3"};
    for (int i = 0; i < 3; ++i) {
        RadioQueueEntry& entry = chain.emplace_back();
        entry.Id = RadioQuestQueueId(std::string(ids[i]));
        // The remainder closes the chain: Q3 leads back to Q1.
        entry.NextQueue = RadioQuestQueueId(std::string(ids[(i + 1) % 3]));
        entry.IsStart = i == 0;
        for (const char* slot : {"A", "B"}) {
            Ecs::Quests::QuestElement& element = entry.Quests.emplace_back();
            // The number in a quest id is that of its entry, so B2 in a slot proves that it was
            // filled from Q2.
            element.Id = QuestId(std::string(slot) + std::to_string(i + 1));
        }
        for (int price : {3, 6, 10}) {
            Ecs::Quests::ChestElement& chest = entry.Chests.emplace_back();
            chest.Id = Ecs::Quests::RadioChestId("Chest." + std::to_string(price));
            chest.Grade = Zelk::Storekeeper::EGrade::Rare;
            chest.Price = price;
        }
    }
    return chain;
}

struct RadioDay : ::testing::Test {
    RadioDay() {
        quests.InitializeEntityIndices();
        database.RadioQuestQueues = Chain();
        // With UTC+3 and 10:00 UTC it is 13:00 local. The first switch time, 09:00 UTC, has passed
        // already, so a freshly loaded radio is due at once.
        zone.zone = TimeZone::FixedOffset(180);
        clock.now = Day + 10 * Hour;
    }

    // Runs the loader and finds its result through the context. It expects an entity, so the test
    // without a chain calls the loader itself.
    QuestEntity& Load() {
        loader.Load();
        QuestEntity* radio = quests.radioQueueEntity();
        EXPECT_NE(radio, nullptr);
        return *radio;
    }

    std::string Stored() { return store.GetString(RadioSave::Key); }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    Ecs::Quests::QuestsDatabase database;
    Support::Persistence::MemoryDataService store;
    Support::Persistence::NullSaveFacade facade;
    ZoneClock zone;
    CoreTests::StillClock clock;
    CoreTests::ManualTime time;
    Trades trades;
    Ui::Radio::RadioSaveProcessor saver{{store}, facade, provider};
    // The store fills two of the loader's needs: it supplies the record, and it is told when a
    // record that reads is passed over.
    Ui::Radio::RadioLoadProcessor loader{{store, database, zone, clock, store}, provider};
    // Takes the saver and the trades, because a switch writes the record and resets the cards by
    // itself.
    Ui::Radio::RadioTimestampSystem timer{{time, clock, zone, saver, trades}, provider};
};

TEST_F(RadioDay, ANewStateTakesTheStartEntry) {
    QuestEntity& radio = Load();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q1");
    EXPECT_EQ(radio.radioChests().List, std::vector<ERadioChestState>(3, ERadioChestState::Default));
    // The loader stores the time even though it lies in the past; the switch is left to the timer.
    EXPECT_EQ(radio.timestamp().Value, static_cast<double>(Day + 9 * Hour));
    EXPECT_FALSE(radio.radioState().Refreshed);
    ASSERT_EQ(radio.radioState().List.size(), 2u);
    const RadioQueueState& second = radio.radioState().List[1];
    EXPECT_EQ(second.Index, 1);
    EXPECT_EQ(second.Quest.Value(), "B1");
    EXPECT_EQ(second.Queue.Value(), "Q1");
}

TEST_F(RadioDay, TheRecordIsWrittenMemberByMemberAndReadBack) {
    QuestEntity& radio = Load();
    // Changes a different member in each slot and a single chest, so a value written to the wrong
    // place shows in the record. Refreshed is set as well, to prove that it is left out.
    radio.radioState().List[0].HasInstance = true;
    radio.radioState().List[1].FreeSwapAvailable = 12.5;
    radio.radioChests().List[2] = ERadioChestState::Gathered;
    radio.radioState().Refreshed = true;
    saver.Save();
    const std::string golden =
        R"({"Version":1,"QueueId":{"_value":"Q1"},"TimestampNextQueue":1772442000.0,"Chests":[0,0,2],"State":[)"
        R"({"Index":0,"Quest":{"_value":"A1"},"Queue":{"_value":"Q1"},"HasInstance":true,"IsViewed":false,)"
        R"("IsAwaiting":false,"FreeSkipAvailable":0.0,"FreeSwapAvailable":0.0},)"
        R"({"Index":1,"Quest":{"_value":"B1"},"Queue":{"_value":"Q1"},"HasInstance":false,"IsViewed":false,)"
        R"("IsAwaiting":false,"FreeSkipAvailable":0.0,"FreeSwapAvailable":12.5}]})";
    // A comparison of text, not of parsed JSON: it pins the order of the members, enums as numbers
    // and whole doubles with ".0". The timestamp is Day + 9 h, and Gathered is written as 2.
    EXPECT_EQ(Stored(), golden);

    // Read back into a fresh context: the same state, Refreshed not stored.
    QuestContext again;
    again.InitializeEntityIndices();
    Ecs::Quests::QuestContextProvider other{Platform::Di::ByHand{}, again};
    // A second loader over the same store but another context, so nothing but the record can carry
    // the state across.
    Ui::Radio::RadioLoadProcessor{{store, database, zone, clock, store}, other}.Load();
    const QuestEntity& loaded = *again.radioQueueEntity();
    EXPECT_EQ(loaded.radioState().List, radio.radioState().List);
    EXPECT_EQ(loaded.radioChests().List, radio.radioChests().List);
    EXPECT_EQ(loaded.timestamp().Value, radio.timestamp().Value);
    EXPECT_FALSE(loaded.radioState().Refreshed);
}

TEST_F(RadioDay, AnotherVersionLoadsLikeAnyOther) {
    // The version does not match the one the saver writes, and the slots lack their flags and free
    // times; neither makes the loader refuse the record. The old timestamp 5 is kept as it is.
    store.SetString(RadioSave::Key,
                    R"({"Version":7,"QueueId":{"_value":"Q2"},"TimestampNextQueue":5,)"
                    R"("Chests":[1,0,0],"State":[{"Index":0,"Quest":{"_value":"A2"},)"
                    R"("Queue":{"_value":"Q2"}},{"Index":1,"Quest":{"_value":"B2"},"Queue":{"_value":"Q2"}}]})");
    QuestEntity& radio = Load();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q2");
    EXPECT_EQ(radio.timestamp().Value, 5.0);
    EXPECT_EQ(radio.radioChests().List[0], ERadioChestState::Await);
    EXPECT_TRUE(store.dropped.empty()) << "a record that fits is no damage";
}

// A record that reads but does not fit is reset and reported to the store as passed over, so that a
// save without a sum counts as damaged; one that can't be read is told by the store on its own.
TEST_F(RadioDay, ARecordThatDoesNotFitTheChainIsKeptAsideOnce) {
    // A null in reported marks the cases where the record can't be read, for which the loader
    // itself reports nothing to the store.
    struct Case {
        const char* name;
        const char* record;
        const char* reported;
    };
    // Each record breaks one rule against a chain whose entries have two slots and three chests:
    // the queue exists, each slot's queue exists, the slot index is within the entry, and there is
    // one state per chest.
    const Case cases[] = {
        {"queue gone", R"({"QueueId":{"_value":"Gone"},"Chests":[0,0,0],"State":[]})", "its queue 'Gone'"},
        {"slot's queue gone",
         R"({"QueueId":{"_value":"Q1"},"Chests":[0,0,0],"State":[{"Index":0,"Quest":{"_value":"A1"},"Queue":{"_value":"Gone"}}]})",
         "its slot 0 names the queue 'Gone'"},
        {"slot beyond the entry",
         R"({"QueueId":{"_value":"Q1"},"Chests":[0,0,0],"State":[{"Index":5,"Quest":{"_value":"A1"},"Queue":{"_value":"Q1"}}]})",
         "its slot 5"},
        {"chests not of the entry", R"({"QueueId":{"_value":"Q1"},"Chests":[0,0],"State":[]})",
         "2 chest states for 3 chests"},
        {"chest state out of range", R"({"QueueId":{"_value":"Q1"},"Chests":[0,7,0],"State":[]})", nullptr},
        {"not an object", R"([1,2])", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh context and store for each case, so one radio entity exists at a time and the
        // counts of errors and reports start from zero.
        QuestContext context;
        context.InitializeEntityIndices();
        Ecs::Quests::QuestContextProvider other{Platform::Di::ByHand{}, context};
        Support::Persistence::MemoryDataService records;
        records.SetString(RadioSave::Key, c.record);
        Platform::LogCapture log;
        Ui::Radio::RadioLoadProcessor{{records, database, zone, clock, records}, other}.Load();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << c.name;
        // The rejected text is kept unchanged under a second key, so resetting the radio does not
        // destroy it.
        EXPECT_EQ(records.GetString(std::string(RadioSave::Key) + ".bak"), c.record) << c.name;
        const QuestEntity* radio = context.radioQueueEntity();
        ASSERT_NE(radio, nullptr) << c.name;
        // Both kinds of failure end in the same state as a first start: Q1 with its two slots.
        EXPECT_EQ(radio->radioQueue().Current.Value(), "Q1") << c.name;
        EXPECT_EQ(radio->radioState().List.size(), 2u) << c.name;
        if (c.reported == nullptr) {
            EXPECT_TRUE(records.dropped.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(records.dropped.size(), 1u) << c.name;
        EXPECT_TRUE(records.dropped[0].starts_with("the record Radio.SaveData (")) << records.dropped[0];
        EXPECT_NE(records.dropped[0].find(c.reported), std::string::npos) << records.dropped[0];
    }
}

TEST_F(RadioDay, TheFirstCheckSwitchesAtOnceWhenNoonHasPassed) {
    QuestEntity& radio = Load();
    trades.counts["Currency.RadioCard"] = 4;
    // Checks are a second apart. The first call brings the sum to 0.6 and does nothing; the second
    // brings it to 1.2, and the check runs.
    time.SetUnscaledDelta(0.6f);
    timer.Execute();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q1") << "still within the first second";
    timer.Execute();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q2");
    EXPECT_TRUE(radio.radioState().Refreshed);
    EXPECT_EQ(trades.counts["Currency.RadioCard"], 0);
    // Noon local of the day after today's UTC date.
    EXPECT_EQ(radio.timestamp().Value, static_cast<double>(Day + 24 * Hour + 9 * Hour));
}

TEST_F(RadioDay, TheSwitchKeepsARunningTaskClosesTheChestsAndWritesTheRecordFirst) {
    QuestEntity& radio = Load();
    // The entity for A1 and the HasInstance flag together describe a running task in slot 0. Slot
    // 1 has neither, so it is free to take the new entry's quest.
    QuestEntity& running = *quests.CreateEntity();
    running.AddQuestId(QuestId(std::string("A1")));
    radio.radioState().List[0].HasInstance = true;
    // One chest in each state, so the reset is seen to work from all three.
    radio.radioChests().List = {ERadioChestState::Gathered, ERadioChestState::Await, ERadioChestState::Default};
    trades.counts["Currency.RadioCard"] = 7;
    std::string recordAtReset;
    // Called just before the card count changes, it copies what the store holds at that moment.
    // This is how the order of saving and resetting becomes visible.
    trades.beforeSet = [&](const std::string&) { recordAtReset = Stored(); };

    // Called directly, which skips both the one-second wait and the comparison with the clock.
    timer.ProcessRadio(radio);

    // The kept slot still names Q1 although the radio is on Q2. This is why a slot stores its own
    // queue, and why the loader checks that queue separately.
    const RadioQueueState& kept = radio.radioState().List[0];
    EXPECT_EQ(kept.Quest.Value(), "A1");
    EXPECT_EQ(kept.Queue.Value(), "Q1");
    EXPECT_TRUE(kept.HasInstance);
    const RadioQueueState& next = radio.radioState().List[1];
    EXPECT_EQ(next.Quest.Value(), "B2");
    EXPECT_EQ(next.Queue.Value(), "Q2");
    EXPECT_EQ(radio.radioChests().List, std::vector<ERadioChestState>(3, ERadioChestState::Default));
    EXPECT_EQ(trades.counts["Currency.RadioCard"], 0);
    // The record was already the new day's when the cards went.
    ASSERT_FALSE(recordAtReset.empty());
    const auto record = nlohmann::json::parse(recordAtReset);
    // Q2 and closed chests in the copy prove that the save came first. In the other order the copy
    // would be empty here, as nothing had been saved before.
    EXPECT_EQ(record["QueueId"]["_value"], "Q2");
    EXPECT_EQ(record["Chests"], nlohmann::json::parse("[0,0,0]"));
}

TEST_F(RadioDay, ThePauseRunsOnScaledTime) {
    QuestEntity& radio = Load();
    // Five unscaled seconds per call would pass the one-second limit at once. Times a scale of 0
    // they add nothing in ten calls, and at scale 1 a single call is enough.
    time.SetUnscaledDelta(5.0f);
    time.TimeScale(0.0f);
    for (int i = 0; i < 10; ++i) timer.Execute();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q1");
    time.TimeScale(1.0f);
    timer.Execute();
    EXPECT_EQ(radio.radioQueue().Current.Value(), "Q2");
}

// With no chain the loader creates no entity, and the timer and the saver both have to accept
// that. The store stays empty, so no blank record is left for the next start.
TEST_F(RadioDay, NoChainNoRadio) {
    database.RadioQuestQueues.clear();
    loader.Load();
    EXPECT_EQ(quests.radioQueueEntity(), nullptr);
    timer.Execute();
    saver.Save();
    EXPECT_FALSE(store.Has(RadioSave::Key));
}

} // namespace

} // namespace RadioStateTest
} // namespace RadioTests
