#include "persistence/saves/keys/ItemSaveEntry.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/keys/ContainerSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ItemSaveEntryTest {

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using Saves::ContainerSave;
using Saves::ItemSaveEntry;
using Bytes = std::vector<std::uint8_t>;
using CellType = Ui::Organizers::EContainerCellType;
using Ecs::Storekeeper::EContainerType;

// An axe in cell 5 of a backpack: every field set, a sizeless item (-1), one special cell, one broken cell.
ItemSaveEntry Axe() {
    ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId("Axe");
    entry.Quantity = 2;
    entry.Container = EContainerType::Backpack;
    entry.Cell = 5;
    entry.Durability = 1.0f;
    entry.AdditionalDurability = -1.0f;
    entry.AdditionalDurabilityMax = 0.0f;
    entry.IsAutoEquipProcessed = true;
    entry.IsRepairable = true;
    entry.Magazine = 7;
    entry.AdditionalMagazine = 3;
    entry.AdditionalMagazineMax = 10;
    entry.BackpackSize = -1;
    entry.CellSettings->emplace_back(CellType::Ads, 4);
    entry.BrokenCells->push_back(9);
    return entry;
}

// Fields 2 to 18 of the axe, which both layouts share.
const Bytes AxeFields = {
    0x03, 0x00, 0x00, 0x00, 'A',  'x',  'e', // Id
    0x02, 0x00,                              // Quantity
    0x08,                                    // Container: Backpack
    0x05, 0x00,                              // Cell
    0x00, 0x00, 0x80, 0x3F,                  // Durability 1
    0x00, 0x00, 0x80, 0xBF,                  // AdditionalDurability -1
    0x00, 0x00, 0x00, 0x00,                  // AdditionalDurabilityMax 0
    0x00, 0x00,                              // Advertises
    0x01, 0x00, 0x01,                        // auto-equipped, not broken, repairable
    0x07, 0x00, 0x03, 0x00, 0x0A, 0x00,      // magazines
    0xFF, 0xFF,                              // BackpackSize -1, low 16 bits
    0x01, 0x00, 0x02, 0x04, 0x00,            // one cell setting: Ads, 4
};

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes AxeCurrent = Concat({{0x01, 0x00}, AxeFields, {0x01, 0x00, 0x09, 0x00, 0x00, 0x00}});
const Bytes AxeOld = AxeFields;

template <typename T>
Bytes Write(const T& record) {
    NetDataWriter writer;
    record.Serialize(writer);
    return writer.CopyData();
}

template <typename T>
T Read(const Bytes& bytes) {
    NetDataReader reader(bytes);
    T record;
    record.Deserialize(reader);
    EXPECT_TRUE(reader.EndOfData());
    return record;
}

TEST(ItemSaveEntry, WritesTheCurrentLayout) { EXPECT_EQ(Write(Axe()), AxeCurrent); }

TEST(ItemSaveEntry, RoundTripsEveryFieldButTheSizelessBackpack) {
    ItemSaveEntry expected = Axe();
    // A sizeless item's -1 comes back with its top bit dropped.
    expected.BackpackSize = 32767;
    EXPECT_EQ(Read<ItemSaveEntry>(AxeCurrent), expected);
}

TEST(ItemSaveEntry, OldLayoutReadsUnsignedWithoutBrokenCells) {
    const ItemSaveEntry read = Read<ItemSaveEntry::Old>(AxeOld);
    ItemSaveEntry expected = Axe();
    expected.BackpackSize = 65535;
    expected.BrokenCells->clear();
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.Version, 1);
    ASSERT_NE(read.BrokenCells, nullptr);
    EXPECT_TRUE(read.BrokenCells->empty());
}

// The five 16-bit numbers: the current reader drops the top bit, the old one reads them plainly.
TEST(ItemSaveEntry, SixteenBitNumbersInBothLayouts) {
    struct Case {
        std::int32_t stored, current, old;
    };
    for (const Case c :
         {Case{40000, 7232, 40000}, Case{-1, 32767, 65535}, Case{32767, 32767, 32767}, Case{65536 + 5, 5, 5}}) {
        ItemSaveEntry entry;
        entry.Advertises = entry.Magazine = entry.AdditionalMagazine = entry.AdditionalMagazineMax =
            entry.BackpackSize = c.stored;
        const Bytes current = Write(entry);
        const ItemSaveEntry read = Read<ItemSaveEntry>(current);
        for (const std::int32_t value :
             {read.Advertises, read.Magazine, read.AdditionalMagazine, read.AdditionalMagazineMax, read.BackpackSize}) {
            EXPECT_EQ(value, c.current) << c.stored;
        }
        // The old layout is the current one without its version and broken-cell count.
        const Bytes old(current.begin() + 2, current.end() - 2);
        const ItemSaveEntry readOld = Read<ItemSaveEntry::Old>(old);
        for (const std::int32_t value : {readOld.Advertises, readOld.Magazine, readOld.AdditionalMagazine,
                                         readOld.AdditionalMagazineMax, readOld.BackpackSize}) {
            EXPECT_EQ(value, c.old) << c.stored;
        }
    }
}

