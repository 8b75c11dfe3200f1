/*
 * Checks the byte form of the feature save records and of the smaller records beside them. Write
 * turns a record into bytes and Read turns bytes back into a fresh record, so a test either
 * compares a record with its round trip, compares its bytes with a hand-written array, or feeds
 * damaged bytes and expects a DataException. The small builder functions return a new sample on
 * each call, which lets a test use one copy as input and another as the expected value. Map
 * comparisons go through SameMap, which also checks order.
 */
#include "persistence/saves/records/FeatureSaves.h"
#include "ecs/Structure/StructureContext.h"
#include "persistence/saves/records/FeatureSubSaves.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FeatureSavesTest {

namespace {

using namespace Saves;
using Bytes = std::vector<std::uint8_t>;
using Ecs::Building::EBuildingType;
using Ecs::Shared::EOpenedState;

// Takes whatever has a Serialize method, so a single PlayTimeReward can be written as well as a
// whole record.
template <typename T>
Bytes Write(const T& record) {
    QuorvelLib::Utils::NetDataWriter writer;
    record.Serialize(writer);
    return writer.CopyData();
}

// Fills a default-built T, so a field that Deserialize skips keeps its default. The end-of-data
// check catches a reader that stops early and leaves bytes behind. When Deserialize throws, the
// exception leaves before that check, which is what the refusal tests rely on.
template <typename T>
T Read(const Bytes& bytes) {
    QuorvelLib::Utils::NetDataReader reader(bytes);
    T record;
    record.Deserialize(reader);
    EXPECT_TRUE(reader.EndOfData());
    return record;
}

// The ids go in out of alphabetical order and with different states, so swapped states or
// re-sorted entries can show up in the comparison.
OpenedBlueprintsSave Blueprints() {
    OpenedBlueprintsSave save;
    save.Dictionary.Insert(::Blueprints::BlueprintId("Forge"), EOpenedState::Viewed);
    save.Dictionary.Insert(::Blueprints::BlueprintId("Axe"), EOpenedState::Opened);
    return save;
}

// OpenedBuildingsBytes spells out this sample byte by byte, so a change here needs the same change
// there.
OpenedBuildingsSave Buildings() {
    OpenedBuildingsSave save;
    save.Dictionary.Insert(Ecs::Building::BuildingId("Wall"), EOpenedState::Opened);
    save.Updated.Insert(EBuildingType::Station, true);
    save.Updated.Insert(EBuildingType::Defence, false);
    return save;
}

OpenedFiltersSave Filters() {
    OpenedFiltersSave save;
    save.HashSet.Add(EBuildingType::Furniture);
    save.HashSet.Add(EBuildingType::Structure);
    return save;
}

// The two rewards differ in Status alone. PlayTimeRewardBytes depends on that, as it builds the
// second reward by changing one byte of the first.
PlayTimeRewardsSave Rewards() {
    PlayTimeRewardsSave save;
    save.ListId = "Daily";
    Ui::PlayTimeReward::PlayTimeReward reward;
    reward.Entry = {90.5f, Zelk::Storekeeper::ItemId("Wood"), 12};
    reward.Status = Ui::PlayTimeReward::EPlayTimeRewardStatus::Received;
    save.Rewards = {reward, reward};
    save.Rewards[1].Status = Ui::PlayTimeReward::EPlayTimeRewardStatus::CanBeReceived;
    return save;
}

TutorialProgressSave Tutorial() {
    TutorialProgressSave save;
    save.Complete = true;
    save.List = {{Plan::LocationId("Shore"), true}, {Plan::LocationId("Cave"), false}};
    return save;
}

// The timestamp is far above the 32-bit limit of about 4.29 billion, so a reader or writer that
// narrowed it would not give it back.
RaidSave Raid() {
    RaidSave save;
    save.Timestamp = 1'700'000'000'123;
    save.CurrentRaid = 2;
    save.Raids.Insert("Camp", true);
    save.Raids.Insert("Mine", false);
    return save;
}

// The entries are equal except for Cell, so reading the first one twice or swapping them fails the
// comparison.
MotorcycleSave Motorcycle() {
    MotorcycleSave save;
    ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId("Fuel");
    entry.Quantity = 3;
    entry.Cell = 1;
    save.Items = {entry, entry};
    save.Items[1].Cell = 2;
    return save;
}

// Walks both maps in step, so equal entries in another order count as different. The counts are
// compared first, and && skips the walk when they differ, which keeps the second iterator from
// running past the end of b.
template <typename T>
bool SameMap(const T& a, const T& b) {
    return a.Count() == b.Count() && [&] {
        auto it = b.Entries().begin();
        for (const auto& entry : a.Entries()) {
            if (!(entry.first == (*it).first) || entry.second != (*it).second) return false;
            ++it;
        }
        return true;
    }();
}

// Nothing is sorted before comparing, so these checks also hold the stored order of each map and
// of the set.
TEST(FeatureSaves, OpenedRecordsRoundTripInOrder) {
    const auto blueprints = Read<OpenedBlueprintsSave>(Write(Blueprints()));
    EXPECT_TRUE(SameMap(blueprints.Dictionary, Blueprints().Dictionary));
    const auto buildings = Read<OpenedBuildingsSave>(Write(Buildings()));
    EXPECT_TRUE(SameMap(buildings.Dictionary, Buildings().Dictionary));
    EXPECT_TRUE(SameMap(buildings.Updated, Buildings().Updated));
    const auto filters = Read<OpenedFiltersSave>(Write(Filters()));
    std::vector<EBuildingType> types;
    for (const EBuildingType type : filters.HashSet) types.push_back(type);
    EXPECT_EQ(types, (std::vector<EBuildingType>{EBuildingType::Furniture, EBuildingType::Structure}));
}

TEST(FeatureSaves, OpenedBuildingsBytes) {
    // Version 1, then one building: a four-byte length of 4, low byte first, the letters of Wall
    // and state 0. Then two types: 2 with flag 1 for Station and 3 with flag 0 for Defence. The
    // two maps each carry their own one-byte count.
    EXPECT_EQ(Write(Buildings()),
              (Bytes{0x01, 0x01, 0x04, 0x00, 0x00, 0x00, 'W', 'a', 'l', 'l', 0x00, 0x02, 0x02, 0x01, 0x03, 0x00}));
}

TEST(FeatureSaves, OtherRecordsRoundTrip) {
    PlayTimeSave time;
    time.SaveTime = 3600.25f;
    // This record has no version byte. Its four bytes are the float 0x45610400, low byte first,
    // which is exactly 3600.25, so plain equality is enough here.
    EXPECT_EQ(Write(time), (Bytes{0x00, 0x04, 0x61, 0x45}));
    EXPECT_EQ(Read<PlayTimeSave>(Write(time)).SaveTime, 3600.25f);

    const auto rewards = Read<PlayTimeRewardsSave>(Write(Rewards()));
    EXPECT_EQ(rewards.Version, 1);
    EXPECT_EQ(rewards.ListId, "Daily");
    EXPECT_EQ(rewards.Rewards, Rewards().Rewards);

    const auto tutorial = Read<TutorialProgressSave>(Write(Tutorial()));
    EXPECT_TRUE(tutorial.Complete);
    EXPECT_EQ(tutorial.List, Tutorial().List);

    const auto raid = Read<RaidSave>(Write(Raid()));
    EXPECT_EQ(raid.Version, 1);
    EXPECT_EQ(raid.Timestamp, Raid().Timestamp);
    EXPECT_EQ(raid.CurrentRaid, 2);
    EXPECT_TRUE(SameMap(raid.Raids, Raid().Raids));

    const auto motorcycle = Read<MotorcycleSave>(Write(Motorcycle()));
    EXPECT_EQ(motorcycle.Version, 1);
    EXPECT_EQ(motorcycle.Items, Motorcycle().Items);
    // A freshly built record could hold Version 1 by default, so the round trip alone does not
    // show that the version is stored. The first byte does.
    EXPECT_EQ(Write(Motorcycle())[0], 0x01);
}

// Three hundred levels need the 16-bit count; a level keeps its low byte.
TEST(FeatureSaves, BlueprintLevelsUseASixteenBitCount) {
    BlueprintLevelSave save;
    // The ids B0 to B299 are distinct, so no insert meets an existing key. The levels run from 0
    // to 255 and start again, with B299 getting 299 - 256 = 43, so each fits one byte and comes
    // back unchanged.
    for (std::int32_t i = 0; i < 300; ++i)
        save.Opened.Insert(::Blueprints::BlueprintId(std::string("B").append(std::to_string(i))), i % 256);
    const Bytes bytes = Write(save);
    EXPECT_EQ(bytes[0], 0x00);
    // The count is stored low byte first: 300 is 0x012C, so the bytes are 0x2C and 0x01, and 44 +
    // 256 gives 300.
    EXPECT_EQ(bytes[1] | (bytes[2] << 8), 300);
    const auto read = Read<BlueprintLevelSave>(bytes);
    EXPECT_EQ(read.Version, 0);
    EXPECT_TRUE(SameMap(read.Opened, save.Opened));
}

// A checked record refuses any first byte but 1, naming itself.
TEST(FeatureSaves, CheckedVersionOtherThanOneIsRefused) {
    // Wrapping each Read in a function of one type lets different record types share one loop. The
    // name is the text expected in the error message.
    const std::vector<std::pair<std::string, std::function<void(const Bytes&)>>> cases = {
        {"OpenedBlueprintsSave", [](const Bytes& b) { Read<OpenedBlueprintsSave>(b); }},
        {"OpenedBuildingsSave", [](const Bytes& b) { Read<OpenedBuildingsSave>(b); }},
        {"OpenedFiltersSave", [](const Bytes& b) { Read<OpenedFiltersSave>(b); }},
        {"TutorialProgressSave", [](const Bytes& b) { Read<TutorialProgressSave>(b); }},
    };
    // Version 2 followed by zeros. Three zeros are enough for an empty record of each type listed,
    // so a refusal must come from the version and not from running out of bytes.
    const Bytes bytes = {0x02, 0x00, 0x00, 0x00};
    for (const auto& [name, read] : cases) {
        try {
            read(bytes);
            // Reached only when the read returns normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << name;
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("version 2"), std::string::npos) << error.what();
        }
    }
}

