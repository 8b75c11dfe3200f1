// The location save cycle: the build-or-load timeline, the save pass and the record's provider with
// its raid rule and damaged records.

#include "LocationCycleWorld.h"

#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace LocationCycleTest {

namespace {

using namespace Saves;
using LocationCycleTests::Cycle;
using LocationCycleTests::Loader;

// Setting the flag first shows that OnPlanInitialized itself turns saving off. Eight Executes log
// nothing, the ninth runs both first-run processors in order, and the tenth tells the listener and
// turns saving back on. loadA is handed in but leaves no line, because the store holds no record
// for this visit.
TEST_F(Cycle, AFirstVisitBuildsAtTheNinthFrameTellsAtTheTenthAndItsFirstSaveIsWhatGetSaveAnswers) {
    SaveLocationSystem system = MakeSystem({&loadA});
    shared.isSaveEnable(true);
    system.OnPlanInitialized();
    EXPECT_FALSE(shared.isSaveEnable());
    Frames(system, 8);
    EXPECT_TRUE(calls.log.empty());
    Frames(system, 1);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B"}));
    Frames(system, 1);
    EXPECT_EQ(calls.log.back(), "loaded");
    EXPECT_TRUE(shared.isSaveEnable());
    Frames(system, 5);
    // Five more frames add nothing to the two build lines and "loaded", so the timeline runs once
    // per visit.
    EXPECT_EQ(calls.log.size(), 3u);

    SavePass();
    const auto* bytes = data.RecordBytes(Location);
    ASSERT_NE(bytes, nullptr);
    // SavePass ends its processor with each call, so what GetSave answers here is held by the
    // provider and not by the pass. The timestamp is the fixture clock's fixed value; preset and
    // building version come from the map point.
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Preset, "Summer");
    EXPECT_EQ(save->Timestamp, 1'700'000'000);
    EXPECT_EQ(save->BuildingVersionPreset, 2);
    // Later passes do not touch what the visit started with.
    point.ReplacePreset("Winter");
    // This second pass runs with the point already at "Winter", yet GetSave still answers
    // "Summer": the record the visit began with is kept, not refreshed by later passes.
    SavePass();
    EXPECT_EQ(provider.GetSave()->Preset, "Summer");
}

// A readable record sends the timeline down the other branch: no build line appears, and each
// loader logs the Id of the record it was given. Loaders run in the order passed to MakeSystem,
// and the listener is told after the last of them.
TEST_F(Cycle, ASecondVisitRunsTheLoadProcessorsOnly) {
    data.SetBinaryObject(Location, Stored());
    SaveLocationSystem system = MakeSystem({&loadA, &loadB});
    system.OnPlanInitialized();
    Frames(system, 10);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"load A Location.Shore", "load B Location.Shore", "loaded"}));
}

// The store holds a readable record, yet GetSave answers null once the point has the Raid type.
// The timeline then builds as on a first visit. Nine frames are enough, since the listener's turn
// comes one frame later.
TEST_F(Cycle, ARaidNeverReadsItsRecord) {
    data.SetBinaryObject(Location, Stored());
    point.AddMapPointType(Ecs::Maps::EMapPointType::Raid);
    EXPECT_EQ(provider.GetSave(), nullptr);
    SaveLocationSystem system = MakeSystem({&loadA});
    system.OnPlanInitialized();
    Frames(system, 9);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B"}));
}

// The bridge notes the force flag of each Save call, so a list of exactly one true means one call,
// and a forced one. Loaded must leave the list empty. No frame runs, so no loaders are needed.
TEST_F(Cycle, LeavingForcesASaveAndOtherStatesDoNothing) {
    SaveLocationSystem system = MakeSystem({});
    SceneContext scenes;
    SceneEntity& scene = *scenes.CreateEntity();
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_TRUE(bridge.forced.empty());
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(bridge.forced, std::vector<bool>{true});
}

// A load that breaks half way stops the walk, keeps the record under ".bak" and never lets this
// visit's half-restored scene replace it, not even by the forced save of leaving.
TEST_F(Cycle, AThrowingLoadProcessorLeavesTheRecordAsItWas) {
    data.SetBinaryObject(Location, Stored());
    // These are the stored bytes before anything runs. The backup and the record left in place are
    // both compared with them byte for byte.
    const std::vector<std::uint8_t> before = data.HeldBytes(Location);
    // The third argument makes this loader throw after it has logged. Its line is therefore in the
    // log, while loadB, next in the list, leaves none.
    Loader broken{calls, "Broken", true};
    SaveLocationSystem system = MakeSystem({&loadA, &broken, &loadB});
    system.OnPlanInitialized();
    Frames(system, 8);
    // Eight frames pass quietly and the ninth, where the loaders run, lets the exception out to
    // the caller. The backup must already exist at that point.
    EXPECT_THROW(system.Execute(), Platform::Exception);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"load A Location.Shore", "load Broken Location.Shore"}));
    ASSERT_NE(data.RecordBytes(std::string(Location) + ".bak"), nullptr);
    EXPECT_EQ(data.HeldBytes(std::string(Location) + ".bak"), before);
    // One more frame after the failure does not finish the visit: the flag that OnPlanInitialized
    // turned off stays off.
    Frames(system, 1);
    EXPECT_FALSE(shared.isSaveEnable());
    // The pass is run directly, without going through the bridge, and still writes neither the
    // location record nor its ".Map" companion.
    SavePass();
    EXPECT_EQ(data.HeldBytes(Location), before);
    EXPECT_FALSE(data.Has(std::string(Location) + ".Map"));
}

