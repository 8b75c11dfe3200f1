// The base across restarts: the bytes of one saved piece, the pieces a location save writes, the
// order and the way they are placed again, and what a damaged record costs.

#include "BuildingWorld.h"

#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "platform/core/LogSink.h"
#include "platform/nav/ActiveNavigation.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/RecordRoundTrip.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingSaveProcessors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BuildingSaveTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Saves::BuildingSave;
using Saves::LocationSave;
using Support::Building::BuildingWorld;
using Tests::Persistence::Read;
using Tests::Persistence::Write;

using Bytes = std::vector<std::uint8_t>;

// The two flags keep the defaults of BuildingSave, so a test that needs IsBuiltin or IsAdditional
// sets it on the returned record. An empty position argument stands for the origin.
BuildingSave Record(const std::string& id, const std::string& name, const Vector3& at, float angle = 0.0f) {
    BuildingSave record;
    record.Id = id;
    record.Name = name;
    record.X = at.x;
    record.Y = at.y;
    record.Z = at.z;
    record.Angle = angle;
    return record;
}

TEST(BuildingSaveBytes, OneRecordWithAnEmptyName) {
    BuildingSave record = Record("Door", "", {1.0f, 0.0f, 2.0f}, 90.0f);
    record.IsAdditional = true;
    // A string is a little-endian 32-bit count followed by its characters without a terminator, a
    // float is four little-endian bytes, and a flag takes one byte. That makes 8 + 4 + 16 + 2 = 30
    // bytes for this record.
    const Bytes golden{0x04, 0x00, 0x00, 0x00, 'D',  'o',  'o',  'r',  // Id
                       0x00, 0x00, 0x00, 0x00,                         // Name: count 0
                       0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, // x 1, y 0
                       0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0xB4, 0x42, // z 2, angle 90
                       0x00, 0x01};                                    // not built-in, additional
    // Writing and reading are held against the same fixed bytes separately. A plain
    // write-then-read check would still pass if both directions changed in the same way, and bases
    // saved earlier would then no longer load.
    EXPECT_EQ(Write(record), golden);
    const BuildingSave read = Read<BuildingSave>(golden);
    EXPECT_EQ(read.Id, "Door");
    EXPECT_EQ(read.Name, "");
    EXPECT_FLOAT_EQ(read.Angle, 90.0f);
    EXPECT_FALSE(read.IsBuiltin);
    EXPECT_TRUE(read.IsAdditional);

    Bytes other = golden;
    // Offset 28 is the built-in flag: 8 bytes of Id, 4 of Name and 16 of floats come before it.
    // The offset moves if a field is added ahead of the flags.
    other[28] = 0x07; // any non-zero byte is true
    EXPECT_TRUE(Read<BuildingSave>(other).IsBuiltin);
    Tests::Persistence::ExpectTruncationRefused<BuildingSave>(golden);
}

// The load's own catalogue gives orders: the second floor kind comes before the first, the door
// after both.
std::shared_ptr<BuildingsDatabaseAsset> Ordered() {
    // The listing differs from the load order, so a load that just followed the listing would fail
    // StructuresLoadFirstByCatalogueOrder. Forge is a station and has no Order. Retired is absent,
    // and ABadRecordIsSkippedAndTheRecordKept needs it to stay absent.
    const nlohmann::json document = {{"Buildings",
                                      {{{"Id", "Forge"}, {"Type", "Station"}},
                                       {{"Id", "Door"}, {"Type", "Structure"}, {"Order", 30}},
                                       {{"Id", "Floor"}, {"Type", "Structure"}, {"Order", 20}},
                                       {{"Id", "Wall"}, {"Type", "Structure"}, {"Order", 25}}}}};
    return BuildingsDatabaseAsset::Read(document, "ordered.json");
}

// One running base with its save and load processors over the same building context. A restart is
// played with two of these objects, saving from one and loading into the other.
struct Base : BuildingWorld {
    Base() { BuildingExtensions::CreateEarth(building); }