// Every cut of every record is refused with a data error naming the record.
TEST(FeatureSaves, TruncatedRecordsAreRefused) {
    PlayTimeSave time;
    time.SaveTime = 1.0f;
    BlueprintLevelSave levels;
    // One entry is enough to make some cuts fall inside a key or a value, not just inside the
    // header.
    levels.Opened.Insert(::Blueprints::BlueprintId("Forge"), 3);
    const std::vector<std::tuple<std::string, Bytes, std::function<void(const Bytes&)>>> cases = {
        {"OpenedBlueprintsSave", Write(Blueprints()), [](const Bytes& b) { Read<OpenedBlueprintsSave>(b); }},
        {"OpenedBuildingsSave", Write(Buildings()), [](const Bytes& b) { Read<OpenedBuildingsSave>(b); }},
        {"OpenedFiltersSave", Write(Filters()), [](const Bytes& b) { Read<OpenedFiltersSave>(b); }},
        {"PlayTimeSave", Write(time), [](const Bytes& b) { Read<PlayTimeSave>(b); }},
        {"PlayTimeRewardsSave", Write(Rewards()), [](const Bytes& b) { Read<PlayTimeRewardsSave>(b); }},
        {"TutorialProgressSave", Write(Tutorial()), [](const Bytes& b) { Read<TutorialProgressSave>(b); }},
        {"BlueprintLevelSave", Write(levels), [](const Bytes& b) { Read<BlueprintLevelSave>(b); }},
        {"RaidSave", Write(Raid()), [](const Bytes& b) { Read<RaidSave>(b); }},
        {"MotorcycleSave", Write(Motorcycle()), [](const Bytes& b) { Read<MotorcycleSave>(b); }},
    };
    for (const auto& [name, whole, read] : cases) {
        // Tries each length from 0 up to one byte short of the whole. The 16-byte buildings sample
        // is cut at 0 to 15; the full length is left out because it is valid.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            try {
                read(cut);
                ADD_FAILURE() << name << " read " << length << " bytes";
            } catch (const Platform::DataException& error) {
                EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
            }
        }
    }
}

