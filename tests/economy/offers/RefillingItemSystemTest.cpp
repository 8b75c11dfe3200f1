// Refilling trade items: the first start, the fill after a break, the fill once per second, the
// phone notifications of a nearly empty item, and the stored timers.

#include "economy/offers/refilling/RefillingItemSystem.h"
#include "economy/offers/refilling/RefillingItemTimestampSave.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using RefillingItems::RefillingEntry;
using RefillingItems::RefillingItem;
using RefillingItems::RefillingItemDatabase;
using RefillingItems::RefillingItemSystem;
using RefillingItems::RefillingItemTimestampSave;
using Zelk::LocalNotification::ENotificationType;

const Trade::TradeItemId Energy("Currency.Energy");
const Trade::TradeItemId Food("Pet.Food");

class Holdings final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override {
        counts[id.Value()] = quantity;
        ++sets;
    }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override {
        std::vector<std::pair<Trade::TradeItemId, std::int32_t>> items;
        for (const auto& [id, count] : counts) items.emplace_back(Trade::TradeItemId(id), count);
        return items;
    }

    std::map<std::string, std::int32_t> counts;
    int sets = 0;
};

RefillingItem Item(const Trade::TradeItemId& id, std::int32_t maximum, std::int32_t period,
                   ENotificationType type = ENotificationType::EnergyFill) {
    RefillingItem item;
    item.Item = id;
    item.Maximum = maximum;
    item.Period = period;
    item.Notifications.push_back({"Push.Full.Title", "Push.Full.Body", type, "intent"});
    return item;
}

// The project's collaborators around one system, with the clock standing still until moved.
struct Refills {
    CoreTests::StillClock clock;
    Support::Persistence::MemoryDataService data;
    RefillingItemDatabase database;
    SharedContext shared;
    Support::Notifications::NotificationStack notifications{shared};
    ::Shared::SharedContextProvider provider{shared};
    Holdings inventory;
    std::unique_ptr<RefillingItemSystem> system;

    RefillingItemSystem& Start() {
        system = std::make_unique<RefillingItemSystem>(
            RefillingItems::RefillingItemSystemNeeds{inventory, data, clock, *notifications.sender, database},
            provider);
        system->Initialize();
        return *system;
    }
    // A run before this one left these timers.
    void Stored(std::int64_t lastFill, std::vector<std::pair<std::string, std::int64_t>> starts) {
        RefillingItemTimestampSave record;
        record.Timestamp = lastFill;
        for (auto& [id, start] : starts) record.Entries.Set(id, start);
        data.SetBinaryObject(RefillingItemTimestampSave::Key, record);
    }
    RefillingItemTimestampSave StoredRecord() {
        return data.GetBinaryObject(RefillingItemTimestampSave::Key, RefillingItemTimestampSave{});
    }
    const RefillingEntry& EntryOf(const Trade::TradeItemId& id) {
        const RefillingEntry* entry = shared.refilling().Records.Find(id);
        if (entry == nullptr) throw Platform::Exception("no timer for " + id.Value());
        return *entry;
    }
    void Advance(std::int64_t seconds) { clock.now += seconds; }
};

TEST(RefillingItemSystem, AFirstStartFillsTheItemsThatStartFullAndStoresTheirTimers) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600), Item(Food, 5, 60)};
    refills.database.Items[1].InitializeAtMaximum = false;
    refills.inventory.counts["Pet.Food"] = 2;
    refills.Start();

    EXPECT_EQ(refills.inventory.Count(Energy), 20);
    EXPECT_EQ(refills.inventory.Count(Food), 2);
    const std::int64_t now = refills.clock.now;
    EXPECT_EQ(refills.shared.refilling().Timestamp, now);
    // The entry keeps the count read before the item was filled.
    EXPECT_EQ(refills.EntryOf(Energy), (RefillingEntry{now, 600, 0.0f, 0, 20}));
    EXPECT_EQ(refills.EntryOf(Food), (RefillingEntry{now, 60, 0.0f, 2, 5}));
    std::vector<const Trade::TradeItemId*> order;
    for (const auto& entry : refills.shared.refilling().Records.Entries()) order.push_back(&entry.first);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(*order[0], Energy);
    EXPECT_EQ(*order[1], Food);

    const RefillingItemTimestampSave stored = refills.StoredRecord();
    EXPECT_EQ(stored.Timestamp, now);
    std::vector<std::pair<std::string, std::int64_t>> entries;
    for (const auto& entry : stored.Entries.Entries()) entries.push_back(entry);
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, std::int64_t>>{{"Currency.Energy", now}, {"Pet.Food", now}}));
    EXPECT_EQ(refills.data.saves, 1);
}

