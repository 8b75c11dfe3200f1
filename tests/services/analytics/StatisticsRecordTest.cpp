// The stored form of a counter layer: its bytes, a trip through the save file, and damaged records.

#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;
using Zelk::Statistics::StatisticsEntry;

// The key of the global layer's record; a refused record must show it in quotes in the error text.
constexpr const char* Global = "Player.GlobalStatistics";

// One run of the game's counters over a given store. Building a second one over the same saved
// data stands for a restart. The manager refers to the members above it, so it stays last.
struct Layers {
    explicit Layers(Zelk::DataService::IDataService& store) : factory(store) {}
    Platform::Engine::EngineTime time;
    Zelk::Statistics::StatisticsStorageFactory factory;
    Zelk::Statistics::StatisticsDatabase database{{factory}};
    Zelk::Statistics::StatisticsEventHandler handler{{}};
    Zelk::Statistics::StatisticsManager manager{handler, database, time};
};

// Four little-endian bytes, used for entry counts and also for raw key lengths that a proper
// writer would not produce.
Bytes Int32(std::int32_t value) {
    QuorvelLib::Utils::NetDataWriter writer;
    writer.Put(value);
    return writer.CopyData();
}

// One stored entry: key, Total, Last, Count. The order differs from StatisticsEntry's braces,
// which take Total, Count, Last, so Entry("A", 9, 4, 3) reads back as {9, 3, 4}.
Bytes Entry(const std::string& key, double total, double last, std::int32_t count) {
    QuorvelLib::Utils::NetDataWriter writer;
    writer.Put(std::string_view(key));
    writer.Put(total);
    writer.Put(last);
    writer.Put(count);
    return writer.CopyData();
}

TEST(StatisticsRecord, OneEntryLayerHasItsGoldenBytes) {
    Support::Persistence::MemoryDataService store;
    Layers layers(store);
    layers.manager.IncrementValue("A", 2);
    layers.manager.IncrementValue("A", 5);
    // The increments went to the session layer; Save() folds them into the global layer and writes
    // that one, hence a record under the global key.
    layers.database.Save();
    const Bytes* bytes = store.RecordBytes(Global);
    ASSERT_NE(bytes, nullptr);
    // count 1; key length 1, "A"; Total 7.0; Last 5.0; Count 2 — all little-endian.
    EXPECT_EQ(Hex(*bytes), "01 00 00 00 01 00 00 00 41 "
                           "00 00 00 00 00 00 1C 40 "
                           "00 00 00 00 00 00 14 40 "
                           "02 00 00 00");
}

// The inner scope is the first run, and its layers and store are gone before the second run opens
// the file. The key with non-ASCII letters checks that such text survives the trip.
TEST(StatisticsRecord, SessionCountsReadAsGlobalOnesAfterARestart) {
    Support::Persistence::SaveFileFixture fixture;
    {
        auto store = fixture.Make();
        Layers layers(*store);
        layers.manager.IncrementValue("Quest.Complete.1", 1);
        layers.manager.IncrementValue("Ünïcode.Key", 3);
        // This puts the record into the store, and the store's own Save() then writes the file;
        // both steps are needed.
        layers.database.NotDestructiveSave();
        ASSERT_TRUE(store->Save());
    }
    auto store = fixture.Make();
    store->Load();
    Layers layers(*store);
    layers.manager.Load();
    EXPECT_EQ(layers.database.SessionEntries().Count(), 0u);
    EXPECT_EQ(layers.manager.GetGlobalEntry("Quest.Complete.1"), (StatisticsEntry{1, 1, 1}));
    EXPECT_EQ(layers.manager.GetGlobalEntry("Ünïcode.Key"), (StatisticsEntry{3, 1, 3}));
    // Enumerated in the order the counters were first counted.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : layers.database.GlobalEntries()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Quest.Complete.1", "Ünïcode.Key"}));
}