TEST(ItemSaveEntry, StoredVersionIsNotKept) {
    Bytes bytes = AxeCurrent;
    bytes[0] = 7;
    EXPECT_EQ(Read<ItemSaveEntry>(bytes).Version, 1);
}

// Reads bytes that must be refused into an entry of either layout, and gives the data error's text
// ("" when the bytes were read, which fails the test); the entry read into must stay as it was.
std::string Refusal(const Bytes& bytes, bool oldLayout) {
    NetDataReader reader(bytes);
    ItemSaveEntry::Old oldEntry;
    ItemSaveEntry entry;
    ItemSaveEntry& target = oldLayout ? oldEntry : entry;
    target.Quantity = 99;
    std::string message;
    try {
        if (oldLayout)
            oldEntry.Deserialize(reader);
        else
            entry.Deserialize(reader);
        ADD_FAILURE() << "read " << bytes.size() << " bytes";
    } catch (const Platform::DataException& error) {
        message = error.what();
    }
    EXPECT_EQ(target.Quantity, 99);
    return message;
}

// Every cut of a record is refused with a data error naming it, and leaves the entry as it was.
TEST(ItemSaveEntry, TruncatedEntriesAreRefused) {
    for (const bool old : {false, true}) {
        const Bytes& whole = old ? AxeOld : AxeCurrent;
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::string message =
                Refusal(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), old);
            EXPECT_NE(message.find("ItemSaveEntry"), std::string::npos) << message;
        }
    }
}

// Damage that still parses: each value lies outside what the game ever writes. The entry is refused
// in both layouts with the field named, inside a container too, and the entry read into stays as it
// was; so the load counts as damaged instead of handing the game a state it never makes.
TEST(ItemSaveEntry, ValuesOutOfTheirDomainAreRefused) {
    struct Case {
        const char* field;
        std::function<void(ItemSaveEntry&)> damage;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"Container", [](ItemSaveEntry& e) { e.Container = static_cast<EContainerType>(26); }},
        {"Container", [](ItemSaveEntry& e) { e.Container = static_cast<EContainerType>(255); }},
        {"Durability", [nan](ItemSaveEntry& e) { e.Durability = nan; }},
        {"Durability", [infinity](ItemSaveEntry& e) { e.Durability = infinity; }},
        {"AdditionalDurability", [infinity](ItemSaveEntry& e) { e.AdditionalDurability = -infinity; }},
        {"AdditionalDurabilityMax", [](ItemSaveEntry& e) { e.AdditionalDurabilityMax = -0.5f; }},
        {"AdditionalDurabilityMax", [nan](ItemSaveEntry& e) { e.AdditionalDurabilityMax = nan; }},
        {"CellSettings", [](ItemSaveEntry& e) { e.CellSettings->emplace_back(static_cast<CellType>(11), 1); }},
    };
    for (const Case& c : cases) {
        ItemSaveEntry damaged = Axe();
        c.damage(damaged);
        const Bytes current = Write(damaged);
        const Bytes old(current.begin() + 2, current.end() - 6);
        for (const bool oldLayout : {false, true}) {
            SCOPED_TRACE(std::string(c.field) + (oldLayout ? ", old layout" : ""));
            const std::string message = Refusal(oldLayout ? old : current, oldLayout);
            EXPECT_TRUE(message.starts_with("ItemSaveEntry: ")) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
        ContainerSave container;
        container.CellsCount = 6;
        container.Items = {Axe(), damaged};
        try {
            (void)Read<ContainerSave>(Write(container));
            ADD_FAILURE() << c.field << " read inside a container";
        } catch (const Platform::DataException& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("ContainerSave: ItemSaveEntry: ")) << error.what();
        }
    }
    // The edges of each domain read: the last container kind and cell kind, a durability of the
    // item's own value (any negative one), no additional wear at all.
    ItemSaveEntry edge = Axe();
    edge.Container = EContainerType::Dropbox;
    edge.Durability = -3.0f;
    edge.AdditionalDurabilityMax = 0.0f;
    edge.CellSettings->emplace_back(CellType::ChestLockedCell5, 0);
    // A sizeless backpack does not come back as -1 (the top bit is dropped), so a sized one here.
    edge.BackpackSize = 3;
    EXPECT_EQ(Read<ItemSaveEntry>(Write(edge)), edge);
}