// The shipped table: a new player has a full tank of travel energy.
TEST(RefillingItemSystem, ANewPlayerOfTheShippedContentHasTwentyEnergy) {
    std::ifstream in(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "offers" / "refilling_items.json");
    Refills refills;
    refills.database = *RefillingItemDatabase::Read(nlohmann::json::parse(in), "refilling_items.json", {});
    refills.Start();
    EXPECT_EQ(refills.inventory.Count(Energy), 20);
    refills.Advance(1);
    refills.system->Execute();
    EXPECT_EQ(refills.inventory.Count(Energy), 20);
}

// One item of maximum 10, a period of 600 s and one unit a period, whose period began `startedAgo`
// seconds before a start with `count` of it: the fill of that start.
TEST(RefillingItemSystem, TheFillAtStartCountsWholePeriodsUpToTheMaximum) {
    const struct {
        const char* name;
        std::int32_t count;
        std::int64_t startedAgo;
        std::int32_t expected;
        std::int64_t periodStartAgo; // after the fill
        std::int32_t remain;
        float progress;
        std::int32_t delay; // a refill of a nearly empty item schedules its notification; -1: none
        bool removed;       // a refill of a fuller one takes its scheduled notification away
    } cases[] = {
        // The 300 seconds beyond the second period are dropped with the period restarting now.
        {"two periods and a half", 3, 1500, 5, 0, 600, 0.0f, 3 * 600, false},
        {"a refill of a fuller item", 6, 600, 7, 0, 600, 0.0f, -1, true},
        {"less than a period", 3, 599, 3, 599, 1, 599.0f / 600.0f, -1, false},
        {"many periods stop at the maximum", 8, 60'000, 10, 0, 600, 1.0f, -1, true},
        {"from empty to full", 0, 60'000, 10, 0, 600, 1.0f, 0, false},
        // At its maximum an item keeps its period start and waits there.
        {"waiting at the maximum", 10, 900, 10, 900, -300, 1.0f, -1, false},
        {"above the maximum is cut down", 12, 0, 10, 0, 600, 1.0f, -1, true},
        // A clock that went back takes nothing away: by less than a period no step is counted, by
        // more a negative one, which even a count above the maximum keeps.
        {"the clock went back", 3, -200, 3, -200, 800, -200.0f / 600.0f, -1, false},
        {"the clock went back a period", 12, -700, 12, -700, 1300, -700.0f / 600.0f, -1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Refills refills;
        refills.database.Items = {Item(Energy, 10, 600)};
        refills.inventory.counts["Currency.Energy"] = row.count;
        const std::int64_t now = refills.clock.now;
        refills.Stored(now - 10, {{"Currency.Energy", now - row.startedAgo}});
        // A reminder an earlier fill scheduled.
        (void)refills.notifications.sender->Send("Seed", "Seed", 7, ENotificationType::EnergyFill, "");
        refills.Start();

        EXPECT_EQ(refills.inventory.Count(Energy), row.expected);
        const RefillingEntry& entry = refills.EntryOf(Energy);
        EXPECT_EQ(entry.Timestamp, now - row.periodStartAgo);
        EXPECT_EQ(entry.Remain, row.remain);
        EXPECT_FLOAT_EQ(entry.Progress, row.progress);
        EXPECT_EQ(entry.Quantity, row.expected);
        EXPECT_EQ(entry.Maximum, 10);
        EXPECT_EQ(refills.shared.refilling().Timestamp, now);

        // Requests wait for the next frame.
        for (const auto& each : refills.notifications.PendingNotifications()) EXPECT_EQ(each.Title, "Seed");
        refills.system->Execute();
        std::vector<Support::Notifications::NotificationStack::Sent> pending;
        bool seedLeft = false;
        for (const auto& each : refills.notifications.PendingNotifications()) {
            if (each.Title == "Seed")
                seedLeft = true;
            else
                pending.push_back(each);
        }
        ASSERT_EQ(pending.size(), row.delay >= 0 ? 1u : 0u);
        if (row.delay >= 0) {
            EXPECT_EQ(pending[0].DeliveryTimeOffset, row.delay);
            EXPECT_EQ(pending[0].Title, "Push.Full.Title");
            EXPECT_EQ(pending[0].Body, "Push.Full.Body");
            EXPECT_EQ(pending[0].Type, ENotificationType::EnergyFill);
            EXPECT_EQ(pending[0].IntentData, "intent");
        }
        // A new reminder replaces the earlier one; a fuller item takes it away without one.
        EXPECT_EQ(seedLeft, row.delay < 0 && !row.removed);

        // The new period start is stored only when a count changed.
        const bool changed = row.expected != row.count;
        EXPECT_EQ(refills.data.saves, changed ? 1 : 0);
        if (changed) {
            EXPECT_EQ(refills.StoredRecord().Timestamp, now);
            EXPECT_THAT(refills.StoredRecord().Entries.Find("Currency.Energy"), ::testing::Pointee(now));
        }
    }
}

// Stored times come from outside: one at the far end of the range is a very long break, not a wrap.
TEST(RefillingItemSystem, AStoredPeriodStartAtTheEndOfTheRangeIsALongBreak) {
    Refills refills;
    refills.database.Items = {Item(Energy, 10, 600)};
    refills.inventory.counts["Currency.Energy"] = 6;
    refills.Stored(std::numeric_limits<std::int64_t>::min(),
                   {{"Currency.Energy", std::numeric_limits<std::int64_t>::min()}});
    refills.Start();
    EXPECT_EQ(refills.inventory.Count(Energy), 10);
    EXPECT_EQ(refills.EntryOf(Energy), (RefillingEntry{refills.clock.now, 600, 1.0f, 10, 10}));
}

TEST(RefillingItemSystem, AUnitSpentAfterAFullPeriodAtTheMaximumComesBackAtTheNextSecond) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600)};
    refills.Start();
    const std::int64_t start = refills.clock.now;
    refills.Advance(700);
    refills.system->Execute();
    EXPECT_EQ(refills.EntryOf(Energy).Timestamp, start);
    EXPECT_EQ(refills.EntryOf(Energy).Remain, -100);
    EXPECT_FLOAT_EQ(refills.EntryOf(Energy).Progress, 1.0f);

    refills.inventory.Set(Energy, 15); // a trip
    refills.system->Execute();         // the same second: no fill
    EXPECT_EQ(refills.inventory.Count(Energy), 15);
    refills.Advance(1);
    refills.system->Execute();
    EXPECT_EQ(refills.inventory.Count(Energy), 16);
    EXPECT_EQ(refills.EntryOf(Energy).Timestamp, start + 701);
    EXPECT_EQ(refills.EntryOf(Energy).Remain, 600);
    EXPECT_THAT(refills.StoredRecord().Entries.Find("Currency.Energy"), ::testing::Pointee(start + 701));
}