// Stored maps are add-only: a key twice is a damaged record.
TEST(FeatureSaves, DuplicateKeysAreRefused) {
    // Two entries, both with the one-letter key A, first with state 0 and then with state 1. The
    // second must not overwrite the first.
    const Bytes blueprints = {0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 'A', 0x00, 0x01, 0x00, 0x00, 0x00, 'A', 0x01};
    EXPECT_THROW(Read<OpenedBlueprintsSave>(blueprints), Platform::DataException);
    // No buildings, then two entries for type 2 with flags 1 and 0, so the repeat lies in the
    // second map of the record.
    const Bytes updated = {0x01, 0x00, 0x02, 0x02, 0x01, 0x02, 0x00};
    EXPECT_THROW(Read<OpenedBuildingsSave>(updated), Platform::DataException);
    // The rule holds for the set too: two members, both 4.
    const Bytes filters = {0x01, 0x02, 0x04, 0x04};
    EXPECT_THROW(Read<OpenedFiltersSave>(filters), Platform::DataException);
}

// 256 buildings do not fit the one-byte count: the first 255 are written, exactly as the count
// says, with one error naming the field, and the rest of the record follows intact.
TEST(FeatureSaves, OverlongOpenedBuildingsAreCut) {
    OpenedBuildingsSave save;
    // The ids are W0 to W255, so the one entry beyond the limit of 255 is W255, the last inserted.
    for (std::int32_t i = 0; i < 256; ++i)
        save.Dictionary.Insert(Ecs::Building::BuildingId(std::string("W").append(std::to_string(i))),
                               EOpenedState::Viewed);
    // Stored after the buildings, this entry is the probe: if the count and the entries written
    // disagreed, the reader would be out of step by the time it got here.
    save.Updated.Insert(EBuildingType::Raid, true);
    // Must exist before Write, which is where the error is logged.
    Platform::LogCapture capture;
    const Bytes bytes = Write(save);
    // Stops the test when no line was captured, as the next check indexes the first one.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("OpenedBuildings"), std::string::npos);
    const auto read = Read<OpenedBuildingsSave>(bytes);
    EXPECT_EQ(read.Dictionary.Count(), 255u);
    EXPECT_FALSE(read.Dictionary.Contains(Ecs::Building::BuildingId("W255")));
    ASSERT_NE(read.Updated.Find(EBuildingType::Raid), nullptr);
    EXPECT_THAT(read.Updated.Find(EBuildingType::Raid), ::testing::Pointee(true));
}