// The header announces three entries but two remain, because the second "A" replaces the first
// instead of adding to it: the result is 9, not 10.
TEST(StatisticsRecord, ARepeatedKeyKeepsTheLaterEntryAndAnEmptyKeyReadsAsEmpty) {
    Support::Persistence::MemoryDataService store;
    Bytes bytes = Int32(3);
    bytes = Tests::Persistence::Concat(bytes, Entry("A", 1, 1, 1));
    bytes = Tests::Persistence::Concat(bytes, Entry("A", 9, 4, 3));
    // A key length below zero is the empty key, as the reader takes every text.
    const Bytes emptyKey = Entry("", 2, 2, 1);
    bytes = Tests::Persistence::Concat(bytes, Int32(-5));
    // Skips the four bytes of the proper zero length, as -5 has just been written in their place.
    // The 20 bytes of Total, Last and Count follow.
    bytes.insert(bytes.end(), emptyKey.begin() + 4, emptyKey.end());
    store.SetRecordBytes(Global, bytes);
    Layers layers(store);
    layers.manager.Load();
    EXPECT_EQ(layers.manager.GetGlobalEntry("A"), (StatisticsEntry{9, 3, 4}));
    EXPECT_EQ(layers.manager.GetGlobalEntry(""), (StatisticsEntry{2, 1, 2}));
    EXPECT_EQ(layers.database.GlobalEntries().Count(), 2u);
}

// 2147483646 + 2 would be one above the 32-bit limit. It stops at 2147483647 both when the layers
// are combined for a read and when the session is folded in.
TEST(StatisticsRecord, ACountNearTheLimitSaturatesWhenTheSessionIsFoldedIn) {
    Support::Persistence::MemoryDataService store;
    store.SetRecordBytes(Global, Tests::Persistence::Concat(Int32(1), Entry("A", 1, 1, 2147483646)));
    Layers layers(store);
    layers.manager.Load();
    layers.manager.IncrementValue("A", 1);
    layers.manager.IncrementValue("A", 1);
    EXPECT_EQ(layers.manager.GetEntry("A").Count, 2147483647);
    layers.manager.SessionComplete();
    EXPECT_EQ(layers.manager.GetGlobalEntry("A").Count, 2147483647);
}

// Each damaged record is refused naming its key, merges nothing and stays stored as it was.
TEST(StatisticsRecord, DamagedRecordsAreRefusedAndChangeNothing) {
    // A valid record of 29 bytes: 4 for the count, 4 + 1 for the key and 20 for the values.
    // Several cases below spoil one part of it.
    const Bytes good = Tests::Persistence::Concat(Int32(1), Entry("A", 7, 5, 2));
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The empty record is damaged too: a record that exists must at least hold its count, unlike a
    // record that was never stored, which loads as an empty layer.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"count cut short", {1, 0}},
        {"entry cut short", Bytes(good.begin(), good.end() - 1)},
        {"count beyond the bytes", Tests::Persistence::Concat(Int32(1000000), Entry("A", 7, 5, 2))},
        {"largest count", Tests::Persistence::Concat(Int32(2147483647), Entry("A", 7, 5, 2))},
        {"negative count", Tests::Persistence::Concat(Int32(-1), Entry("A", 7, 5, 2))},
        {"key longer than the bytes",
         Tests::Persistence::Concat(Tests::Persistence::Concat(Int32(1), Int32(1000)), Bytes(30, 0x41))},
        {"garbage", Tests::Persistence::Repeat(0xFF, 13)},
        {"second entry missing", Tests::Persistence::Concat(Int32(2), Entry("A", 7, 5, 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Persistence::MemoryDataService store;
        store.SetRecordBytes(Global, c.bytes);
        Layers layers(store);
        // Something in memory before the load. The count of 0 below shows that a refused load
        // still drops it and leaves no part of the damaged record behind.
        layers.database.GlobalEntries().Add("Earlier", {1, 1, 1});
        try {
            layers.manager.Load();
            FAIL() << "the record was taken";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find("\"Player.GlobalStatistics\""), std::string::npos) << error.what();
        }
        EXPECT_EQ(layers.database.GlobalEntries().Count(), 0u);
        ASSERT_NE(store.RecordBytes(Global), nullptr);
        // A refused load must not rewrite or delete the record, so the bytes are compared with
        // those put in.
        EXPECT_EQ(store.HeldBytes(Global), c.bytes);
    }
}

} // namespace
