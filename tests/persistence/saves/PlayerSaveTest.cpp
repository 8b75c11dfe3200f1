// The player record "Player.SaveData": its bytes, the stops of older versions, the save processor
// and the loader meeting over it.

#include "persistence/saves/PlayerSave.h"
#include "character/CharacterDatabase.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "persistence/saves/PlayerSaveProcessor.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/StillClock.h"
#include "support/economy/ThreeCohorts.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace PlayerSaveTest {

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using Saves::PlayerSave;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;

// Little-endian bytes spelled out by hand, so the layout is checked against the table and not
// against the writer.
struct ByteBuilder {
    // Grows in the order of the calls. Each method returns the builder, so a chain reads from left
    // to right like the record itself.
    Bytes bytes;
    ByteBuilder& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Low byte first: 0x0102 becomes 02 01. The first cast drops the high byte, which the shift
    // then brings down for the second call.
    ByteBuilder& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    // Built from two halves, the low one first, so 0x01020304 becomes 04 03 02 01.
    ByteBuilder& U32(std::uint32_t v) {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
    ByteBuilder& U64(std::uint64_t v) {
        return U32(static_cast<std::uint32_t>(v)).U32(static_cast<std::uint32_t>(v >> 32));
    }
    // Copies the bit pattern and does not convert the number: 1.0f is 0x3F800000 and becomes 00 00
    // 80 3F. A plain cast would write the integer 1.
    ByteBuilder& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
    ByteBuilder& F64(double v) { return U64(std::bit_cast<std::uint64_t>(v)); }
    // A four-byte length and then the characters with no terminator, so "Old" becomes 03 00 00 00
    // 4F 6C 64 and an empty string is four zero bytes.
    ByteBuilder& Str(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        for (const char c : s) U8(static_cast<std::uint8_t>(c));
        return *this;
    }
    // Appends ready bytes with no length in front; a count, where the format has one, is written
    // by the caller.
    ByteBuilder& Raw(const Bytes& raw) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
};

struct NoStartingInventory final : Ecs::Umpire::Systems::IStartingInventoryProcessor {
    void Fill(const std::string&, std::vector<Saves::ItemSaveEntry>&) const override {}
};

// Serializes through the real writer and nothing else, so tests can compare, cut or change the
// bytes before they are read.
Bytes Write(const Zelk::DataService::IBinarySerializableObject& record) {
    NetDataWriter writer;
    record.Serialize(writer);
    return writer.CopyData();
}

// The reader looks at the caller's bytes without a copy, which is enough because it ends with this
// call. An exception from Deserialize goes on to the test.
PlayerSave Read(const Bytes& bytes) {
    NetDataReader reader{std::span<const std::uint8_t>(bytes)};
    PlayerSave save;
    save.Deserialize(reader);
    return save;
}

// Just the id and the cell differ between entries. BrokenCells stays empty, which OldEntryBytes
// relies on, and 0.5 is exact in a float, so entries can be compared for equality after a round
// trip.
Saves::ItemSaveEntry Entry(const char* id, std::int32_t cell) {
    Saves::ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId(id);
    entry.Quantity = 3;
    entry.Container = Ecs::Storekeeper::EContainerType::Backpack;
    entry.Cell = cell;
    entry.Durability = 0.5f;
    return entry;
}

Bytes EntryBytes(const Saves::ItemSaveEntry& entry) {
    NetDataWriter writer;
    entry.Serialize(writer);
    return writer.CopyData();
}

// An entry in the layout of records up to version 5: no version first and no broken cells last.
Bytes OldEntryBytes(const Saves::ItemSaveEntry& entry) {
    // The current layout has a two-byte version in front and, for an entry without broken cells, a
    // two-byte count of zero at the end; cutting both gives the old layout. An entry that has
    // broken cells would lose the wrong bytes here, so pass one without them.
    const Bytes current = EntryBytes(entry);
    return Bytes(current.begin() + 2, current.end() - 2);
}

std::unique_ptr<Ecs::Umpire::CharacterDatabase> ShippedCharacters() {
    return Ecs::Umpire::CharacterDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "characters" /
                                                "characters.json");
}