TEST(FeatureSaves, TutorialProgressBytes) {
    const Bytes expected = {0x01,                                            // checked version
                            0x01,                                            // Complete
                            0x02,                                            // two locations
                            0x05, 0x00, 0x00, 0x00, 'S', 'h', 'o', 'r', 'e', // Location
                            0x01,                                            // Complete
                            0x04, 0x00, 0x00, 0x00, 'C', 'a', 'v', 'e',      // Location
                            0x00};                                           // not complete
    EXPECT_EQ(Write(Tutorial()), expected);
    EXPECT_EQ(Read<TutorialProgressSave>(expected).List, Tutorial().List);
}

// A reward writes itself, and the rewards record is its version, its list id and its rewards.
TEST(FeatureSaves, PlayTimeRewardBytes) {
    using Ui::PlayTimeReward::EPlayTimeRewardStatus;
    using Ui::PlayTimeReward::PlayTimeReward;
    // A reward has no version of its own and takes 4 + 8 + 4 + 4 = 20 bytes here. The id is the
    // only part whose length varies.
    const Bytes wood = {0x00, 0x00, 0xB5, 0x42,                     // PlayTime 90.5
                        0x04, 0x00, 0x00, 0x00, 'W', 'o', 'o', 'd', // ItemId
                        0x0C, 0x00, 0x00, 0x00,                     // ItemCount 12
                        0x02, 0x00, 0x00, 0x00};                    // Received
    const PlayTimeReward reward({90.5f, Zelk::Storekeeper::ItemId("Wood"), 12}, EPlayTimeRewardStatus::Received);
    EXPECT_EQ(Write(reward), wood);
    EXPECT_EQ(Read<PlayTimeReward>(wood), reward);
    // Sixteen zero bytes: a play time of 0, an id length of 0 with no letters after it, a count of
    // 0 and status 0.
    const Bytes empty = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Write(PlayTimeReward()), empty);
    // Read back, the absent id is an empty one, which writes the same bytes.
    const PlayTimeReward blank = Read<PlayTimeReward>(empty);
    EXPECT_EQ(blank.Entry.ItemId.Value(), "");
    EXPECT_EQ(blank.Status, EPlayTimeRewardStatus::CantBeReceived);
    EXPECT_EQ(Write(blank), empty);

    Bytes record = {0x01, 0x00, 0x00, 0x00,                          // Version
                    0x05, 0x00, 0x00, 0x00, 'D', 'a', 'i', 'l', 'y', // ListId
                    0x02, 0x00};                                     // two rewards
    // The rewards follow the two-byte count back to back, with no size or separator between them.
    record.insert(record.end(), wood.begin(), wood.end());
    Bytes second = wood;
    // The status starts at offset 16, after 4 bytes of play time, 4 + 4 of id and 4 of count. A
    // different item name would move it.
    second[16] = 0x01; // CanBeReceived
    record.insert(record.end(), second.begin(), second.end());
    EXPECT_EQ(Write(Rewards()), record);
    EXPECT_EQ(Read<PlayTimeRewardsSave>(record).Rewards, Rewards().Rewards);
}