TEST(RefillingItemSystem, FillsAtMostOncePerClockSecond) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600)};
    refills.Start();
    const int sets = refills.inventory.sets;
    refills.inventory.counts["Currency.Energy"] = 25; // more than the maximum, as a reward may give
    for (int frame = 0; frame < 5; ++frame) refills.system->Execute();
    EXPECT_EQ(refills.inventory.Count(Energy), 25);
    EXPECT_EQ(refills.inventory.sets, sets);
    refills.Advance(1);
    refills.system->Execute();
    EXPECT_EQ(refills.inventory.Count(Energy), 20);
    EXPECT_EQ(refills.shared.refilling().Timestamp, refills.clock.now);
}

// A period of 300 s: the delay of a refill from N is N x 300 s. A delay less than 600 s from the
// one last scheduled for the kind leaves that one in place, and is not recorded either; 600 s
// away is far enough.
TEST(RefillingItemSystem, ANotificationIsScheduledAgainOnlyWhenItsDelayMovesByThePause) {
    Refills refills;
    refills.database.Items = {Item(Energy, 10, 300)};
    refills.database.Items[0].Notifications.push_back(
        {"Push.Other.Title", "Push.Other.Body", ENotificationType::PetFoodRefill, ""});
    const std::int64_t now = refills.clock.now;
    refills.inventory.counts["Currency.Energy"] = 3;
    refills.Stored(now, {{"Currency.Energy", now - 300}});
    refills.Start();
    refills.system->Execute();
    auto delays = [&] {
        std::vector<std::pair<ENotificationType, std::int32_t>> result;
        for (const auto& each : refills.notifications.PendingNotifications())
            result.emplace_back(each.Type, static_cast<std::int32_t>(each.DeliveryTimeOffset));
        return result;
    };
    using Delays = std::vector<std::pair<ENotificationType, std::int32_t>>;
    EXPECT_EQ(delays(), (Delays{{ENotificationType::EnergyFill, 900}, {ENotificationType::PetFoodRefill, 900}}));

    const struct {
        std::int32_t count;
        Delays expected;
    } steps[] = {
        {2,
         {{ENotificationType::EnergyFill, 900}, {ENotificationType::PetFoodRefill, 900}}}, // 600 s, 300 from 900: kept
        {1,
         {{ENotificationType::EnergyFill, 300}, {ENotificationType::PetFoodRefill, 300}}}, // 300 s, 600 from 900: again
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        refills.inventory.counts["Currency.Energy"] = step.count;
        refills.Advance(300);
        refills.system->Execute(); // the fill queues the request
        refills.system->Execute(); // the next frame schedules it
        EXPECT_EQ(refills.inventory.Count(Energy), step.count + 1);
        EXPECT_EQ(delays(), step.expected);
    }
}