// The setup of a loader over a store held in memory, where the raw bytes of a record can be put in
// and looked at. Tests that need a second start build their own context and loader beside these
// and share the store and the tables.
struct PlayerRecord : ::testing::Test {
    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = ShippedCharacters();
    CoreTests::StillClock clock;
    Support::Economy::ThreeCohorts cohorts;
    NoStartingInventory startingInventory;
    // Built from the members above, so it has to be declared after them.
    Saves::PlayerLoaderProcessor loader{data, shared, *characters, clock, cohorts, startingInventory};
};

// Everything a new player writes, field by field as the table lists them.
TEST_F(PlayerRecord, ANewPlayersRecordHasTheGoldenBytes) {
    SharedEntity& player = loader.CreatePlayer();
    // The save takes both arguments because the record is spread over two places: the player
    // entity, and the Shared context with its stations and arena.
    const Bytes written = Write(Saves::PlayerSaveProcessor::Build(shared, player));

    ByteBuilder expected;
    // The version byte leads, since the reader needs it to know which fields follow. Then come the
    // preset, the location and the last location.
    expected.U8(10).Str("Default").Str("Location.City").Str("Location.City");
    // The first run is the fixed time of the still clock; with a running clock these bytes could
    // not be written down. The latest purchase is zero, and the two bytes after it hold the
    // payment flag and the cohort.
    expected.F64(1'700'000'000.0).F64(0.0).U8(0).U8(0);
    expected.U16(0);                                                     // inventory
    // The level takes two bytes and six floats follow. The single zero among them is the
    // experience; the hundreds come from the start status in the character table, so a change to
    // that table changes these bytes.
    expected.U16(1).F32(100).F32(0).F32(100).F32(100).F32(100).F32(100); // character
    expected.U8(1).U8(1).U8(1);                                          // skin
    expected.F32(250.0f / 255).F32(206.0f / 255).F32(153.0f / 255).F32(1.0f);
    expected.F32(120.0f / 255).F32(45.0f / 255).F32(30.0f / 255).F32(1.0f);
    expected.U16(0);                                   // stations
    expected.U16(0);                                   // mutations
    // The arena level and batch, the counts of received and available rewards, then the customer
    // byte and the restart flag, in the order in which versions 2 to 5 added them.
    expected.U16(0).Str("").U16(0).U16(0).U8(0).U8(0); // arena, customer
    expected.U8(3);                                    // fists
    expected.F32(0).F32(0).F32(0).F32(0).U8(0);        // position, rotation, arena death
    // The fields of version 10. The two drop-box lists have a count of one byte each, while the
    // offers before them have two.
    expected.U32(0).U16(0).U8(0).U8(0);                // gear score, offers, drop boxes
    // Compared as hex text, so a failure shows where the two records part. Extra or missing bytes
    // at the end fail as well.
    EXPECT_EQ(Hex(written), Hex(expected.bytes));
}

// A record with a value in every field, used by the round trip, the damage and the loader tests.
// Some of them repeat numbers such as 12, -7 and 4321 as literals, so a change here has to be
// carried over to them.
PlayerSave EveryField() {
    PlayerSave save;
    save.Preset = "Survivor";
    save.Location = Plan::LocationId("Location.Base");
    save.LastLocation = Plan::LocationId("Location.Forest");
    // The fractions here and below are halves and quarters, which a double holds exactly, so the
    // tests can compare with plain equality.
    save.FirstRunTimestamp = 1'650'000'000.5;
    save.LatestPurchaseTimestamp = 1'660'000'000.25;
    save.IsPaymentCompliant = true;
    save.Cohort = TradeImplementation::ECohortType::Vip;
    save.Customer = Ecs::Shared::ECustomerType::Vip;
    save.Inventory = {Entry("Bread", 2), Entry("Planks", 7)};
    // Gives the second entry one broken cell, so that the two entries differ in length and the
    // reader has to find the end of each by its count.
    save.Inventory[1].BrokenCells->push_back(4);
    save.Character->Level = 12;
    save.Character->Health = 81.5f;
    save.Character->Experience = 33.25f;
    save.Character->Hunger = 40.0f;
    save.Character->Psyche = 55.5f;
    save.Character->Stamina = 12.0f;
    save.Character->Thirst = 90.0f;
    // This list on the sheet is not part of the stored bytes; the record's own Mutations below are
    // what is written.
    save.Character->Mutations = {Ecs::Shared::MutationElement{Ecs::Umpire::MutationId("Lost"), 2}};
    save.Skin->IsFemale = false;
    save.Skin->Hair = 4;
    save.Skin->FacialHair = 2;
    save.Skin->SkinColor = Platform::Color{0.1f, 0.2f, 0.3f, 1.0f};
    save.Skin->HairColor = Platform::Color{0.4f, 0.5f, 0.6f, 0.7f};
    save.Stations = {Ecs::Shared::StationSaveEntry(Stations::StationId("Workbench"), 3)};
    save.Mutations->List->push_back(Ecs::Shared::MutationElement{Ecs::Umpire::MutationId("Thick"), 5});
    // A negative level checks that the sign survives two bytes: -7 is written as F9 FF and must
    // not come back as 65529.
    save.ArenaLevel = -7;
    save.ArenaBatch = "Batch.2";
    save.ArenaRewardsReceived = {1, 2};
    save.ArenaRewardsAvailable = {3};
    save.ArenaIsRestarted = true;
    save.DeathOnArena = true;
    save.LastWeaponType = Ecs::Shared::EWeaponType::Ranged;
    save.Position = Platform::Vector3{1.5f, -2.0f, 30.25f};
    save.Rotation = 270.5f;
    save.MaxGearScore = 4321;
    // The second value is the reset time of the offer, which the reader refuses when it is
    // negative.
    save.SituationalOffersData = {
        Ecs::Shared::SituationalOfferData(TradeImplementation::Assets::OfferId("Offer.A"), 99)};
    Saves::GuaranteedDropboxRewardsSave guaranteed;
    guaranteed.DropboxId = Ui::Dropboxes::DropboxId("Box.1");
    guaranteed.Indices = {0, 4};
    save.GuaranteedDropboxRewards = {guaranteed};
    Saves::CountDropboxRewardsSave counted;
    counted.DropboxId = Ui::Dropboxes::DropboxId("Box.2");
    counted.Count = 6;
    save.CountDropboxRewards = {counted};
    return save;
}

TEST(PlayerSaveRecord, EveryFieldComesBackButTheSheetsMutationList) {
    const PlayerSave written = EveryField();
    // Goes through bytes and back in one step. A field written and read in the same wrong place
    // would still pass here; the golden bytes above are what pins the layout.
    const PlayerSave read = Read(Write(written));
    EXPECT_EQ(read.Version, 10);
    EXPECT_EQ(read.Preset, written.Preset);
    EXPECT_EQ(read.Location, written.Location);
    EXPECT_EQ(read.LastLocation, written.LastLocation);
    EXPECT_EQ(read.FirstRunTimestamp, written.FirstRunTimestamp);
    EXPECT_EQ(read.LatestPurchaseTimestamp, written.LatestPurchaseTimestamp);
    EXPECT_TRUE(read.IsPaymentCompliant);
    EXPECT_EQ(read.Cohort, written.Cohort);
    EXPECT_EQ(read.Customer, written.Customer);
    EXPECT_EQ(read.Inventory, written.Inventory);
    EXPECT_EQ(read.Character->Level, 12);
    EXPECT_EQ(read.Character->Health, 81.5f);
    EXPECT_EQ(read.Character->Experience, 33.25f);
    EXPECT_EQ(read.Character->Hunger, 40.0f);
    EXPECT_EQ(read.Character->Psyche, 55.5f);
    EXPECT_EQ(read.Character->Stamina, 12.0f);
    EXPECT_EQ(read.Character->Thirst, 90.0f);
    // The sheet's list had one entry before the write and comes back empty, while the record's
    // separate Mutations list is compared in full below.
    EXPECT_TRUE(read.Character->Mutations.empty());
    EXPECT_FALSE(read.Skin->IsFemale);
    EXPECT_EQ(read.Skin->Hair, 4);
    EXPECT_EQ(read.Skin->FacialHair, 2);
    EXPECT_EQ(read.Skin->SkinColor, written.Skin->SkinColor);
    EXPECT_EQ(read.Skin->HairColor, written.Skin->HairColor);
    EXPECT_EQ(read.Stations, written.Stations);
    // Compares what the lists hold; the pointers themselves differ, since the record that was read
    // made its own list.
    EXPECT_EQ(*read.Mutations->List, *written.Mutations->List);
    EXPECT_EQ(read.ArenaLevel, -7);
    EXPECT_EQ(read.ArenaBatch, "Batch.2");
    EXPECT_EQ(read.ArenaRewardsReceived, written.ArenaRewardsReceived);
    EXPECT_EQ(read.ArenaRewardsAvailable, written.ArenaRewardsAvailable);
    EXPECT_TRUE(read.ArenaIsRestarted);
    EXPECT_TRUE(read.DeathOnArena);
    EXPECT_EQ(read.LastWeaponType, Ecs::Shared::EWeaponType::Ranged);
    EXPECT_EQ(read.Position, written.Position);
    EXPECT_EQ(read.Rotation, 270.5f);
    EXPECT_EQ(read.MaxGearScore, 4321);
    EXPECT_EQ(read.SituationalOffersData, written.SituationalOffersData);
    ASSERT_EQ(read.GuaranteedDropboxRewards.size(), 1u);
    EXPECT_EQ(read.GuaranteedDropboxRewards[0].DropboxId, Ui::Dropboxes::DropboxId("Box.1"));
    EXPECT_EQ(read.GuaranteedDropboxRewards[0].Indices, (std::vector<std::int32_t>{0, 4}));
    ASSERT_EQ(read.CountDropboxRewards.size(), 1u);
    EXPECT_EQ(read.CountDropboxRewards[0].Count, 6);
}

// A record written by an older build: every field its version carried, then nothing.
Bytes Crafted(std::uint8_t version, const Saves::ItemSaveEntry& entry) {
    ByteBuilder b;
    b.U8(version).Str("Old").Str("Location.Base").Str("Location.Farm").F64(1'600'000'000.0).F64(5.0).U8(1).U8(1);
    // One item, in the layout of its time. This is what version 6 changed; it added no field at
    // the end of the record.
    b.U16(1).Raw(version <= 5 ? OldEntryBytes(entry) : EntryBytes(entry));
    b.U16(4).F32(50).F32(10).F32(60).F32(70).F32(80).F32(90);
    b.U8(1).U8(2).U8(3).F32(0).F32(0).F32(0).F32(1).F32(1).F32(1).F32(1).F32(1);
    // A station and a mutation, each list with a two-byte count and each entry an id and a
    // one-byte level. A version 1 record ends after the mutation.
    b.U16(1).Str("Forge").U8(2);
    b.U16(1).Str("Fast").U8(1);
    if (version >= 2) b.U16(5).Str("B.1");
    // Each reward list is a two-byte count and then four bytes for each value: {8} received and
    // {9} available.
    if (version >= 3) b.U16(1).U32(8).U16(1).U32(9);
    if (version >= 4) b.U8(1);
    if (version >= 5) b.U8(1);
    if (version >= 7) b.U8(2);
    if (version >= 8) b.F32(4).F32(5).F32(6).F32(90);
    if (version >= 9) b.U8(1);
    return b.bytes;
}

TEST(PlayerSaveRecord, OlderVersionsStopAtTheirLastFieldAndKeepTheNewRecordsValues) {
    const Saves::ItemSaveEntry entry = Entry("Axe", 5);
    // Versions 5 and 6 stand on either side of the change in the item layout, and 7, 8 and 9 each
    // add one group of fields. Version 1 is the shortest record.
    for (const std::uint8_t version : {1, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const PlayerSave read = Read(Crafted(version, entry));
        // The record read keeps the number it was stored with and is not raised to 10.
        EXPECT_EQ(read.Version, version);
        EXPECT_EQ(read.Preset, "Old");
        EXPECT_EQ(read.Cohort, TradeImplementation::ECohortType::Payer);
        ASSERT_EQ(read.Inventory.size(), 1u);
        // The same entry comes out of both layouts. Were the wrong one used, the item would be
        // read two bytes off and so would everything behind it.
        EXPECT_EQ(read.Inventory[0], entry);
        EXPECT_EQ(read.Character->Level, 4);
        ASSERT_EQ(read.Stations.size(), 1u);
        EXPECT_EQ(read.Stations[0].Level, 2);
        ASSERT_EQ(read.Mutations->List->size(), 1u);

        // From here on each check names the version that brought its field. Below it the value has
        // to be that of a fresh record, so version 1 gives level 0 and version 5 gives level 5.
        EXPECT_EQ(read.ArenaLevel, version >= 2 ? 5 : 0);
        EXPECT_EQ(read.ArenaBatch, version >= 2 ? "B.1" : "");
        EXPECT_EQ(read.ArenaRewardsReceived, version >= 3 ? std::vector<std::int32_t>{8} : std::vector<std::int32_t>{});
        EXPECT_EQ(read.Customer, version >= 4 ? Ecs::Shared::ECustomerType::Vip : Ecs::Shared::ECustomerType::None);
        EXPECT_EQ(read.ArenaIsRestarted, version >= 5);
        EXPECT_EQ(read.LastWeaponType,
                  version >= 7 ? Ecs::Shared::EWeaponType::Ranged : Ecs::Shared::EWeaponType::Melee);
        EXPECT_EQ(read.Position, version >= 8 ? Platform::Vector3(4, 5, 6) : Platform::Vector3(0, 0, 0));
        EXPECT_EQ(read.Rotation, version >= 8 ? 90.0f : 0.0f);
        EXPECT_EQ(read.DeathOnArena, version >= 9);
        // Version 10 brought these last four, so every record in the loop leaves them at their
        // defaults.
        EXPECT_EQ(read.MaxGearScore, 0);
        EXPECT_TRUE(read.SituationalOffersData.empty());
        EXPECT_TRUE(read.GuaranteedDropboxRewards.empty());
        EXPECT_TRUE(read.CountDropboxRewards.empty());
    }
}

TEST(PlayerSaveRecord, ANewerVersionReadsAsTheCurrentOne) {
    Bytes bytes = Write(EveryField());
    // The first byte is the version. The rest stays in the current layout, so the reader can treat
    // 200 as 10 and read on to the last field.
    bytes[0] = 200;
    const PlayerSave read = Read(bytes);
    EXPECT_EQ(read.Version, 10);
    EXPECT_EQ(read.MaxGearScore, 4321);
}

// Values that read but lie outside their domain refuse the record with the field named, and the
// record read into stays as it was.
TEST(PlayerSaveRecord, ValuesOutOfTheirDomainAreRefused) {
    // One damaged field for each case, with the name that the error has to mention.
    struct Case {
        const char* field;
        std::function<void(PlayerSave&)> damage;
    };
    // Captured by value in the case that uses it, since the functions are stored and called later.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The casts make enum values that the reader does not accept. A part of a field is named too,
    // as in Position.y, and a value deep inside an item or an offer is refused just like one at
    // the top of the record.
    const Case cases[] = {
        {"Cohort", [](PlayerSave& s) { s.Cohort = static_cast<TradeImplementation::ECohortType>(3); }},
        {"Customer", [](PlayerSave& s) { s.Customer = static_cast<Ecs::Shared::ECustomerType>(2); }},
        {"LastWeaponType", [](PlayerSave& s) { s.LastWeaponType = static_cast<Ecs::Shared::EWeaponType>(4); }},
        {"Position.y", [nan](PlayerSave& s) { s.Position.y = nan; }},
        {"Rotation", [](PlayerSave& s) { s.Rotation = std::numeric_limits<float>::infinity(); }},
        {"FirstRunTimestamp", [](PlayerSave& s) { s.FirstRunTimestamp = std::numeric_limits<double>::quiet_NaN(); }},
        {"SituationalOffersData.ResetTimestamp",
         [](PlayerSave& s) { s.SituationalOffersData.front().ResetTimestamp = -1; }},
        {"Container",
         [](PlayerSave& s) { s.Inventory.front().Container = static_cast<Ecs::Storekeeper::EContainerType>(99); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        PlayerSave damaged = EveryField();
        // Some of the functions change the first element of a list, so both lists must have one
        // before the function is called.
        ASSERT_FALSE(damaged.Inventory.empty());
        ASSERT_FALSE(damaged.SituationalOffersData.empty());
        c.damage(damaged);
        // The writer puts the damaged value down as it is; the check belongs to the reading side.
        const Bytes bytes = Write(damaged);
        PlayerSave save;
        // The preset stands right behind the version byte, long before most of the damaged fields.
        // A reader that filled the record as it went along would have changed it to Survivor by
        // the time it met the bad value.
        save.Preset = "Kept";
        NetDataReader reader{std::span<const std::uint8_t>(bytes.data(), bytes.size())};
        try {
            save.Deserialize(reader);
            // Reached only when nothing was thrown. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Player.SaveData: ")) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
        EXPECT_EQ(save.Preset, "Kept");
    }
}

TEST(PlayerSaveRecord, ACutRecordNamesItselfAndLeavesTheRecordAsItWas) {
    const Bytes bytes = Write(EveryField());
    PlayerSave save;
    save.Preset = "Kept";
    // Three bytes short, so the read passes the preset and nearly all other fields before the data
    // runs out. It still must not touch the record.
    NetDataReader reader{std::span<const std::uint8_t>(bytes.data(), bytes.size() - 3)};
    try {
        save.Deserialize(reader);
        FAIL() << "a cut record was read";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("Player.SaveData"), std::string::npos) << error.what();
    }
    EXPECT_EQ(save.Preset, "Kept");
}

// One byte counts each drop-box list: the first 255 entries are written, the error names the
// record and the list, and everything after the list still reads.
TEST(PlayerSaveRecord, AnOverLongDropboxListIsCutAtItsCountAndTheRestReads) {
    PlayerSave written = EveryField();
    // Drops the entry that EveryField put in, so that the number in each id equals its index and
    // the last entry kept is Box.254.
    written.GuaranteedDropboxRewards.clear();
    // 300 does not fit into one byte. Written without a limit the count would wrap to 300 - 256 =
    // 44, and the reader would take the 45th entry for the start of the next list.
    for (int i = 0; i < 300; ++i) {
        Saves::GuaranteedDropboxRewardsSave reward;
        reward.DropboxId = Ui::Dropboxes::DropboxId("Box." + std::to_string(i));
        written.GuaranteedDropboxRewards.push_back(reward);
    }
    Platform::LogCapture log;
    const PlayerSave read = Read(Write(written));
    ASSERT_EQ(read.GuaranteedDropboxRewards.size(), 255u);
    EXPECT_EQ(read.GuaranteedDropboxRewards[254].DropboxId, Ui::Dropboxes::DropboxId("Box.254"));
    // The list right behind the long one is intact, which proves that the count and the number of
    // entries written agree.
    ASSERT_EQ(read.CountDropboxRewards.size(), 1u);
    EXPECT_EQ(read.CountDropboxRewards[0].Count, 6);
    // One error for the whole list, not one for each of the 45 entries left out.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find("Player.SaveData"), std::string::npos) << line;
    EXPECT_NE(line.find("GuaranteedDropboxRewards"), std::string::npos) << line;
}

// The list form reads its count signed, so an arena list holds 32767; stations hold 65535.
TEST(PlayerSaveRecord, OverLongCountsAreCutAtTheirWidth) {
    PlayerSave written;
    // As a signed two-byte count 40'000 would read as -25'536, so this list has to stop at 32'767.
    written.ArenaRewardsReceived.assign(40'000, 1);
    // The stations' count is unsigned and reaches 65'535. Unlimited, 70'000 would wrap to 4'464
    // and leave the other stations to be read as later fields.
    written.Stations.assign(70'000, Ecs::Shared::StationSaveEntry(Stations::StationId("S"), 1));
    Platform::LogCapture log;
    const PlayerSave read = Read(Write(written));
    EXPECT_EQ(read.ArenaRewardsReceived.size(), 32'767u);
    EXPECT_EQ(read.Stations.size(), 65'535u);
    // One error for each list that was cut.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
}

TEST_F(PlayerRecord, DyingOnTheArenaSavesAsDeathOnArenaAndLoadsAsExitOnDeath) {
    SharedEntity& player = loader.CreatePlayer();
    // Only Dying is stored as a death. ExitOnDeath is the state that such a record loads into, so
    // storing it again would repeat the death at every start.
    for (const auto& [state, stored] :
         {std::pair{Ecs::Shared::EArenaState::Dying, true}, std::pair{Ecs::Shared::EArenaState::ExitOnDeath, false},
          std::pair{Ecs::Shared::EArenaState::None, false}}) {
        // Build reads the state from the Shared context at the time of the call, so one player
        // serves for all three cases.
        shared.ReplaceArenaState(state);
        EXPECT_EQ(Saves::PlayerSaveProcessor::Build(shared, player).DeathOnArena, stored);
    }

    PlayerSave died;
    died.DeathOnArena = true;
    // A context of its own stands for the next start; the first one still holds the state that the
    // loop left in it.
    SharedContext next;
    Saves::PlayerLoaderProcessor nextLoader{data, next, *characters, clock, cohorts, startingInventory};
    nextLoader.LoadPlayer(Read(Write(died)));
    EXPECT_EQ(next.arenaState().Value, Ecs::Shared::EArenaState::ExitOnDeath);
}

TEST_F(PlayerRecord, ALoadedPlayerTakesEveryStoredField) {
    PlayerSave stored = EveryField();
    // The stored bytes do not carry this list, so it is emptied here to keep the expected record
    // equal to what a load can give.
    stored.Character->Mutations.clear();
    data.SetBinaryObject(PlayerSave::Key, stored);
    loader.Initialize();
    SharedEntity* player = shared.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->firstRun().Timestamp, stored.FirstRunTimestamp);
    EXPECT_EQ(player->latestPurchase().Timestamp, stored.LatestPurchaseTimestamp);
    EXPECT_TRUE(player->isPaymentCompliant());
    // The record holds a bare cohort type; the loader turns it into a settings entry, and the
    // check looks at the type of that entry.
    EXPECT_EQ(player->cohort().SettingsEntry.Type, TradeImplementation::ECohortType::Vip);
    EXPECT_EQ(player->customer().Type, Ecs::Shared::ECustomerType::Vip);
    EXPECT_EQ(player->inventory().Items, stored.Inventory);
    EXPECT_EQ(player->saveCharacter().Level, 12);
    EXPECT_EQ(player->skin().Hair, 4);
    // Stations and arena go to the Shared context, while the inventory, skin and mutations go to
    // the player entity.
    EXPECT_EQ(shared.stations().List, stored.Stations);
    EXPECT_EQ(*player->mutations().List, *stored.Mutations->List);
    EXPECT_EQ(shared.arena().Level, -7);
    // The wave is not in the record, so it starts at zero even though the level is restored. The
    // shop cohort, the travel cost and the offers of the session below are starting values of the
    // same kind.
    EXPECT_EQ(shared.arena().Wave, 0);
    EXPECT_EQ(shared.arena().RewardsAvailable, stored.ArenaRewardsAvailable);
    EXPECT_EQ(player->shopCohort().Type, TradeImplementation::EShopCohortType::Default);
    EXPECT_EQ(player->lastWeaponType().Type, Ecs::Shared::EWeaponType::Ranged);
    EXPECT_EQ(player->travelCostMultiplier().Value, 1.0f);
    EXPECT_EQ(player->position().Vector, stored.Position);
    EXPECT_EQ(player->rotation().Angle, 270.5f);
    EXPECT_EQ(shared.arenaState().Value, Ecs::Shared::EArenaState::ExitOnDeath);
    EXPECT_EQ(player->maxGearScore().Value, 4321);
    EXPECT_EQ(player->situationalOffersData().List, stored.SituationalOffersData);
    EXPECT_TRUE(player->oncePerSessionSituationalOffers().List.empty());

    // The arena death was read as having left the arena, so it is not written again; all else is.
    stored.DeathOnArena = false;
    // Saves the loaded player again and compares whole records, which also covers fields that have
    // no check of their own above.
    EXPECT_EQ(Hex(Write(Saves::PlayerSaveProcessor::Build(shared, *player))), Hex(Write(stored)));
}

TEST_F(PlayerRecord, AFirstRunTimeBelowOneSecondBecomesNow) {
    PlayerSave stored;
    // Anything under one second counts as no time at all, so 0.5 is replaced by the time of the
    // clock, which stands still at 1'700'000'000.
    stored.FirstRunTimestamp = 0.5;
    SharedEntity& player = loader.LoadPlayer(stored);
    EXPECT_EQ(player.firstRun().Timestamp, 1'700'000'000.0);
}

// Both stop the start: no player is made, and the stored record stays as it was.
TEST_F(PlayerRecord, ACutRecordOrAnUnknownCohortStopsTheStart) {
    PlayerSave unknownCohort;
    unknownCohort.Cohort = static_cast<TradeImplementation::ECohortType>(7);
    Bytes cut = Write(EveryField());
    // Half of a full record: the version byte is intact and current, and the fields end early.
    cut.resize(cut.size() / 2);
    for (const Bytes& stored : {cut, Write(unknownCohort)}) {
        SharedContext fresh;
        // A new context and loader for each record, so the count of entities below starts from
        // zero both times.
        Saves::PlayerLoaderProcessor freshLoader{data, fresh, *characters, clock, cohorts, startingInventory};
        // Puts the bytes into the store as they are; the cut record could not be made by
        // serializing an object.
        data.SetRecordBytes(PlayerSave::Key, stored);
        try {
            freshLoader.Initialize();
            // Leaves the test at once, so the checks below run only after the start was refused.
            FAIL() << "the start went on";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find("Player.SaveData"), std::string::npos) << error.what();
        }
        EXPECT_EQ(fresh.count(), 0);
        // The loader neither rewrites nor removes a record it cannot read, so the player's data is
        // still in the store after the failed start.
        EXPECT_EQ(data.HeldBytes(PlayerSave::Key), stored);
    }
}

} // namespace

} // namespace PlayerSaveTest