    // The applied pieces by name, as a restart would find them.
    std::vector<std::string> Names() {
        // A piece that was created but not applied has no snapshot and is left out, and so is one
        // marked destroyed that the context still holds. Sorting makes the result independent of
        // creation order, so two bases can be compared directly.
        std::vector<std::string> names;
        for (BuildingEntity* piece : building.GetEntities())
            if (piece->hasSnapshot() && !piece->isDestroyed()) names.push_back(piece->name().Value);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above loading: members are initialised in the order they are declared, and the
    // initialiser of loading dereferences this pointer.
    std::shared_ptr<BuildingsDatabaseAsset> ordered = Ordered();
    Platform::Nav::ActiveNavigation navigation;
    Support::Persistence::MemoryDataService data;
    BuildingLocationSaveProcessor saving{{building}};
    // The same in-memory store is passed for two parameters, so a test sees through data both the
    // backup that was written and the pieces reported as dropped.
    BuildingLoadProcessor loading{{building, *ordered, factory, navigation, data, data}};
};

// Gives a test one fresh base. The restart test builds Base objects itself because it needs two.
struct BuildingSaves : ::testing::Test, Base {};

TEST_F(BuildingSaves, AnEmptyBaseWritesNoRecord) {
    LocationSave save;
    // A leftover record under key 5: Process must clear what the save already holds, not just add
    // to it, or pieces that are gone from the base would come back on the next load.
    save.Buildings.Set(5, Record("Door", "Stale", {}));
    saving.Process(save);
    EXPECT_EQ(save.Buildings.Count(), 0u);
    // Count 0 on the wire, and loading it places nothing.
    const LocationSave read = Read<LocationSave>(Write(save));
    EXPECT_EQ(read.Buildings.Count(), 0u);
    EXPECT_NO_THROW(loading.Load(read));
    EXPECT_TRUE(Names().empty());
}

TEST_F(BuildingSaves, EveryAppliedPieceAtItsCurrentPlace) {
    BuildingEntity& door = factory.Create(BuildingId("Door"), {1.0f, 0.0f, 0.0f}, 0.0f, "Door.1");
    BuildingExtensions::ApplyNoCheck(building, door);
    door.isAdditionalBuilding(true);
    // Being moved: the snapshot stays behind, the save takes where it is now.
    door.ReplacePosition(Vector3{4.0f, 0.0f, 2.0f});
    door.ReplaceRotation(180.0f);
    // Has no snapshot, so the count of 1 below shows that the save passes over it.
    factory.Create(BuildingId("Door"), {6.0f, 0.0f, 0.0f}, 0.0f, "Door.Unapplied");

    LocationSave save;
    saving.Process(save);
    ASSERT_EQ(save.Buildings.Count(), 1u);
    const BuildingSave* record = save.Buildings.Find(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Id, "Door");
    EXPECT_EQ(record->Name, "Door.1");
    EXPECT_FLOAT_EQ(record->X, 4.0f);
    EXPECT_FLOAT_EQ(record->Z, 2.0f);
    EXPECT_FLOAT_EQ(record->Angle, 180.0f);
    EXPECT_TRUE(record->IsAdditional);
    EXPECT_FALSE(record->IsBuiltin);
}

TEST_F(BuildingSaves, StructuresLoadFirstByCatalogueOrder) {
    LocationSave save;
    // The keys give Forge.1, Door.1, Floor.1, Door.2. Structures go first, by Order: the floor at
    // 20, then the doors at 30, which keep their saved order between themselves. The forge is a
    // station and comes last although its key is 0.
    save.Buildings.Set(0, Record("Forge", "Forge.1", {8.0f, 0.0f, 8.0f}));
    save.Buildings.Set(1, Record("Door", "Door.1", {1.0f, 0.0f, 4.0f}));
    save.Buildings.Set(2, Record("Floor", "Floor.1", {0.0f, 0.0f, 0.0f}));
    save.Buildings.Set(3, Record("Door", "Door.2", {3.0f, 0.0f, 4.0f}));
    loading.Load(save);
    // Made in load order, so their ids rise in it.
    std::vector<std::string> order;
    std::vector<BuildingEntity*> pieces;
    for (const char* name : {"Floor.1", "Door.1", "Door.2", "Forge.1"}) {
        BuildingEntity* piece = GetEntityWithName(building, name);
        ASSERT_NE(piece, nullptr) << name;
        pieces.push_back(piece);
    }
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_LT(pieces[i - 1]->id().Value, pieces[i]->id().Value) << pieces[i]->name().Value;
    for (BuildingEntity* piece : pieces) {
        // A loaded piece must come back finished, not as a building site, and must be in the
        // octree. ABadRecordIsSkippedAndTheRecordKept shows the opposite outcome, a piece that
        // exists but is not in the octree.
        EXPECT_EQ(piece->buildingState().Value, EBuildingState::Complete);
        EXPECT_EQ(piece->buildingSource().Value, EBuildingSource::Complete);
        EXPECT_TRUE(OctreeExtensions::OctreeOf(building).Contains(piece));
    }
}

TEST_F(BuildingSaves, ABuiltInPieceIsMovedNotMade) {
    BuildingEntity& authored = factory.Create(BuildingId("Door"), {1.0f, 0.0f, 0.0f}, 0.0f, "Authored.Door");
    // With the flag set, the record of the same name moves this entity instead of creating another
    // one.
    authored.isBuiltin(true);
    BuildingExtensions::ApplyNoCheck(building, authored);
    LocationSave save;
    BuildingSave moved = Record("Door", "Authored.Door", {5.0f, 0.0f, 1.0f}, 90.0f);
    moved.IsBuiltin = true;
    save.Buildings.Set(0, moved);
    // Same kind as the door above, but nothing in the base has this name. A built-in record
    // without its piece is passed over; making one would raise the entity count checked below.
    BuildingSave gone = Record("Door", "Authored.Gone", {2.0f, 0.0f, 2.0f});
    gone.IsBuiltin = true;
    save.Buildings.Set(1, gone);
    const std::size_t before = building.GetEntities().size();
    loading.Load(save);
    EXPECT_EQ(building.GetEntities().size(), before);
    EXPECT_EQ(authored.position().Vector, (Vector3{5.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(authored.rotation().Angle, 90.0f);
}

TEST(BuildingSaveRestart, ABaseStandsAsItWasAfterARestart) {
    Bytes stored;
    std::vector<std::string> names;
    {
        // The inner scope ends this base before the second one is built, so only the bytes and the
        // names, both held by value, reach the restart.
        Base before;
        for (const float x : {0.0f, 4.0f}) {
            // No name is passed, so the factory supplies it. The comparison of names below
            // therefore covers generated names too.
            BuildingEntity& floor = before.factory.Create(BuildingId("Floor"), {x, 0.0f, 0.0f}, 0.0f);
            BuildingExtensions::ApplyNoCheck(before.building, floor);
        }
        BuildingEntity& door = before.factory.Create(BuildingId("Door"), {8.0f, 0.0f, 3.0f}, 270.0f);
        BuildingExtensions::ApplyNoCheck(before.building, door);
        LocationSave save;
        save.Id = "Location.Base";
        before.saving.Process(save);
        stored = Write(save);
        names = before.Names();
    }
    Base after;
    after.loading.Load(Read<LocationSave>(stored));
    EXPECT_EQ(after.Names(), names);
    // Backs up the comparison above, which would also hold for two empty lists.
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
        BuildingEntity* piece = GetEntityWithName(after.building, name);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(OctreeExtensions::OctreeOf(after.building).Contains(piece));
        if (piece->buildingId().Value == BuildingId("Door")) {
            EXPECT_EQ(piece->position().Vector, (Vector3{8.0f, 0.0f, 3.0f}));
            EXPECT_FLOAT_EQ(piece->rotation().Angle, 270.0f);
        }
    }
    // Saved again, the restored base writes the same pieces.
    LocationSave again;
    after.saving.Process(again);
    EXPECT_EQ(again.Buildings.Count(), 3u);
}

TEST_F(BuildingSaves, ABadRecordIsSkippedAndTheRecordKept) {
    Platform::LogCapture log;
    LocationSave save;
    save.Id = "Location.Base";
    // Retired is not in the catalogue that Ordered() gives the load. The wall's kind is known and
    // its entity is made, but its placement is refused, so Names() leaves it out and the octree
    // does not hold it.
    save.Buildings.Set(0, Record("Retired", "Retired.1", {}));
    save.Buildings.Set(1, Record("Wall", "Wall.1", {20.0f, 0.0f, 20.0f})); // stands on nothing
    save.Buildings.Set(2, Record("Door", "Door.1", {1.0f, 0.0f, 0.0f}));
    // Plays the record already in the store. Finding exactly these bytes under the .bak name
    // proves that the stored record was copied as it was, and not written anew from the save being
    // loaded.
    data.SetRecordBytes("Location.Base", Bytes{1, 2, 3});
    loading.Load(save);
    EXPECT_EQ(Names(), std::vector<std::string>{"Door.1"});
    const Bytes* backup = data.RecordBytes("Location.Base.bak");
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(*backup, (Bytes{1, 2, 3}));
    BuildingEntity* wall = GetEntityWithName(building, "Wall.1");
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(OctreeExtensions::OctreeOf(building).Contains(wall));
    // The next save leaves both out; the backup is still the record as it was.
    LocationSave next;
    saving.Process(next);
    EXPECT_EQ(next.Buildings.Count(), 1u);
    // One error for each dropped record. The capture is still open during the second save, so that
    // save must not log an error of its own.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    // Both are told to the store, which then knows the load was not whole.
    EXPECT_EQ(data.dropped, (std::vector<std::string>{"the building Retired Retired.1 of Location.Base",
                                                      "the building Wall Wall.1 of Location.Base"}));
}

} // namespace

namespace {

TEST(BuildingSaveBytes, MoreThanTheCountHoldsWritesTheFirst32767WithAnError) {
    LocationSave save;
    // The bound is inclusive, which makes 32768 records, one more than a signed 16-bit count can
    // hold. The key is wider than 16 bits because a 16-bit one could never pass 32767 and the loop
    // would not end.
    for (std::int32_t key = 0; key <= 32767; ++key) save.Buildings.Set(key, Record("Door", "", {}));
    Platform::LogCapture log;
    const LocationSave read = Read<LocationSave>(Write(save));
    EXPECT_EQ(read.Buildings.Count(), 32767u);
    // The cut falls at the end: keys 0 to 32766 survive and the last record is lost, with an error
    // logged instead of a save that fails as a whole.
    EXPECT_EQ(read.Buildings.Find(32767), nullptr);
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace

} // namespace BuildingSaveTest