// A count that promises more than remains is refused before anything is read for it.
TEST(FeatureSaves, HostileListCountIsRefused) {
    // Version 1, an empty list id, then a count of 0x7FFF, which is 32767 rewards with no bytes
    // left for them.
    const Bytes rewards = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x7F};
    EXPECT_THROW(Read<PlayTimeRewardsSave>(rewards), Platform::DataException);
    const Bytes motorcycle = {0x01, 0x00, 0xFF, 0x7F, 0x00};
    EXPECT_THROW(Read<MotorcycleSave>(motorcycle), Platform::DataException);
}

// Indices 3 and 7 of drop box A: the version 0, the string, the count 2, the indices.
TEST(FeatureSubSaves, DropboxIndicesBytes) {
    GuaranteedDropboxRewardsSave save;
    save.DropboxId = Ui::Dropboxes::DropboxId("A");
    save.Indices = {3, 7};
    const Bytes bytes = Write(save);
    // The string length takes four bytes, while the count and each index take one.
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 'A', 0x02, 0x03, 0x07}));
    const auto read = Read<GuaranteedDropboxRewardsSave>(bytes);
    EXPECT_EQ(read.DropboxId, save.DropboxId);
    EXPECT_EQ(read.Indices, save.Indices);
}

// An index one byte cannot hold is left out with an error, never wrapped into another index.
TEST(FeatureSubSaves, DropboxIndexBeyondAByteIsLeftOut) {
    GuaranteedDropboxRewardsSave save;
    save.DropboxId = Ui::Dropboxes::DropboxId("A");
    // Cut to one byte, 259 would turn into 3, an index already present, and -1 into 255.
    save.Indices = {3, 259, -1, 7};
    Platform::LogCapture capture;
    // The stored count has to be that of the indices kept. A count of 4 with two indices behind it
    // would make the read run out of bytes.
    EXPECT_EQ(Read<GuaranteedDropboxRewardsSave>(Write(save)).Indices, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
}

TEST(FeatureSubSaves, OtherSubRecordsRoundTrip) {
    CountDropboxRewardsSave counts;
    counts.DropboxId = Ui::Dropboxes::DropboxId("Crate");
    // A negative number shows that the sign survives the trip.
    counts.Count = -12;
    const auto readCounts = Read<CountDropboxRewardsSave>(Write(counts));
    EXPECT_EQ(readCounts.DropboxId, counts.DropboxId);
    EXPECT_EQ(readCounts.Count, -12);

    QuestBotsSave bots;
    bots.Bots = {{"Trader", true}, {"Hunter", false}};
    EXPECT_EQ(Read<QuestBotsSave>(Write(bots)).Bots, bots.Bots);

    LootboxSave chest;
    chest.IsPickedUp = true;
    chest.Grade = Zelk::Storekeeper::EGrade::Epic;
    // One byte for the flag and one for the grade, where Epic is 4. There is no version in front.
    EXPECT_EQ(Write(chest), (Bytes{0x01, 0x04}));

    for (const auto& [name, whole, read] :
         std::vector<std::tuple<std::string, Bytes, std::function<void(const Bytes&)>>>{
             {"CountDropboxRewardsSave", Write(counts), [](const Bytes& b) { Read<CountDropboxRewardsSave>(b); }},
             {"QuestBotsSave", Write(bots), [](const Bytes& b) { Read<QuestBotsSave>(b); }},
             {"LootboxSave", Write(chest), [](const Bytes& b) { Read<LootboxSave>(b); }}}) {
        // As with the larger records, each shorter length must be refused, but here only the
        // exception type is checked and the name just labels a failure.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_THROW(read(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))),
                         Platform::DataException)
                << name << " " << length;
        }
    }
}