TEST_F(Cycle, ARecordThatCannotBeReadIsKeptAndTheLocationBuiltAfresh) {
    std::vector<std::uint8_t> bytes;
    {
        // The record is written out by hand so that its bytes can be damaged before they reach the
        // store.
        QuorvelLib::Utils::NetDataWriter writer;
        Stored().Serialize(writer);
        bytes = writer.CopyData();
    }
    // An empty record ends in two-byte counts, so cutting three bytes removes the last count and
    // half of the one before it. The reader runs out of data near the very end, after the fields
    // at the front have been read.
    bytes.resize(bytes.size() - 3);
    data.SetRecordBytes(Location, bytes);
    SaveLocationSystem system = MakeSystem({&loadA});
    system.OnPlanInitialized();
    Frames(system, 10);
    // loadA stays silent, because a record that fails to read is treated like an absent one.
    // Unlike a loader that throws, this does not stop the visit, which goes on to "loaded".
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B", "loaded"}));
    ASSERT_NE(data.RecordBytes(std::string(Location) + ".bak"), nullptr);
    EXPECT_EQ(data.HeldBytes(std::string(Location) + ".bak"), bytes);
    EXPECT_GE(logs.Count(Platform::ELogLevel::Error), 1u);
    // The next pass replaces the damaged record with the scene.
    SavePass();
    EXPECT_NE(data.HeldBytes(Location), bytes);
}

TEST_F(Cycle, WithoutAMapPointTheSavePassStoresNothing) {
    // The point keeps its location, preset and building version; losing the name alone is enough
    // for the pass to store nothing.
    point.RemoveName();
    SavePass();
    EXPECT_EQ(data.RecordBytes(Location), nullptr);
}

// A map save processor that leaves its marks on the record it is handed.
class MapMarks final : public ILocationMapSaveProcessor {
public:
    // The state is noted before the mark is added, so each entry in seen shows what the pass
    // started from. The step of 0.25 is exact in binary, which lets the tests compare the floats
    // for equality.
    void Process(LocationMapSave& save) override {
        seen.push_back(save.Id + (save.IsAvailable ? " available " : " locked ") + std::to_string(save.LootTotal));
        save.LootCollectedPercentage += 0.25f;
    }
    std::vector<std::string> seen;
};

TEST_F(Cycle, EachPassRefreshesTheMapRecordThroughTheMapProcessors) {
    const std::string key = std::string(Location) + ".Map";
    MapMarks marks;
    mapSaves = {&marks};
    SavePass();
    ASSERT_TRUE(data.Has(key));
    // The ordered parse keeps the keys as written, so the check below covers their order as well
    // as their names.
    const auto first = ParseOrdered(data.GetString(key));
    std::vector<std::string> keys;
    for (const auto& item : first.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Id", "IsAvailable", "LootCollectedPercentage", "LootTotal", "TargetTimestamp",
                                        "TimerTarget", "IncidentId", "IsRecalculatedLootTotal"}));
    EXPECT_EQ(first["Id"], Location);
    EXPECT_EQ(first["IsAvailable"], true);

    // The stored record is the next pass's start, and the provider keeps the first one it read.
    const LocationMapSave* cached = provider.GetSavedMap();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->LootCollectedPercentage, 0.25f);
    // The cached record is const, so a copy is changed and put straight into the store, behind the
    // provider's back.
    LocationMapSave locked = *cached;
    locked.IsAvailable = false;
    locked.LootTotal = 7;
    data.SetObject(key, locked);
    SavePass();
    // "locked 7" can come only from the changed copy in the store, since the cached record is
    // still available with a total of 0. The pass then adds its mark to the stored 0.25 and writes
    // 0.5, while the provider stays at 0.25.
    EXPECT_EQ(marks.seen, (std::vector<std::string>{"Location.Shore available 0", "Location.Shore locked 7"}));
    EXPECT_EQ(data.GetObject<LocationMapSave>(key).LootCollectedPercentage, 0.5f);
    EXPECT_EQ(provider.GetSavedMap()->LootCollectedPercentage, 0.25f);
}

TEST_F(Cycle, AMapRecordThatCannotBeReadIsKeptAndReplacedByANewOne) {
    const std::string key = std::string(Location) + ".Map";
    // The text is valid JSON, but LootTotal holds a string where the record has a number.
    data.SetString(key, R"({"LootTotal":"many"})");
    EXPECT_EQ(mapProvider.GetSave(), nullptr);
    EXPECT_EQ(data.GetString(key + ".bak"), R"({"LootTotal":"many"})");
    // The first backup came from the provider's read. Deleting it means that the one checked next
    // can come only from the save pass, which must copy the damaged text before writing a new
    // record under the same key.
    data.Delete(key + ".bak");
    SavePass();
    EXPECT_EQ(data.GetString(key + ".bak"), R"({"LootTotal":"many"})");
    const auto fresh = data.GetObject<LocationMapSave>(key);
    EXPECT_EQ(fresh.Id, Location);
    EXPECT_TRUE(fresh.IsAvailable);
    // At least one error is expected from each of the two failed reads, the provider's and the
    // pass's.
    EXPECT_GE(logs.Count(Platform::ELogLevel::Error), 2u);
}

} // namespace

} // namespace LocationCycleTest
