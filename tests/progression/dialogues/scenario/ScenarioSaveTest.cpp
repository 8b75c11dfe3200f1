/*
 * Fixes the stored form of the completed one-time scenarios and checks how it is read back. A
 * record is a version byte, a 16-bit count and, for each id, a 32-bit length with its characters,
 * low byte first. The tests write through ScenarioSave or the save processor, and read through the
 * load processor into a shared context. An in-memory data service holds the records between the
 * two.
 */
#include "progression/dialogues/scenario/ScenarioSave.h"

#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Ecs::Scenario::ScenarioId;
using Ecs::Scenario::ScenarioLoadProcessor;
using Ecs::Scenario::ScenarioLoadProcessorNeeds;
using Ecs::Scenario::ScenarioSave;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;

// Uses a new context on every call, because a second load into the same one throws.
std::vector<std::string> Loaded(Support::Persistence::MemoryDataService& data) {
    SharedContext shared;
    ScenarioLoadProcessor(ScenarioLoadProcessorNeeds{shared, data}).Initialize();
    std::vector<std::string> ids;
    for (const ScenarioId& id : shared.completedOneTimeScenarios().List) ids.push_back(id.Value());
    return ids;
}

// 1 version byte + 2 count bytes + 2 ids of 4 + 1 bytes = 13.
TEST(ScenarioSaveRecord, TwoOneLetterIdsAreThirteenBytes) {
    ScenarioSave save;
    save.Scenarios = {"A", "B"};
    QuorvelLib::Utils::NetDataWriter writer;
    save.Serialize(writer);
    EXPECT_EQ(Hex(writer.CopyData()), "02 02 00 01 00 00 00 41 01 00 00 00 42");
}

// The writer puts version 2, yet 5 is accepted here. A negative length takes no characters.
TEST(ScenarioSaveRecord, ReadsAnyVersionAndEmptyIds) {
    // Version 5, three ids: "Ab", an empty one (count 0) and one of a negative count.
    const Bytes bytes{0x05, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 'A', 'b',
                      0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    Support::Persistence::MemoryDataService data;
    data.SetRecordBytes("ScenarioSave", bytes);
    EXPECT_THAT(Loaded(data), ElementsAre("Ab", "", ""));
}

// The list is set even without a record, so readers find an empty one.
TEST(ScenarioSaveRecord, NoRecordLoadsAnEmptyListOnce) {
    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    ScenarioLoadProcessor load(ScenarioLoadProcessorNeeds{shared, data});
    load.Initialize();
    EXPECT_THAT(shared.completedOneTimeScenarios().List, IsEmpty());
    EXPECT_THROW(load.Initialize(), Platform::Exception) << "the completed list is set once per run";
}

// The count promises two ids and the bytes end after "A". The readable id is dropped too, and the
// raw record is kept under a backup name.
TEST(ScenarioSaveRecord, ACountBeyondTheBytesLoadsEmptyAndKeepsTheBytes) {
    const Bytes bytes{0x02, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 'A'};
    Support::Persistence::MemoryDataService data;
    data.SetRecordBytes("ScenarioSave", bytes);
    Platform::LogCapture log;
    EXPECT_THAT(Loaded(data), IsEmpty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr("ScenarioSave cannot be read"));
    // Asserted because the next line dereferences the pointer.
    ASSERT_NE(data.RecordBytes("ScenarioSave.bak"), nullptr);
    EXPECT_EQ(*data.RecordBytes("ScenarioSave.bak"), bytes);
}

// The count has 16 bits, so 65536 would wrap to 0.
TEST(ScenarioSaveRecord, PastTheCountsLimitTheFirstIdsAreWrittenWithOneError) {
    ScenarioSave save;
    save.Scenarios.assign(65536, "x");
    // The longer last id would change the length if it were written.
    save.Scenarios.back() = "last";
    Platform::LogCapture log;
    QuorvelLib::Utils::NetDataWriter writer;
    save.Serialize(writer);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr("ScenarioSave"));
    // 3 + 65535 * 5 = 327678 bytes.
    EXPECT_EQ(writer.Length(), 3 + 65535 * 5);
    EXPECT_EQ(writer.Data()[1], 0xFF);
    EXPECT_EQ(writer.Data()[2], 0xFF);
}

// Save reads the shared list at each call and replaces the earlier record.
TEST(ScenarioSaveRecord, TheSaveProcessorWritesTheCompletedListInOrder) {
    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    Support::Persistence::NullSaveFacade facade;
    Ecs::Scenario::ScenarioSaveProcessor processor(Ecs::Scenario::ScenarioSaveProcessorNeeds{data, shared}, facade);
    EXPECT_EQ(processor.Order(), 1000);
    processor.Save();
    EXPECT_EQ(Hex(*data.RecordBytes("ScenarioSave")), "02 00 00") << "no list yet: an empty record";
    shared.SetCompletedOneTimeScenarios({ScenarioId("B"), ScenarioId("A"), ScenarioId("B")});
    processor.Save();
    EXPECT_THAT(Loaded(data), ElementsAre("B", "A", "B")) << "an id reached twice is stored twice";
}

} // namespace
