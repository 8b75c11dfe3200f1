/*
 * Checks how structures, stations, loot, buildings and location maps are stored, in binary and in
 * JSON. Most tests take one of two paths: an entity is snapshot into a save, written and compared
 * with literal bytes, or a record is read and restored onto an entity that already has values of
 * its own. Write and Read carry a save to bytes and back, and the JSON tests reuse Write to
 * compare two saves in one step. The literal bytes and key lists pin the stored format, so a
 * changed field order or width shows up here.
 */
#include "persistence/saves/location/StructureSaves.h"
#include "ecs/Structure/StructureContext.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "persistence/saves/location/StationSave.h"
#include "persistence/saves/location/StructureSavesJson.h"
#include "persistence/saves/records/FeatureSubSaves.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace StructureSavesTest {

namespace {

using namespace Saves;
using Tests::Persistence::ExpectTruncationRefused;
using Tests::Persistence::Read;
using Tests::Persistence::Write;
using Bytes = std::vector<std::uint8_t>;
using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureState;

// Lets an expected record be written as one row per field or group of fields, so a failing byte
// can be traced to its row.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Zeros(std::size_t count) { return Bytes(count, 0x00); }

// The records a location and the settings keep, each with one value that reads but lies outside
// its domain (a kind that does not exist, a number that is not finite, a negative count): refused
// with the record and the field, as damaged bytes are, so the location's record counts as damaged.
TEST(LocationRecords, ValuesOutOfTheirDomainAreRefused) {
    // The read member holds the whole round trip: it builds a save, damages one field, writes it
    // and reads it back. Writing has to let the value through, because the refusal under test
    // belongs to the reader.
    struct Case {
        const char* record;
        const char* field;
        std::function<void()> read;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Wraps a change to a default save into a closure for the table. The damage function is
    // captured by value because the closure runs later, in the loop, when the parameter no longer
    // exists.
    const auto structure = [](const std::function<void(StructureSave&)>& damage) {
        return [damage] {
            StructureSave save;
            damage(save);
            (void)Read<StructureSave>(Write(save));
        };
    };
    // Does the same for stations, with an ordinary id set first so that the damaged field is the
    // only unusual value in the record.
    const auto station = [](const std::function<void(StationSave&)>& damage) {
        return [damage] {
            StationSave save;
            save.StationId = Stations::StationId("Forge");
            damage(save);
            (void)Read<StationSave>(Write(save));
        };
    };
    // The enum values still fit their stored width, so it is the domain check that has to catch
    // them. Operate 512 needs bit 9 and fits the two-byte field, and State 5 lies just past Used,
    // which is stored as 4. The Booster row expects a dotted path, since the bad number sits
    // inside a nested record.
    const Case cases[] = {
        {"StructureSave", "Signal", structure([nan](StructureSave& s) { s.Signal = nan; })},
        {"StructureSave", "Operate",
         structure([](StructureSave& s) { s.Operate = static_cast<EStructureOperate>(512); })},
        {"StructureSave", "State", structure([](StructureSave& s) { s.State = static_cast<EStructureState>(5); })},
        {"StationSave", "Stage",
         station([](StationSave& s) { s.Stage = static_cast<Ecs::Structures::EStructureStage>(2); })},
        {"StationSave", "Timestamp", station([nan](StationSave& s) { s.Timestamp = nan; })},
        {"StationSave", "QueueRuns", station([](StationSave& s) {
             // Timestamps and run counts belong together by index, so both lists get one entry and
             // the negative run count is the only thing wrong.
             s.QueueTimestamps = std::make_shared<std::vector<double>>(1, 3.0);
             s.QueueRuns = std::make_shared<std::vector<std::int32_t>>(1, -3);
         })},
        {"StationSave", "Booster.BoostedDuration", station([nan](StationSave& s) {
             s.Booster = BoosterSave{Zelk::Storekeeper::ItemId("Coal"), nan};
         })},
        {"LootSave", "Position.y",
         [infinity] {
             LootSave save;
             save.Position.y = infinity;
             (void)Read<LootSave>(Write(save));
         }},
        {"LootSave", "Quantity",
         [] {
             LootSave save;
             save.Quantity = -7;
             (void)Read<LootSave>(Write(save));
         }},
        {"BuildingSave", "Angle",
         [infinity] {
             BuildingSave save;
             save.Angle = -infinity;
             (void)Read<BuildingSave>(Write(save));
         }},
        {"LootboxSave", "Grade",
         [] {
             LootboxSave save;
             save.Grade = static_cast<Zelk::Storekeeper::EGrade>(10);
             (void)Read<LootboxSave>(Write(save));
         }},
        {"GameSettingsSave", "Graphic",
         [] {
             GameSettingsSave save;
             save.Graphic = static_cast<Ecs::Shared::EGraphicSetting>(3);
             (void)Read<GameSettingsSave>(Write(save));
         }},
        {"GameSettingsSave", "Reward",
         [] {
             GameSettingsSave save;
             save.Reward = static_cast<Ecs::Shared::EQuestionnaireRewardState>(3);
             (void)Read<GameSettingsSave>(Write(save));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.field);
        // A read that returns normally reaches ADD_FAILURE. An exception of another type is not
        // caught here and fails the test as well, so the kind of error is part of the contract.
        try {
            c.read();
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            // The message must begin with the record name and a colon, while the field name may
            // stand anywhere after it, so the wording in between is free to change.
            EXPECT_TRUE(message.starts_with(std::string(c.record) + ": ")) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST(StructureSave, BytesAndSnapshot) {
    StructureContext structures;
    StructureEntity& door = *structures.CreateEntity();
    door.AddSignal(1.0);
    // 68 is 64 + 4, a combination of two bits, so the field must carry combined flags and not just
    // single enum values.
    door.AddOperate(static_cast<EStructureOperate>(68));
    door.isLocked(true);
    door.isHidden(true);
    door.AddStructureState(EStructureState::Used);
    const StructureSave save(door);
    const Bytes bytes = Write(save);
    // The fourteen bytes are the double 1.0 with its low byte first (ending in F0 3F), Operate 68
    // as 44 00, the locked, blocked and hidden flags as 01 00 01, and state 4. Locked and hidden
    // are set while blocked between them is not, so two swapped neighbours would show.
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x44, 0x00, 0x01, 0x00, 0x01, 0x04}));
    const auto read = Read<StructureSave>(bytes);
    EXPECT_EQ(read.Signal, 1.0);
    EXPECT_EQ(read.Operate, static_cast<EStructureOperate>(68));
    EXPECT_TRUE(read.IsLocked);
    EXPECT_FALSE(read.IsBlocked);
    EXPECT_TRUE(read.IsHidden);
    EXPECT_EQ(read.State, EStructureState::Used);
    ExpectTruncationRefused<StructureSave>(bytes);

    // A bare entity snapshots as zeros and None.
    const StructureSave bare(*structures.CreateEntity());
    EXPECT_EQ(Write(bare), Zeros(14));
}

// The incident mark alone is never restored; a pick-up in progress comes back idle, a finished one used.
TEST(StructureSave, RestoreRules) {
    struct Case {
        int storedOperate;
        EStructureState storedState;
        int expectedOperate;
        EStructureState expectedState;
    };
    const int current = static_cast<int>(EStructureOperate::Closed);
    // A stored 0 leaves the entity's own Operate in place, just as 64 alone does. Once another bit
    // is present the whole value is taken, 64 included: 68 comes back as 68 and not as 4. A stored
    // state of None ends as Idle.
    for (const Case& c : std::vector<Case>{
             {64, EStructureState::None, current, EStructureState::Idle},
             {0, EStructureState::Idle, current, EStructureState::Idle},
             {68, EStructureState::PickUp, 68, EStructureState::Idle},
             {16, EStructureState::PickUpEnd, 16, EStructureState::Used},
             {4, EStructureState::Used, 4, EStructureState::Used},
         }) {
        StructureContext structures;
        StructureEntity& entity = *structures.CreateEntity();
        // The entity starts with values of its own, Closed, Idle and blocked. That makes a kept
        // Operate visible, and it shows that a false flag in the save clears a true one on the
        // entity.
        entity.AddOperate(EStructureOperate::Closed);
        entity.AddStructureState(EStructureState::Idle);
        entity.isBlocked(true);
        StructureSave save;
        save.Signal = 0.75;
        save.Operate = static_cast<EStructureOperate>(c.storedOperate);
        save.State = c.storedState;
        save.IsLocked = true;
        save.Restore(entity);
        EXPECT_EQ(static_cast<int>(entity.operate().Type), c.expectedOperate) << c.storedOperate;
        EXPECT_EQ(entity.structureState().State, c.expectedState) << c.storedOperate;
        EXPECT_EQ(entity.signal().Value, 0.75);
        EXPECT_TRUE(entity.isLocked());
        EXPECT_FALSE(entity.isBlocked());
        EXPECT_FALSE(entity.isHidden());
    }
}

// These records have no version byte: a stash is a single flag, a cage is a flag and a text, and a
// spawn point is one four-byte number.
TEST(SmallStructureSaves, BytesSnapshotsAndRestore) {
    StructureContext structures;
    StructureEntity& stash = *structures.CreateEntity();
    stash.isStashUnlocked(true);
    EXPECT_EQ(Write(StashSave(stash)), (Bytes{0x01}));
    StructureEntity& otherStash = *structures.CreateEntity();
    Read<StashSave>(Bytes{0x01}).Restore(otherStash);
    EXPECT_TRUE(otherStash.isStashUnlocked());

    // A cage without a captured NPC stores the empty string and restores none.
    StructureEntity& emptyCage = *structures.CreateEntity();
    emptyCage.isVisible(true);
    const Bytes emptyCageBytes = Write(CageSave(emptyCage));
    // The first byte is the visible flag, and the four zeros after it are the length of an empty
    // id.
    EXPECT_EQ(emptyCageBytes, (Bytes{0x01, 0x00, 0x00, 0x00, 0x00}));
    // This cage is restored twice. The first pass must leave it visible and without an NPC, and
    // the second, from the full cage, must turn the flag off and add the Wolf, so the order of the
    // two restores matters.
    StructureEntity& restoredCage = *structures.CreateEntity();
    Read<CageSave>(emptyCageBytes).Restore(restoredCage);
    EXPECT_TRUE(restoredCage.isVisible());
    EXPECT_FALSE(restoredCage.hasCapturedNpc());

    StructureEntity& fullCage = *structures.CreateEntity();
    fullCage.AddCapturedNpc(Ecs::Npc::NpcId("Wolf"));
    const Bytes fullCageBytes = Write(CageSave(fullCage));
    EXPECT_EQ(fullCageBytes, (Bytes{0x00, 0x04, 0x00, 0x00, 0x00, 'W', 'o', 'l', 'f'}));
    Read<CageSave>(fullCageBytes).Restore(restoredCage);
    EXPECT_FALSE(restoredCage.isVisible());
    EXPECT_EQ(restoredCage.capturedNpc().Id.Value(), "Wolf");
    ExpectTruncationRefused<CageSave>(fullCageBytes);

    StructureEntity& spawner = *structures.CreateEntity();
    // 258 is 0x0102, so the low byte 02 has to come before 01 in the record; a number with a
    // single used byte would say less about the order.
    spawner.AddSpawnLoopIndex(258);
    const Bytes spawnerBytes = Write(SpawnPointSave(spawner));
    EXPECT_EQ(spawnerBytes, (Bytes{0x02, 0x01, 0x00, 0x00}));
    StructureEntity& otherSpawner = *structures.CreateEntity();
    Read<SpawnPointSave>(spawnerBytes).Restore(otherSpawner);
    EXPECT_EQ(otherSpawner.spawnLoopIndex().Value, 258);
}

TEST(LootSave, BytesIgnoreTheVersionOnRead) {
    StructureContext structures;
    StructureEntity& pile = *structures.CreateEntity();
    pile.AddPosition(Platform::Vector3(1.0f, 0.0f, -2.0f));
    // The pile holds two items but the record has room for one: the first, Ax with 3, is saved and
    // B does not appear in the bytes.
    pile.AddStoredItems(std::make_shared<std::vector<Blueprints::Ingredient>>(std::vector<Blueprints::Ingredient>{
        {Zelk::Storekeeper::ItemId("Ax"), 3}, {Zelk::Storekeeper::ItemId("B"), 9}}));
    const Bytes bytes = Write(LootSave(pile));
    // Version 1, then the position as three floats (1.0 ends in 80 3F, -2.0 ends in 00 C0), the id
    // and the quantity in two bytes. The id has a one-byte length here, unlike the four-byte
    // length in a cage record.
    const Bytes expected{0x01, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0xC0, 0x02, 'A',  'x',  0x03, 0x00};
    EXPECT_EQ(bytes, expected);
    Bytes otherVersion = bytes;
    // Byte 0 is the version. Any value there must lead to the same layout, so 7 gives back the
    // same item and position.
    otherVersion[0] = 0x07;
    const auto read = Read<LootSave>(otherVersion);
    EXPECT_EQ(read.ItemId, "Ax");
    EXPECT_EQ(read.Quantity, 3);
    EXPECT_EQ(read.Position.z, -2.0f);
    ExpectTruncationRefused<LootSave>(bytes);

    // A pile without stored items has nothing the ground-loot loader could re-create.
    StructureEntity& empty = *structures.CreateEntity();
    // The constructor refuses both forms of an empty pile: no stored items component at all, and a
    // component whose list has no entries.
    EXPECT_THROW(LootSave{empty}, Platform::Exception);
    empty.AddStoredItems(std::make_shared<std::vector<Blueprints::Ingredient>>());
    EXPECT_THROW(LootSave{empty}, Platform::Exception);
}

// Builds a text as the records store it, a four-byte length with the low byte first and then the
// characters. Only the lowest length byte is filled, so the text must stay under 256 bytes.
Bytes String(const std::string& text) {
    Bytes bytes{static_cast<std::uint8_t>(text.size()), 0, 0, 0};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// A built station with no queue, booster or lists: each absent list is a single 00, the missing
// slot timestamps write both counts as 00 00.
Bytes PlainStationBytes() {
    // The rows follow the field order of StationSave. After the id come version 2, built and
    // notification; then booster, queue and stored items; capacities 3 and 2; locked and unlocked
    // slots; the two slot counts; ads and level 2; the upgrade flag; the timestamp; and last
    // stage, alias and offer count. With the seven bytes of the id that makes 33 bytes, and the
    // old-layout test cuts this record at fixed offsets.
    return Concat({String("Saw"),
                   {0x02, 0x01, 0x00},
                   {0x00},
                   {0x00},
                   {0x00},
                   {0x03, 0x02},
                   {0x00},
                   {0x01},
                   {0x00, 0x00},
                   {0x00, 0x02},
                   {0x00},
                   Zeros(8),
                   {0x00},
                   {0x00},
                   {0x00}});
}

TEST(StationSave, PlainStationBytes) {
    StructureContext structures;
    StructureEntity& station = *structures.CreateEntity();
    station.AddStation(Stations::StationId("Saw"));
    station.isBuilt(true);
    station.AddBlueprintQueueCapacity(3, 2);
    station.AddStationLevel(2);
    // An empty list is added here while the queue stays absent. Both write the same single 00, so
    // the record cannot tell them apart.
    station.AddLockedSlots(std::make_shared<std::vector<Stations::StationProduct>>());
    station.AddUnlockedSlots(1);
    const StationSave save(station);
    EXPECT_FALSE(save.Booster);
    EXPECT_FALSE(save.Queue);
    const Bytes bytes = Write(save);
    EXPECT_EQ(bytes, PlainStationBytes());

    const auto read = Read<StationSave>(bytes);
    EXPECT_EQ(read.StationId.Value(), "Saw");
    EXPECT_TRUE(read.IsBuilt);
    // The queue was null when saved but comes back as an empty list, because a count of 0 is all
    // the record keeps.
    ASSERT_TRUE(read.Queue);
    EXPECT_TRUE(read.Queue->empty());
    EXPECT_EQ(read.MaxCapacity, 3);
    EXPECT_EQ(read.Capacity, 2);
    EXPECT_EQ(read.UnlockedSlots, 1);
    EXPECT_EQ(read.StationLevel, 2);
    ExpectTruncationRefused<StationSave>(bytes);
}

TEST(StationSave, AStoredQuantityBeyondItsFormIsSavedAtItsEndNotWrapped) {
    StationSave save;
    save.StationId = Stations::StationId("Forge");
    // The quantity is stored in two bytes without a sign. Wrapping would turn 70000 into 4464 and
    // -2 into 65534, so a huge pile would shrink and a negative one would grow; the nearest end of
    // the range, 65535 or 0, is kept instead.
    save.StoredItems = std::make_shared<std::vector<Blueprints::Ingredient>>(std::vector<Blueprints::Ingredient>{
        {Zelk::Storekeeper::ItemId("Ore"), 70000}, {Zelk::Storekeeper::ItemId("Coal"), -2}});
    Platform::LogCapture log;
    const auto read = Read<StationSave>(Write(save));
    EXPECT_EQ((*read.StoredItems)[0].Quantity, 65535);
    EXPECT_EQ((*read.StoredItems)[1].Quantity, 0);
    // One line is logged per changed quantity, in list order, and it names the item, so the first
    // is about Ore.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("\"Ore\""), std::string::npos) << log.Lines()[0].text;
}

TEST(StationSave, FullStationRoundTripsAndSharesTheEntityLists) {
    StructureContext structures;
    StructureEntity& station = *structures.CreateEntity();
    station.AddStation(Stations::StationId("Forge"));
    station.AddBooster(Zelk::Storekeeper::ItemId("Coal"), 30.5);
    auto queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>(
        std::vector<Stations::BlueprintQueueElement>{{Blueprints::BlueprintId("Axe"), 100.0, 5.0, true}});
    station.AddBlueprintQueue(queue);
    // 600 does not fit in one byte, so its return below shows that the quantity uses more than
    // that.
    auto items = std::make_shared<std::vector<Blueprints::Ingredient>>(
        std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Ore"), 600}});
    station.AddStoredItems(items);
    station.AddLockedSlots(std::make_shared<std::vector<Stations::StationProduct>>());
    station.AddTemporaryUnlockedSlots(std::make_shared<std::vector<double>>(std::vector<double>{7.5}),
                                      std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{2}));
    station.AddTimestamp(1234.0);
    station.AddStage(Ecs::Structures::EStructureStage::Vip);
    station.AddAlias("Gold");
    station.AddOfferShow(4);
    station.isUpgradeCraft(true);
    station.isPushNotification(true);
    const StationSave save(station);
    // Comparing the pointers proves that the save refers to the entity's own lists. It is
    // therefore no frozen copy: a change made to a list between the snapshot and Write ends up in
    // the record too.
    EXPECT_EQ(save.Queue.get(), queue.get());
    EXPECT_EQ(save.StoredItems.get(), items.get());

    // Reading builds new lists from the bytes, so from here on the contents are compared and not
    // the pointers.
    const auto read = Read<StationSave>(Write(save));
    ASSERT_TRUE(read.Booster);
    EXPECT_EQ(read.Booster->Id.Value(), "Coal");
    EXPECT_EQ(read.Booster->BoostedDuration, 30.5);
    ASSERT_EQ(read.Queue->size(), 1u);
    EXPECT_EQ((*read.Queue)[0].Blueprint.Value(), "Axe");
    EXPECT_TRUE((*read.Queue)[0].IsComplete);
    EXPECT_EQ((*read.StoredItems)[0].Quantity, 600);
    EXPECT_EQ(*read.QueueTimestamps, std::vector<double>{7.5});
    EXPECT_EQ(*read.QueueRuns, std::vector<std::int32_t>{2});
    EXPECT_EQ(read.Timestamp, 1234.0);
    EXPECT_EQ(read.Stage, Ecs::Structures::EStructureStage::Vip);
    EXPECT_EQ(read.Alias, "Gold");
    EXPECT_EQ(read.OfferShowCount, 4);
    EXPECT_TRUE(read.IsUpgradeCraft);
    EXPECT_TRUE(read.IsNeedUiNotification);
    ExpectTruncationRefused<StationSave>(Write(save));
}

// Records from before the version byte: the byte after the id is IsBuilt, and the stage, alias and
// offer count are absent.
TEST(StationSave, OldLayoutReadsWithoutTheLastRows) {
    Bytes current = PlainStationBytes();
    // The id Saw takes bytes 0 to 6, byte 7 is the version and byte 8 is IsBuilt. The old form
    // puts the flag directly at 7, goes on from byte 9 and stops before the last three bytes,
    // which hold stage, alias and offer count. The result is 29 bytes instead of 33.
    Bytes old(current.begin(), current.begin() + 7);
    old.push_back(0x01);
    old.insert(old.end(), current.begin() + 9, current.end() - 3);
    const auto read = Read<StationSave>(old);
    EXPECT_TRUE(read.IsBuilt);
    EXPECT_EQ(read.MaxCapacity, 3);
    EXPECT_EQ(read.StationLevel, 2);
    EXPECT_EQ(read.Stage, Ecs::Structures::EStructureStage::Default);
    EXPECT_TRUE(read.Alias.empty());
    EXPECT_EQ(read.OfferShowCount, 0);

    // Byte 7 is 2 in the current layout and 0 or 1 in the old one. An unbuilt station, with 0
    // there, must be recognised as old as well.
    old[7] = 0x00;
    EXPECT_FALSE(Read<StationSave>(old).IsBuilt);
}

// Byte-wide counts and values keep what one byte holds, with an error naming the field.
TEST(StationSave, OverLongListsAndValuesAreCutWithAnError) {
    StationSave save;
    save.StationId = Stations::StationId("Saw");
    // 256 is one more than a count byte can express. Written as it is, the count would be 0 and
    // the elements behind it would be read as the fields that follow.
    save.Queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>(256);
    save.StationLevel = 300;
    Platform::LogCapture capture;
    const auto read = Read<StationSave>(Write(save));
    EXPECT_EQ(read.Queue->size(), 255u);
    // The level keeps its low byte, 300 - 256 = 44. Unlike stored quantities, it is not held at
    // the end of its range.
    EXPECT_EQ(read.StationLevel, 300 & 0xFF);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
}

TEST(StationSave, RestoreInOrder) {
    StructureContext structures;
    StructureEntity& station = *structures.CreateEntity();
    // The entity gets its own capacities, Closed, a booster and an item list, so the checks below
    // can tell what a restore replaces from what it leaves alone.
    station.AddBlueprintQueueCapacity(5, 4);
    station.AddOperate(EStructureOperate::Closed);
    station.AddBooster(Zelk::Storekeeper::ItemId("Old"), 1.0);
    auto ownItems = std::make_shared<std::vector<Blueprints::Ingredient>>();
    station.AddStoredItems(ownItems);

    StationSave save;
    save.IsBuilt = false;
    // The duration of 0 marks the booster as spent. If the restore ignored that, New would replace
    // Old.
    save.Booster = BoosterSave{Zelk::Storekeeper::ItemId("New"), 0.0};
    save.MaxCapacity = 0;
    save.Capacity = 2;
    save.StationLevel = 3;
    save.Timestamp = 50.0;
    save.Restore(station);
    // A spent booster is not restored; capacities below 1 keep the station's own.
    EXPECT_EQ(station.booster().Id.Value(), "Old");
    EXPECT_EQ(station.blueprintQueueCapacity().Max, 5);
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 2);
    // The save has neither a queue nor temporary slots, yet the entity must end up with real
    // lists, so code that runs after a restore can use them without a null check.
    ASSERT_TRUE(station.blueprintQueue().Queue);
    EXPECT_TRUE(station.blueprintQueue().Queue->empty());
    ASSERT_TRUE(station.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots);
    // An unbuilt station gains the Broken bit on top of Closed; the other bits must survive. The
    // combination is built from integers because it has no enum name here.
    EXPECT_EQ(static_cast<int>(station.operate().Type),
              static_cast<int>(EStructureOperate::Closed) | static_cast<int>(EStructureOperate::Broken));
    // An absent item list in the save means no change: the entity keeps the very list object it
    // had.
    EXPECT_EQ(station.storedItems().Items.get(), ownItems.get());
    EXPECT_EQ(station.stationLevel().Value, 3);
    EXPECT_EQ(station.timestamp().Value, 50.0);
    EXPECT_TRUE(station.isClock());

    // Built and not broken clears the bit; an entity without Operate gets one.
    save.IsBuilt = true;
    // The same entity is restored a second time and still carries the Broken bit from the first
    // pass, so plain Closed proves that the bit is removed and not merely left unset.
    save.Restore(station);
    EXPECT_EQ(station.operate().Type, EStructureOperate::Closed);
    StructureEntity& bare = *structures.CreateEntity();
    save.Restore(bare);
    EXPECT_EQ(bare.operate().Type, EStructureOperate::None);
    // The entity's own broken flag counts too: with IsBuilt still true in the save, the bit is set
    // because of the flag.
    bare.isBroken(true);
    save.Restore(bare);
    EXPECT_EQ(bare.operate().Type, EStructureOperate::Broken);
}

using Json = nlohmann::ordered_json;

TEST(StructureSavesJson, KeysInFieldOrderAndReadBack) {
    StructureSave structure;
    structure.Signal = 0.5;
    structure.Operate = static_cast<EStructureOperate>(68);
    structure.IsBlocked = true;
    structure.State = EStructureState::PickUpEnd;
    // Enums are stored as numbers, Operate as 68 and the state PickUpEnd as 3, so renumbering an
    // enum would change the meaning of existing records.
    EXPECT_EQ(Json(structure).dump(),
              R"({"Signal":0.5,"Operate":68,"IsLocked":false,"IsBlocked":true,"IsHidden":false,"State":3})");
    const auto structureRead = Json(structure).get<StructureSave>();
    // Comparing the binary forms covers the stored fields in one step, without listing them or
    // needing an equality operator on the save.
    EXPECT_EQ(Write(structureRead), Write(structure));

    StationSave station;
    station.StationId = Stations::StationId("Forge");
    station.Booster = BoosterSave{Zelk::Storekeeper::ItemId("Coal"), 2.5};
    station.Queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>(
        std::vector<Stations::BlueprintQueueElement>{{Blueprints::BlueprintId("Axe"), 1.0, 0.5, false}});
    station.StoredItems = std::make_shared<std::vector<Blueprints::Ingredient>>(
        std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Ore"), 4}});
    station.QueueTimestamps = std::make_shared<std::vector<double>>(std::vector<double>{3.0});
    station.QueueRuns = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1});
    station.Stage = Ecs::Structures::EStructureStage::Vip;
    station.Alias = "Mine";
    const Json stationJson = station;
    std::vector<std::string> keys;
    for (const auto& item : stationJson.items()) keys.push_back(item.key());
    // The keys come in the same order as the fields of the binary record, but the version byte has
    // no key.
    EXPECT_EQ(keys, (std::vector<std::string>{"StationId", "IsBuilt", "IsNeedUiNotification", "Booster", "Queue",
                                              "StoredItems", "MaxCapacity", "Capacity", "LockedSlots", "UnlockedSlots",
                                              "QueueTimestamps", "QueueRuns", "CountAds", "StationLevel",
                                              "IsUpgradeCraft", "Timestamp", "Stage", "Alias", "OfferShowCount"}));
    // An id is written as an object with a _value key and not as a bare text; the reader refuses
    // the bare form.
    EXPECT_EQ(stationJson["StationId"].dump(), R"({"_value":"Forge"})");
    EXPECT_EQ(stationJson["Booster"].dump(), R"({"Id":{"_value":"Coal"},"BoostedDuration":2.5})");
    EXPECT_EQ(stationJson["Stage"], 1);
    EXPECT_EQ(Write(stationJson.get<StationSave>()), Write(station));

    // For a removed building the record keeps its id together with the structure and station
    // saves. Default positions form a separate list, linked by the same id.
    BuildingStructuresSave removed;
    removed.List.push_back({Ecs::Building::BuildingId("Forge.1"), structure, station});
    removed.DefaultPositions.push_back(
        {Ecs::Building::BuildingId("Forge.1"), Platform::Vector3(1.0f, 0.1f, 2.0f), 90.0f});
    const Json removedJson = removed;
    // The float 0.1f has to appear as 0.1. Simply widened to a double it would print as
    // 0.10000000149011612, so the writer must use the short decimal form, and the last check shows
    // that it reads back to the same float.
    EXPECT_EQ(removedJson["DefaultPositions"].dump(),
              R"([{"Id":{"_value":"Forge.1"},"Position":{"x":1.0,"y":0.1,"z":2.0},"Angle":90.0}])");
    const auto removedRead = removedJson.get<BuildingStructuresSave>();
    ASSERT_EQ(removedRead.List.size(), 1u);
    EXPECT_EQ(removedRead.List[0].Id.Value(), "Forge.1");
    EXPECT_EQ(Write(removedRead.List[0].Station), Write(station));
    EXPECT_EQ(removedRead.DefaultPositions[0].Position.y, 0.1f);
}

TEST(StructureSavesJson, WrongKindsAreRefused) {
    // A text where a number belongs, a fraction for a flag value and an array in place of the
    // record. The library's own type errors must not get out: callers see DataException.
    for (const char* text : {R"({"Signal":"high"})", R"({"Operate":1.5})", R"([])"})
        EXPECT_THROW(Json::parse(text).get<StructureSave>(), Platform::DataException) << text;
    // In turn: a bare id, an object instead of a list, a number instead of a booster, and a
    // quantity that no 32-bit integer can hold.
    for (const char* text : {R"({"StationId":"Forge"})", R"({"Queue":{}})", R"({"Booster":3})",
                             R"({"StoredItems":[{"Quantity":9999999999}]})"})
        EXPECT_THROW(Json::parse(text).get<StationSave>(), Platform::DataException) << text;
    EXPECT_THROW(Json::parse(R"({"List":[{"Id":7}]})").get<BuildingStructuresSave>(), Platform::DataException);
    // Missing keys keep the defaults.
    EXPECT_EQ(Json::parse("{}").get<StationSave>().StationLevel, 0);
}

// The JSON forms (a removed building's structure and station) refuse what the binary records
// refuse, with the field named.
TEST(StructureSavesJson, ValuesOutOfTheirDomainAreRefused) {
    // The reader is a generic parameter because each record type needs its own get call. The text
    // is parsed inside the try, and the error must contain the field name, though the position is
    // left open.
    const auto refused = [](const auto& read, const char* text, const char* field) {
        try {
            read(Json::parse(text));
            ADD_FAILURE() << text;
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << text << ": " << error.what();
        }
    };
    const auto structure = [](const Json& json) { (void)json.get<StructureSave>(); };
    const auto station = [](const Json& json) { (void)json.get<StationSave>(); };
    refused(structure, R"({"State":5})", "State");
    refused(structure, R"({"Operate":-1})", "Operate");
    refused(station, R"({"Stage":2})", "Stage");
    // The first entry is valid and the second is not, so checking just the head of the list would
    // let this through.
    refused(station, R"({"QueueRuns":[1,-1]})", "QueueRuns");
    // The bad state lies two levels down, in a structure inside a list entry, and the message
    // still has to name the innermost field.
    refused([](const Json& json) { (void)json.get<BuildingStructuresSave>(); },
            R"({"List":[{"Id":{"_value":"Forge.1"},"Structure":{"State":9}}]})", "State");
}

// The map record: its eight keys in field order, a timestamp past 32 bits, the incident as an id
// object, and values of the wrong kind refused.
TEST(LocationMapSaveJson, KeysInFieldOrderAndReadBack) {
    LocationMapSave map;
    map.Id = "Location.Shore";
    map.IsAvailable = true;
    map.LootCollectedPercentage = 0.1f;
    map.LootTotal = 12;
    // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so a narrower field
    // anywhere on the way would change it.
    map.TargetTimestamp = 5'000'000'000;
    map.TimerTarget = Ecs::Maps::ELocationTimerTarget::Reset;
    map.IncidentId = Ecs::Incidents::IncidentId("Incident.Nest");
    map.IsRecalculatedLootTotal = true;
    const Json json = map;
    // The whole text is compared, so key order, number formats and nesting are fixed together.
    // Reset is stored as 3 and the percentage keeps its short form 0.1.
    EXPECT_EQ(json.dump(), R"({"Id":"Location.Shore","IsAvailable":true,"LootCollectedPercentage":0.1,"LootTotal":12,)"
                           R"("TargetTimestamp":5000000000,"TimerTarget":3,"IncidentId":{"_value":"Incident.Nest"},)"
                           R"("IsRecalculatedLootTotal":true})");
    const auto read = json.get<LocationMapSave>();
    EXPECT_EQ(read.Id, map.Id);
    EXPECT_TRUE(read.IsAvailable);
    EXPECT_EQ(read.LootCollectedPercentage, 0.1f);
    EXPECT_EQ(read.LootTotal, 12);
    EXPECT_EQ(read.TargetTimestamp, 5'000'000'000);
    EXPECT_EQ(read.TimerTarget, Ecs::Maps::ELocationTimerTarget::Reset);
    EXPECT_EQ(read.IncidentId.Value(), "Incident.Nest");
    EXPECT_TRUE(read.IsRecalculatedLootTotal);
    // The conversion appends .Map to the location id.
    EXPECT_EQ(LocationMapSave::ConvertToMapLocation("Location.Shore"), "Location.Shore.Map");

    // No loose conversions are accepted: 1 is not a flag, and 1.5 is not a timestamp. 3000000000
    // is refused because LootTotal ends at 2147483647, although the same number would fit the
    // timestamp.
    for (const char* text : {R"({"IsAvailable":1})", R"({"LootTotal":3000000000})", R"({"TargetTimestamp":1.5})",
                             R"({"IncidentId":"Incident.Nest"})", R"({"Id":7})", R"([])"})
        EXPECT_THROW(Json::parse(text).get<LocationMapSave>(), Platform::DataException) << text;
    // An empty object is a valid record. Missing keys leave the defaults, and the incident id is
    // then the empty text.
    const auto empty = Json::parse("{}").get<LocationMapSave>();
    EXPECT_FALSE(empty.IsAvailable);
    EXPECT_EQ(empty.IncidentId.Value(), "");
}

} // namespace

} // namespace StructureSavesTest