// A count that says more than remains is refused before anything is read for it.
TEST(ItemSaveEntry, CountsBeyondTheBytesAreRefused) {
    Bytes bytes = AxeCurrent;
    const std::size_t cellCount = 2 + AxeFields.size() - 5;
    bytes[cellCount] = 0xFF;
    bytes[cellCount + 1] = 0xFF;
    NetDataReader reader(bytes);
    ItemSaveEntry entry;
    try {
        entry.Deserialize(reader);
        FAIL();
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("CellSettings"), std::string::npos) << error.what();
    }
}

// More broken cells than a 16-bit count holds: the first 65535 are written, as the count says, and
// an error names the record and the field.
TEST(ItemSaveEntry, OverlongListIsCutToItsCount) {
    ItemSaveEntry entry;
    entry.BrokenCells->resize(65536);
    (*entry.BrokenCells)[65534] = 4;
    Platform::LogCapture capture;
    const Bytes bytes = Write(entry);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("ItemSaveEntry"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("BrokenCells"), std::string::npos);
    const ItemSaveEntry read = Read<ItemSaveEntry>(bytes);
    ASSERT_EQ(read.BrokenCells->size(), 65535u);
    EXPECT_EQ(read.BrokenCells->back(), 4);
}

ContainerSave Chest() {
    ContainerSave save;
    save.AdvertiseWatched = 2;
    save.CellsCount = 12;
    save.ItemCells->emplace_back(CellType::Coins, 5);
    save.Items.push_back(Axe());
    return save;
}

const Bytes ChestHead = {0x02, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x03, 0x05, 0x00, 0x01, 0x00};

TEST(ContainerSave, WritesTheCurrentLayout) {
    EXPECT_EQ(Write(Chest()), Concat({{0x01, 0x00}, ChestHead, AxeCurrent}));
}

TEST(ContainerSave, RoundTripsInBothLayouts) {
    const ContainerSave read = Read<ContainerSave>(Write(Chest()));
    ContainerSave::Old old;
    {
        const Bytes bytes = Concat({ChestHead, AxeOld});
        NetDataReader reader(bytes);
        old.Deserialize(reader);
        EXPECT_TRUE(reader.EndOfData());
    }
    for (const ContainerSave* save : {&read, static_cast<const ContainerSave*>(&old)}) {
        EXPECT_EQ(save->Version, 1);
        EXPECT_EQ(save->AdvertiseWatched, 2);
        EXPECT_EQ(save->CellsCount, 12);
        EXPECT_EQ(*save->ItemCells, *Chest().ItemCells);
        ASSERT_EQ(save->Items.size(), 1u);
        EXPECT_EQ(save->Items[0].Id, Zelk::Storekeeper::ItemId("Axe"));
    }
    EXPECT_EQ(read.Items[0].BrokenCells->size(), 1u);
    EXPECT_EQ(old.Items[0].BackpackSize, 65535);
    EXPECT_TRUE(old.Items[0].BrokenCells->empty());

    ContainerSave converted;
    converted.ConvertFrom(old);
    EXPECT_EQ(converted.ItemCells, old.ItemCells);
    EXPECT_EQ(converted.CellsCount, 12);
    EXPECT_EQ(converted.AdvertiseWatched, 2);
    EXPECT_EQ(converted.Items, old.Items);
}

TEST(ContainerSave, TruncatedSavesNameTheRecord) {
    const Bytes whole = Write(Chest());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        NetDataReader reader(cut);
        ContainerSave save;
        try {
            save.Deserialize(reader);
            ADD_FAILURE() << "read " << length << " bytes";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find("ContainerSave"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(save.Items.empty());
    }
}

TEST(ContainerSave, ItemCountBeyondTheBytesIsRefused) {
    Bytes bytes = Write(Chest());
    bytes[11] = 0xFF;
    bytes[12] = 0xFF;
    NetDataReader reader(bytes);
    ContainerSave save;
    EXPECT_THROW(save.Deserialize(reader), Platform::DataException);
}

} // namespace

} // namespace ItemSaveEntryTest
