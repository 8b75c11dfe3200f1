// The statistics' save hook over the real database: a save pass keeps the session, leaving a
// location folds it in and starts a new one, and a damaged record does not stop the start-up.

#include "persistence/saves/statistics/StatisticsSaveProcessor.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Zelk::Scenes::ESceneState;
using Zelk::Statistics::StatisticsDatabase;
using Zelk::Statistics::StatisticsEntry;

// Follows a counted value through the whole statistics chain: the manager adds it to the session,
// the processor writes it to the in-memory store or folds it into the global totals, and the tests
// compare session, global and stored totals at each step. Each test builds its own set of objects,
// so nothing carries over unless a test copies the store. The members are initialised in the order
// they are declared, and later ones are built from earlier ones: the store must come before the
// factory, the factory before the database, and the database before the manager and the processor.
struct Statistics {
    Support::Persistence::MemoryDataService store;
    Platform::Engine::EngineTime time;
    Zelk::Statistics::StatisticsStorageFactory factory{store};
    StatisticsDatabase database{{factory}};
    Zelk::Statistics::StatisticsEventHandler handler{{{}}};
    Zelk::Statistics::StatisticsManager manager{handler, database, time};
    Support::Persistence::NullSaveFacade facade;
    Saves::StatisticsSaveProcessor processor{{database, store}, facade};
    SceneContext scenes;

    // Reads the record back from the store rather than from the database, so it shows what was
    // written. An entry the record lacks gives 0.0, the same as an entry whose total is zero.
    double StoredTotal(const char* key, const std::string& entry) {
        auto record = store.GetBinaryObject(key, Zelk::Statistics::StatisticsRecord<StatisticsEntry>{});
        const StatisticsEntry* found = record.Read().Find(entry);
        return found ? found->Total : 0.0;
    }
    void Leave(ESceneState state) { processor.OnSceneStateChanged(*scenes.CreateEntity(), state); }
};

TEST(StatisticsSaveProcessor, ASavePassStoresTheSessionWithoutEndingIt) {
    Statistics s;
    EXPECT_EQ(s.processor.Order(), 1000);
    s.manager.IncrementValue("Kills", 3);
    s.processor.Save();
    // The stored global record already holds the session's 3, while the global entries in memory
    // still read 0. The save pass writes the sum of both and leaves the session open, so a later
    // pass can't count the 3 twice.
    EXPECT_EQ(s.StoredTotal(StatisticsDatabase::GlobalKey, "Kills"), 3.0);
    EXPECT_EQ(s.database.SessionEntries().Get("Kills").Total, 3.0);
    EXPECT_EQ(s.database.GlobalEntries().Get("Kills").Total, 0.0);
}

TEST(StatisticsSaveProcessor, OnlyAnUnloadedSceneEndsTheSession) {
    Statistics s;
    s.manager.IncrementValue("Kills", 3);
    // One session runs through all four states, so a fold in any of them would show as a session
    // total of 0 or as a stored global key.
    for (const ESceneState state :
         {ESceneState::None, ESceneState::PrepareToLoad, ESceneState::Loaded, ESceneState::PrepareToUnload}) {
        s.Leave(state);
        EXPECT_EQ(s.database.SessionEntries().Get("Kills").Total, 3.0);
        EXPECT_FALSE(s.store.Has(StatisticsDatabase::GlobalKey));
    }
    s.Leave(ESceneState::Unloaded);
    // The 3 moves rather than being copied: the session drops to 0, the global total becomes 3,
    // and the store holds 3, not 6.
    EXPECT_EQ(s.database.SessionEntries().Get("Kills").Total, 0.0);
    EXPECT_EQ(s.database.GlobalEntries().Get("Kills").Total, 3.0);
    EXPECT_EQ(s.StoredTotal(StatisticsDatabase::GlobalKey, "Kills"), 3.0);
}

TEST(StatisticsSaveProcessor, TheStoredStatisticsComeBackAtStartUp) {
    Statistics first;
    first.manager.IncrementValue("Kills", 4);
    first.Leave(ESceneState::Unloaded);
    Statistics second;
    // The copy has to be made before Load, since the second set starts with a store of its own
    // that lacks the record.
    second.store = first.store;
    second.processor.Load();
    EXPECT_EQ(second.database.GlobalEntries().Get("Kills").Total, 4.0);
}

// Bytes that no statistics record reads.
struct DamagedRecord final : Zelk::DataService::IBinarySerializableObject {
    // A single byte, written under the statistics key, is too little for a record. Deserialize
    // stays empty because the tests only write this type.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint8_t{7}); }
    void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
};

TEST(StatisticsSaveProcessor, ADamagedRecordIsKeptAndTheGameStartsWithEmptyStatistics) {
    Statistics s;
    s.store.SetBinaryObject(StatisticsDatabase::GlobalKey, DamagedRecord{});
    {
        Platform::LogCapture log;
        EXPECT_NO_THROW(s.processor.Load());
        // Exactly one error for two keys: the session record was never stored, and its absence is
        // not reported as damage.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Error);
        EXPECT_NE(log.Lines().front().text.find(StatisticsDatabase::GlobalKey), std::string::npos);
    }
    // The damaged bytes are kept under the key with ".bak" added. The session key has nothing to
    // keep, so it gets no copy.
    EXPECT_TRUE(s.store.Has(std::string(StatisticsDatabase::GlobalKey) + ".bak"));
    EXPECT_FALSE(s.store.Has(std::string(StatisticsDatabase::SessionKey) + ".bak"));
    EXPECT_TRUE(s.database.GlobalEntries().Items().Count() == 0);
    EXPECT_TRUE(s.database.SessionEntries().Items().Count() == 0);
    // The start with empty statistics has to be usable too: one kill and an unload replace the
    // damaged record with a readable total of 1.
    s.manager.IncrementValue("Kills", 1);
    s.Leave(ESceneState::Unloaded);
    EXPECT_EQ(s.StoredTotal(StatisticsDatabase::GlobalKey, "Kills"), 1.0);
}

} // namespace
