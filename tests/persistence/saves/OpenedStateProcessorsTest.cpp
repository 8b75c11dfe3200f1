/*
 * Checks that opened blueprints, buildings, filters and play time pass from the Shared context to
 * the store and back. Each test makes its own store on a file fixture and runs the load processors
 * on a fresh context; tests that save then call the save processors directly and load into a
 * second context. The store is the only thing the two contexts have in common, so whatever the
 * second one shows has been through a record. Absent and damaged records are covered too: the
 * first give a starting state, the second stop the load.
 */
#include "persistence/saves/records/OpenedStateProcessors.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/PlayTimeUpdateSystem.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "support/core/ManualTime.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace OpenedStateProcessorsTest {

namespace {

using namespace Saves;
using Ecs::Building::EBuildingType;
using Ecs::Shared::EOpenedState;

// The order of members matters: preferences needs the folder of files, facade needs bus and
// preferences, and data is made by files. Being last, data is destroyed first, while the fixture
// it came from still exists.
struct Store {
    Support::Persistence::SaveFileFixture files;
    Platform::Engine::PreferenceStore preferences{files.folder.Path()};
    Platform::Di::SignalBus bus{"Project"};
    SaveFacade facade{bus, preferences};
    std::unique_ptr<Zelk::DataService::FileDataService> data = files.Make();
};

// Each processor is a temporary that ends with its own statement, so what it loaded has to live in
// the shared context. All four must run before a test reads the four states.
void LoadAll(Zelk::DataService::IDataService& data, SharedContext& shared) {
    OpenedBlueprintsLoadProcessor(data, shared).Initialize();
    OpenedBuildingsLoadProcessor(data, shared).Initialize();
    OpenedFiltersLoadProcessor(data, shared).Initialize();
    PlayTimeLoadProcessor(data, shared).Initialize();
}

// With no records at all, each load builds the feature's starting state.
TEST(OpenedStateProcessors, AbsentRecordsGiveTheStartingState) {
    Store store;
    SharedContext shared;
    LoadAll(*store.data, shared);
    // Reading these components at all relies on LoadAll having set them, even though the store is
    // empty.
    EXPECT_EQ(shared.openedBlueprints().Dictionary.Count(), 0u);
    EXPECT_EQ(shared.openedBuildings().Dictionary.Count(), 0u);
    EXPECT_EQ(shared.openedBuildings().Updated.Count(), 0u);
    EXPECT_EQ(shared.openedFilters().HashSet.Count(), 0u);
    EXPECT_EQ(shared.playTime().Value, 0.0f);
}

// What the save processors write, the load processors of the next run put back.
TEST(OpenedStateProcessors, SavedStateComesBackThroughTheStore) {
    Store store;
    {
        SharedContext shared;
        // The load runs first, as at the start of a run, and the Replace calls then put the test's
        // values over the starting state.
        LoadAll(*store.data, shared);
        Ecs::Shared::OpenedBlueprintStates blueprints;
        blueprints.Insert(Blueprints::BlueprintId("Forge"), EOpenedState::Viewed);
        shared.ReplaceOpenedBlueprints(blueprints);
        Ecs::Shared::OpenedBuildingStates buildings;
        buildings.Insert(Ecs::Building::BuildingId("Wall"), EOpenedState::Opened);
        Ecs::Shared::BuildingTypeUpdates updated;
        updated.Insert(EBuildingType::Npc, true);
        // Buildings carry two parts, the state of each building and the updated types. One
        // processor saves both, and both are looked for after the second load.
        shared.ReplaceOpenedBuildings(buildings, updated);
        Ecs::Shared::BuildingTypeSet filters;
        filters.Add(EBuildingType::Defence);
        shared.ReplaceOpenedFilters(filters);
        shared.ReplacePlayTime(42.5f);

        OpenedBlueprintsSaveProcessor(store.facade, *store.data, shared).Save();
        OpenedBuildingsSaveProcessor(store.facade, *store.data, shared).Save();
        OpenedFiltersSaveProcessor(store.facade, *store.data, shared).Save();
        PlayTimeSaveProcessor(store.facade, *store.data, shared).Save();
    }
    // The first context went out of scope with the block above, so these values can come only from
    // the store.
    SharedContext next;
    LoadAll(*store.data, next);
    ASSERT_NE(next.openedBlueprints().Dictionary.Find(Blueprints::BlueprintId("Forge")), nullptr);
    EXPECT_EQ(*next.openedBlueprints().Dictionary.Find(Blueprints::BlueprintId("Forge")), EOpenedState::Viewed);
    EXPECT_TRUE(next.openedBuildings().Dictionary.Contains(Ecs::Building::BuildingId("Wall")));
    EXPECT_TRUE(next.openedBuildings().Updated.Contains(EBuildingType::Npc));
    EXPECT_TRUE(next.openedFilters().HashSet.Contains(EBuildingType::Defence));
    EXPECT_EQ(next.playTime().Value, 42.5f);
}

// Past what a float sum of frames reaches, the counted play time is saved as the 32-bit float the
// Shared context holds, and the next run counts on from it.
TEST(OpenedStateProcessors, APlayTimeCountedOnIsSavedAsItsFloat) {
    Store store;
    PlayTimeSave loaded;
    // Near 600,000 neighbouring floats are 0.0625 apart. A frame of 1/60, about 0.0167, is less
    // than half that step, so adding frames one by one to a float would leave it at 600,000 for
    // good.
    loaded.SaveTime = 600'000.0f;
    store.data->SetBinaryObject(PlayTimeSave::Key, loaded);
    CoreTests::ManualTime time;
    time.SetUnscaledDelta(1.0f / 60.0f);
    float counted = 0.0f;
    {
        SharedContext shared;
        LoadAll(*store.data, shared);
        Shared::SharedContextProvider provider(shared);
        Ecs::Shared::PlayTimeUpdateSystem system({provider, time});
        // 3,600 frames of 1/60 second make 60 seconds, so the count should reach about 600,060.
        for (int i = 0; i < 3600; ++i) system.Execute();
        counted = shared.playTime().Value;
        PlayTimeSaveProcessor(store.facade, *store.data, shared).Save();
    }
    // The tolerance is just over one float step of 0.0625 at this size, which allows for rounding
    // to a neighbouring value but not for lost frames.
    EXPECT_NEAR(counted, 600'060.0f, 0.07f);
    // Compared exactly: the stored value must be the very float the context held, and the next
    // load must give it back unchanged.
    EXPECT_EQ(store.data->GetBinaryObject(PlayTimeSave::Key, PlayTimeSave{}).SaveTime, counted);
    SharedContext next;
    LoadAll(*store.data, next);
    EXPECT_EQ(next.playTime().Value, counted);
}

// A stored checked record with another version stops the load with a data error.
TEST(OpenedStateProcessors, DamagedRecordStopsTheLoad) {
    Store store;
    struct Bad : Zelk::DataService::IBinarySerializableObject {
        // Writes a single byte, 2, where the blueprint record expects its version. Deserialize can
        // stay empty because this type is only written here; the load processor reads the bytes as
        // its own record.
        void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint8_t{2}); }
        void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
    };
    store.data->SetBinaryObject(OpenedBlueprintsSave::Key, Bad{});
    SharedContext shared;
    // The exception has to come out of Initialize. A damaged record is not treated as an absent
    // one, which would give the starting state instead.
    EXPECT_THROW(OpenedBlueprintsLoadProcessor(*store.data, shared).Initialize(), Platform::DataException);
}

} // namespace

} // namespace OpenedStateProcessorsTest
