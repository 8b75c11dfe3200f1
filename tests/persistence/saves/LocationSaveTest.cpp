/*
 * Pins the stored byte form of a location record. Small helpers put together strings, shorts and
 * the fixed head by hand, and the tests compare such bytes with what the record writes or hand
 * them to its reader. The current version is checked by exact bytes and by a full round trip;
 * older and newer versions are made by patching the version or by laying out the old form piece by
 * piece. The rest covers cut records, a repeated key and a dictionary too long for its count. The
 * helpers hold no state, so each test stands alone.
 */
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace LocationSaveTest {

namespace {

using namespace Saves;
using Bytes = std::vector<std::uint8_t>;

Bytes Write(const LocationSave& record) { return Tests::Persistence::Write(record); }

LocationSave Read(const Bytes& bytes) { return Tests::Persistence::Read<LocationSave>(bytes); }

void Append(Bytes& to, const Bytes& part) { to.insert(to.end(), part.begin(), part.end()); }

// The length goes first as four bytes, low byte first, and then the text without a terminator:
// "Summer" becomes 06 00 00 00 and six letters. Only the lowest length byte is filled, so the text
// must stay under 256 characters.
Bytes String(const std::string& text) {
    Bytes bytes{static_cast<std::uint8_t>(text.size()), 0, 0, 0};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Low byte first, so 0x0102 becomes 02 01.
Bytes Short(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

// The fields before the structures: id, version, preset, timestamp 1 and the building byte.
Bytes Head(std::uint16_t version, std::uint8_t buildingVersion = 0xFF) {
    // The id takes 4 + 14 = 18 bytes, which puts the low byte of the version at index 18. The
    // version tests patch that index, so a different id here would move it. The whole head is 18 +
    // 2 + 10 + 8 + 1 = 39 bytes.
    Bytes bytes = String("Location.Shore");
    Append(bytes, Short(version));
    Append(bytes, String("Summer"));
    Append(bytes, {0x01, 0, 0, 0, 0, 0, 0, 0});
    bytes.push_back(buildingVersion);
    return bytes;
}

// Matches Head with its default arguments: the building version is left at -1, which is written as
// the FF byte.
LocationSave Empty() {
    LocationSave save;
    save.Id = "Location.Shore";
    save.Preset = "Summer";
    save.Timestamp = 1;
    return save;
}

TEST(LocationSave, EmptyRecordBytes) {
    Bytes expected = Head(6);
    // Ten empty collections with a two-byte count each: structures, NPCs, containers, stations,
    // stashes, lootboxes, buildings, loot, cages and spawn points.
    Append(expected, Bytes(20, 0x00));
    EXPECT_EQ(Write(Empty()), expected);
    const LocationSave read = Read(expected);
    EXPECT_EQ(read.Id, "Location.Shore");
    EXPECT_EQ(read.Preset, "Summer");
    EXPECT_EQ(read.Timestamp, 1);
    // -1 is stored as FF and reads back as 255, which the building-preset steps rely on.
    EXPECT_EQ(read.BuildingVersionPreset, 255);
    EXPECT_EQ(LocationSave{}.BuildingVersionPreset, -1);
}

ContainerSave Chest() {
    ContainerSave chest;
    chest.CellsCount = 6;
    chest.Items.resize(1);
    chest.Items[0].Id = Zelk::Storekeeper::ItemId("Rope");
    chest.Items[0].Quantity = 2;
    return chest;
}

// Puts one entry into every collection, mostly with a value unlike the default, so that a
// collection skipped or read out of place shows up. Buildings and loot are keyed by number, the
// other dictionaries by name, and NPCs are a plain list.
LocationSave Full() {
    LocationSave save = Empty();
    save.BuildingVersionPreset = 3;
    StructureSave door;
    door.Signal = 1;
    save.Structures.Insert("Door", door);
    NpcSave npc;
    npc.Group = "Raiders";
    npc.Id = "Bandit";
    npc.Max = 4;
    npc.Available = 2;
    npc.Team = 3;
    save.Npc.push_back(npc);
    save.Containers.Insert("Chest", Chest());
    StationSave saw;
    saw.StationId = Stations::StationId("Saw");
    saw.StationLevel = 2;
    save.Stations.Insert("Saw", saw);
    save.Stashes.Insert("Stash", StashSave{});
    LootboxSave box;
    box.IsPickedUp = true;
    save.Lootboxes.Insert("Box", box);
    BuildingSave wall;
    wall.Id = "Wall";
    wall.Name = "Wall.1";
    wall.X = 2.5f;
    save.Buildings.Insert(0, wall);
    LootSave loot;
    loot.ItemId = "Nail";
    loot.Quantity = 7;
    save.Loot.Insert(0, loot);
    CageSave cage;
    cage.CapturedNpc = "Dog";
    save.Cages.Insert("Cage", cage);
    SpawnPointSave spawner;
    spawner.CurrentCount = 5;
    save.SpawnPoints.Insert("Spawner", spawner);
    return save;
}

TEST(LocationSave, FullRecordRoundTripsAndLooksUpByName) {
    const Bytes bytes = Write(Full());
    const LocationSave read = Read(bytes);
    EXPECT_EQ(read.BuildingVersionPreset, 3);
    ASSERT_NE(read.GetStructure("Door"), nullptr);
    EXPECT_EQ(read.GetStructure("Door")->Signal, 1);
    ASSERT_EQ(read.Npc.size(), 1u);
    EXPECT_EQ(read.Npc[0].Group, "Raiders");
    EXPECT_EQ(read.Npc[0].Available, 2);
    ASSERT_NE(read.GetContainer("Chest"), nullptr);
    EXPECT_EQ(read.GetContainer("Chest")->Items[0].Quantity, 2);
    EXPECT_EQ(read.GetStation("Saw")->StationLevel, 2);
    EXPECT_NE(read.GetStash("Stash"), nullptr);
    EXPECT_TRUE(read.GetLootbox("Box")->IsPickedUp);
    EXPECT_EQ(read.Buildings.Find(0)->X, 2.5f);
    EXPECT_EQ(read.Loot.Find(0)->ItemId, "Nail");
    EXPECT_EQ(read.GetCage("Cage")->CapturedNpc, "Dog");
    EXPECT_EQ(read.GetSpawnPoint("Spawner")->CurrentCount, 5);
    // Each look-up knows only its own dictionary.
    EXPECT_EQ(read.GetStation("Door"), nullptr);
    EXPECT_EQ(read.GetStructure("Saw"), nullptr);
    // Writing the read record again must give the same bytes, which also covers stored fields that
    // have no check of their own above.
    EXPECT_EQ(Write(read), bytes);

    Tests::Persistence::ExpectTruncationRefused<LocationSave>(bytes);
}

// A version-5 record has no spawn points; written again it gains the empty dictionary 00 00.
TEST(LocationSave, VersionFiveGainsEmptySpawnPoints) {
    LocationSave full = Full();
    // With no spawn points the record ends in their empty count, so dropping the last two bytes
    // leaves exactly the version 5 layout. Only the version byte then needs patching.
    full.SpawnPoints = {};
    Bytes five = Write(full);
    five.resize(five.size() - 2);
    five[18] = 0x05;
    const LocationSave read = Read(five);
    EXPECT_EQ(read.GetCage("Cage")->CapturedNpc, "Dog");
    EXPECT_EQ(read.SpawnPoints.Count(), 0u);
    Bytes expected = five;
    expected[18] = 0x06;
    Append(expected, {0x00, 0x00});
    // The writer puts out version 6 whatever version was read, so the expected bytes differ from
    // the input in the version byte and the added count.
    EXPECT_EQ(Write(read), expected);
}

// Newer versions read as the current one.
TEST(LocationSave, NewerVersionReadsAsSix) {
    Bytes bytes = Write(Full());
    // Only the version number changes; the bytes after it keep the current layout, and the last
    // dictionary is still read correctly.
    bytes[18] = 0x09;
    EXPECT_EQ(Read(bytes).GetSpawnPoint("Spawner")->CurrentCount, 5);
}

// Version 1: two skipped dictionaries of 17-byte values, one "Restored" NPC entry, old containers.
TEST(LocationSave, VersionOneSkipsDictionariesAndRestoresOneNpc) {
    Bytes bytes = Head(1, 0x02);
    Append(bytes, {0x00, 0x00}); // structures
    // The first skipped dictionary has two entries, each a key followed by 17 filler bytes. The
    // reader has to step over exactly that much, or everything after it would be read out of
    // place.
    Append(bytes, Short(2));
    for (const char* key : {"a", "b"}) {
        Append(bytes, String(key));
        Append(bytes, Bytes(17, 0xAB));
    }
    // The second skipped dictionary has one entry. Three entries are passed over in all, yet a
    // single NPC comes out.
    Append(bytes, Short(1));
    Append(bytes, String("c"));
    Append(bytes, Bytes(17, 0xCD));
    Append(bytes, Short(1)); // old containers
    Append(bytes, String("Chest"));
    Append(bytes, {0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Four empty counts of two bytes end a version 1 record. It has no loot, cages or spawn
    // points, and the loot reads as empty.
    Append(bytes, Bytes(8, 0x00)); // stations, stashes, lootboxes, buildings
    const LocationSave read = Read(bytes);
    ASSERT_EQ(read.Npc.size(), 1u);
    EXPECT_EQ(read.Npc[0].Group, "Restored");
    EXPECT_EQ(read.Npc[0].Version, 1);
    EXPECT_TRUE(read.Npc[0].Id.empty());
    EXPECT_EQ(read.Npc[0].Max, 0);
    EXPECT_EQ(read.BuildingVersionPreset, 2);
    EXPECT_EQ(read.Loot.Count(), 0u);
    EXPECT_EQ(read.GetContainer("Chest")->CellsCount, 6);

    Bytes cut = bytes;
    // Keeps the head, the empty structures, the count of the first skipped dictionary, its key "a"
    // (4 + 1 bytes) and 10 of the 17 value bytes. The data ends inside a value that would only be
    // skipped, and that must still be refused.
    cut.resize(Head(1).size() + 2 + 2 + 5 + 10);
    EXPECT_THROW(Read(cut), Platform::DataException);
}

// Containers of versions below 4 are read in the old form and converted; version 3 adds the loot.
TEST(LocationSave, VersionThreeHasLootAndOldContainers) {
    const LocationSave full = Full();
    Bytes bytes = Head(3);
    Append(bytes, {0x00, 0x00}); // structures
    Append(bytes, {0x00, 0x00}); // npc
    // One old-form container: adverts, cell count 6, no special cells, no items.
    Append(bytes, Short(1));
    Append(bytes, String("Chest"));
    Append(bytes, {0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00});
    Append(bytes, Bytes(8, 0x00));           // stations, stashes, lootboxes, buildings
    Append(bytes, Short(1));                 // loot
    Append(bytes, {0x00, 0x00, 0x00, 0x00}); // key 0
    // The loot entry is written by LootSave itself, so this test does not fix its bytes by hand;
    // only the count and the key before it are spelled out.
    QuorvelLib::Utils::NetDataWriter lootBytes;
    full.Loot.Find(0)->Serialize(lootBytes);
    Append(bytes, lootBytes.CopyData());
    const LocationSave read = Read(bytes);
    ASSERT_NE(read.Loot.Find(0), nullptr);
    EXPECT_EQ(read.Loot.Find(0)->Quantity, 7);
    // The record ends after the loot, so the cages must come out empty instead of being looked for
    // past the end.
    EXPECT_EQ(read.Cages.Count(), 0u);
    ASSERT_NE(read.GetContainer("Chest"), nullptr);
    EXPECT_EQ(read.GetContainer("Chest")->CellsCount, 6);
    EXPECT_EQ(read.GetContainer("Chest")->Version, 1);
}

// A key repeated inside one stored dictionary is a damaged record.
TEST(LocationSave, RepeatedKeyIsRefused) {
    // Two entries share the key "Door", each with 14 zero bytes as its value.
    Bytes bytes = Head(6);
    Append(bytes, Short(2));
    for (int i = 0; i < 2; ++i) {
        Append(bytes, String("Door"));
        Append(bytes, Bytes(14, 0x00));
    }
    // Nine empty counts follow for the other collections, so the record does not simply run short
    // after the repeated key.
    Append(bytes, Bytes(18, 0x00));
    EXPECT_THROW(Read(bytes), Platform::DataException);
}

// A dictionary longer than its signed 16-bit count writes the first 32,767 entries, with an error.
TEST(LocationSave, OverLongDictionaryIsCutWithAnError) {
    LocationSave save = Empty();
    // Keys run from "0" to "32767", one entry more than a signed 16-bit count can hold. The last
    // one inserted is the one left out.
    for (std::int32_t i = 0; i < 32768; ++i) save.Stashes.Insert(std::to_string(i), StashSave{});
    // Capturing starts after the entries are inserted, so the single error counted comes from
    // writing and reading. One report covers the whole cut.
    Platform::LogCapture capture;
    const LocationSave read = Read(Write(save));
    EXPECT_EQ(read.Stashes.Count(), 32767u);
    EXPECT_EQ(read.GetStash("32767"), nullptr);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace

} // namespace LocationSaveTest