// After a restart the stored timers go on; an item added to the table since starts as in a new game,
// and an id the table no longer names is dropped by the next save.
TEST(RefillingItemSystem, ARestartGoesOnFromTheStoredTimers) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600), Item(Food, 5, 60)};
    const std::int64_t now = refills.clock.now;
    refills.inventory.counts["Currency.Energy"] = 10;
    refills.Stored(now - 3600, {{"Old.Item", now - 10}, {"Currency.Energy", now - 1000}});
    refills.Start();

    EXPECT_EQ(refills.inventory.Count(Energy), 11);
    EXPECT_EQ(refills.inventory.Count(Food), 5);
    // The new item's timer after the fill of the start: full, its period just begun.
    EXPECT_EQ(refills.EntryOf(Food), (RefillingEntry{now, 60, 1.0f, 5, 5}));
    EXPECT_EQ(refills.shared.refilling().Records.Count(), 2u);
    std::vector<std::pair<std::string, std::int64_t>> entries;
    const RefillingItemTimestampSave stored = refills.StoredRecord();
    for (const auto& entry : stored.Entries.Entries()) entries.push_back(entry);
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, std::int64_t>>{{"Currency.Energy", now}, {"Pet.Food", now}}));
}

// The timers of a restart before its fill: the period start as stored, the time left and the part
// elapsed as of now, the count as it is.
TEST(RefillingItemSystem, ARestartWithinAPeriodShowsTheTimeLeft) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600)};
    const std::int64_t now = refills.clock.now;
    refills.inventory.counts["Currency.Energy"] = 4;
    refills.Stored(now - 100, {{"Currency.Energy", now - 150}});
    refills.Start();
    EXPECT_EQ(refills.EntryOf(Energy), (RefillingEntry{now - 150, 450, 0.25f, 4, 20}));
    EXPECT_EQ(refills.inventory.Count(Energy), 4);
    EXPECT_EQ(refills.data.saves, 0);
}

TEST(RefillingItemSystem, AStoredRecordThatCannotBeReadStopsTheStartAndStaysAsItWas) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"another version",
         {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Wrong version! Can't read RefillingItemTimestampSave!"},
        // One entry whose id says 5 bytes: the period start after it is cut short.
        {"cut short",
         {0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x05, 'A', 'B', 0, 0, 0, 0, 0, 0},
         "RefillingItemTimestampSave"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Refills refills;
        refills.database.Items = {Item(Energy, 20, 600)};
        refills.data.SetRecordBytes(RefillingItemTimestampSave::Key, row.bytes);
        try {
            refills.Start();
            ADD_FAILURE() << "started";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(refills.data.HeldBytes(RefillingItemTimestampSave::Key), row.bytes);
        EXPECT_EQ(refills.data.saves, 0);
        EXPECT_EQ(refills.inventory.Count(Energy), 0);
        // The frames after a failed start leave everything as it was.
        refills.Advance(10'000);
        refills.system->Execute();
        EXPECT_EQ(refills.inventory.Count(Energy), 0);
    }
}

// The store logs why it could not write; the system goes on, and the timers are in the store for
// the next write.
TEST(RefillingItemSystem, AnUnwrittenStoreIsAWarningAndTheTimersStayInIt) {
    Refills refills;
    refills.database.Items = {Item(Energy, 20, 600)};
    refills.data.saveFailure = "the disk is full";
    Platform::LogCapture log;
    refills.Start();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_NE(log.Lines().front().text.find("the disk is full"), std::string::npos);
    EXPECT_EQ(refills.StoredRecord().Entries.Count(), 1u);
}

TEST(RefillingItemSystem, RefusesATableItCouldNotFollow) {
    for (const auto& [period, perPeriod] : {std::pair{0, 1}, std::pair{600, 0}}) {
        Refills refills;
        refills.database.Items = {Item(Energy, 20, period)};
        refills.database.Items[0].PerPeriod = perPeriod;
        EXPECT_THROW((void)RefillingItemSystem({refills.inventory, refills.data, refills.clock,
                                                *refills.notifications.sender, refills.database},
                                               refills.provider),
                     Platform::Exception);
    }
}

} // namespace