// A chest's state goes into the record and back onto another chest; a chest without a grade is None.
TEST(FeatureSubSaves, LootboxSaveRoundTripsOnAChest) {
    StructureContext structures;
    StructureEntity& chest = *structures.CreateEntity();
    // The record's IsPickedUp is the entity's isLocked flag, read by the constructor and set again
    // by Restore.
    chest.isLocked(true);
    chest.AddGrade(Zelk::Storekeeper::EGrade::Rare);
    const auto read = Read<LootboxSave>(Write(LootboxSave(chest)));
    EXPECT_TRUE(read.IsPickedUp);
    EXPECT_EQ(read.Grade, Zelk::Storekeeper::EGrade::Rare);

    StructureEntity& other = *structures.CreateEntity();
    // The target has no grade yet, so Restore must add one and not merely change it.
    read.Restore(other);
    EXPECT_TRUE(other.isLocked());
    ASSERT_TRUE(other.hasGrade());
    EXPECT_EQ(other.grade().Value, Zelk::Storekeeper::EGrade::Rare);

    StructureEntity& plain = *structures.CreateEntity();
    const LootboxSave fresh(plain);
    EXPECT_FALSE(fresh.IsPickedUp);
    EXPECT_EQ(fresh.Grade, Zelk::Storekeeper::EGrade::None);
    // Now the target already has Rare. Restoring a record without a grade overwrites it with None
    // and leaves the grade component in place, and the locked flag is cleared as well.
    fresh.Restore(chest);
    EXPECT_FALSE(chest.isLocked());
    EXPECT_EQ(chest.grade().Value, Zelk::Storekeeper::EGrade::None);
}

} // namespace

} // namespace FeatureSavesTest
