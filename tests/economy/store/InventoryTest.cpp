// The trade-item inventory over the Storage records and its binary record "Inventory".

#include "economy/store/inventory/InventoryController.h"
#include "economy/store/inventory/InventoryEcsController.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "items/entities/storage/StorageSystems.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Trade::TradeItemId;
using TradeImplementation::InventoryEcsController;
using TradeImplementation::InventorySave;
using Items = std::vector<std::pair<TradeItemId, std::int32_t>>;
using Bytes = std::vector<std::uint8_t>;

// The tests lean on these exact texts: TheRecordsBytes spells them out letter by letter with their
// lengths, 14 and 11, so another text here means other bytes there.
const TradeItemId Coins("Currency.Coins");
const TradeItemId Tokens("Arena.Token");

// A project Storage context with the inventory and a scene's change and clean-up systems over it.
struct Scene {
    // Members are built in the order they are declared, whatever this list says, so the storage
    // and the provider exist before the inventory is made from them. The two systems come last
    // because they take the inventory's address.
    explicit Scene(Zelk::DataService::IDataService& data) : inventory({data}, provider) {
        // Done once, before a test can reach the storage, so that each test may start straight
        // away with Load, Add or a lookup by id.
        storage.InitializeEntityIndices();
    }
    // Plays one frame, the change system first and the clean-up second. After Add, Remove or Set,
    // Count answers at once, but Items and the stored record catch up only here, so a test must
    // call this before it looks at either.
    void Frame() {
        changed.Execute();
        cleaner.Cleanup();
    }

    StorageContext storage;
    ::Shared::StorageContextProvider provider{Platform::Di::byHand, storage};
    InventoryEcsController inventory;
    // Both systems are handed the inventory itself, which is how changed and destroyed entities
    // get from the storage into its list and record.
    Ecs::Storekeeper::OnStorageChangedSystem changed{{{}, {&inventory}}, provider};
    Ecs::Storekeeper::StorageCleanerSystem cleaner{{{}, {&inventory}, provider}};
};

// Builds the expected bytes with the same InventorySave that the product code uses, entries in the
// order given. A comparison with it therefore checks which entries are stored and in what order,
// but not the byte layout, which TheRecordsBytes pins with literal bytes.
Bytes Record(const Items& items) {
    InventorySave save;
    for (const auto& [id, count] : items) save.Save.Set(id.Value(), count);
    QuorvelLib::Utils::NetDataWriter writer;
    save.Serialize(writer);
    return writer.CopyData();
}

class InventoryTest : public ::testing::Test {
protected:
    // Null as long as nothing has been stored under the name. The tests ask again after each Frame
    // instead of keeping the pointer.
    const Bytes* Stored() const { return data.RecordBytes("Inventory"); }

    // Must stay above scene, which is built from it and is destroyed before it.
    Support::Persistence::MemoryDataService data;
    Scene scene{data};
    InventoryEcsController& inventory = scene.inventory;
};

TEST_F(InventoryTest, AFreshSaveHoldsNothing) {
    inventory.Load();
    EXPECT_EQ(inventory.Count(Coins), 0);
    EXPECT_FALSE(inventory.Has(Coins));
    EXPECT_TRUE(inventory.Items().empty());
    // Loading where no record exists must not create one.
    EXPECT_EQ(Stored(), nullptr);
}

TEST_F(InventoryTest, CountsChangeAtOnceAndTheRecordFollowsTheChangeSystem) {
    inventory.Load();
    inventory.Add(Coins, 50);
    inventory.Remove(Coins, 20);
    EXPECT_EQ(inventory.Count(Coins), 30);
    EXPECT_TRUE(inventory.Has(Coins));
    // Count already says 50 - 20 = 30 while the list and the record still show the state before
    // the frame.
    EXPECT_TRUE(inventory.Items().empty());
    EXPECT_EQ(Stored(), nullptr);

    scene.Frame();
    EXPECT_EQ(inventory.Items(), (Items{{Coins, 30}}));
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(*Stored(), Record({{Coins, 30}}));
    // Two changes within one frame end in one save.
    EXPECT_EQ(data.saves, 1);
}

TEST_F(InventoryTest, CountsGoBelowZeroAndZeroStaysInTheRecord) {
    // Works without a Load beforehand. 5 - 8 leaves -3: a debt is kept as a number, but Has is
    // false for it.
    inventory.Add(Coins, 5);
    inventory.Remove(Coins, 8);
    inventory.Set(Tokens, 3);
    // An item set to zero keeps its entity and its entry. Only a destroyed entity leaves the
    // record, as ADestroyedEntityLeavesTheRecord shows.
    inventory.Set(Tokens, 0);
    scene.Frame();
    EXPECT_EQ(inventory.Count(Coins), -3);
    EXPECT_FALSE(inventory.Has(Coins));
    EXPECT_EQ(inventory.Items(), (Items{{Coins, -3}, {Tokens, 0}}));
    EXPECT_EQ(*Stored(), Record({{Coins, -3}, {Tokens, 0}}));
}

TEST_F(InventoryTest, RemovingWhatWasNeverHeld) {
    // Removing nothing from an id that was never held makes no entity, while removing 4 makes one
    // that stands at -4.
    inventory.Remove(Coins, 0);
    EXPECT_TRUE(GetEntitiesWithTradeItemId(scene.storage, Coins).Empty());
    inventory.Remove(Coins, 4);
    EXPECT_EQ(inventory.Count(Coins), -4);
    // The least 32-bit value has no positive counterpart in 32 bits: 0 - (-2147483648) would be
    // 2147483648, so the count is expected to stop at 2147483647.
    inventory.Remove(Tokens, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(inventory.Count(Tokens), std::numeric_limits<std::int32_t>::max());
}

TEST_F(InventoryTest, TwoEntitiesOfOneIdAreAnError) {
    // Made through the storage extensions, past the inventory, to get two entities under one id.
    // Count must then throw rather than pick 1 or 2 or add them up to 3.
    Ecs::Storekeeper::StorageContextExtensions::CreateTradeItem(scene.storage, Coins, 1);
    Ecs::Storekeeper::StorageContextExtensions::CreateTradeItem(scene.storage, Coins, 2);
    try {
        (void)inventory.Count(Coins);
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("\"Currency.Coins\" is held by 2 entities"), std::string::npos);
    }
}

TEST_F(InventoryTest, TheRecordsBytes) {
    // Two zero bytes, then the number of entries as 16 bits, low byte first. Each entry is one
    // length byte, the id's letters and a 32-bit count, low byte first: 14, Currency.Coins, 30 and
    // then 11, Arena.Token, 2.
    const Bytes expected = {0, 0, 2, 0,  14,  'C', 'u', 'r', 'r', 'e', 'n', 'c', 'y', '.', 'C', 'o', 'i', 'n', 's', 30,
                            0, 0, 0, 11, 'A', 'r', 'e', 'n', 'a', '.', 'T', 'o', 'k', 'e', 'n', 2,   0,   0,   0};
    inventory.Add(Coins, 30);
    inventory.Add(Tokens, 2);
    scene.Frame();
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(*Stored(), expected);
}

TEST_F(InventoryTest, LoadingMakesUnchangedEntitiesAndLeavesExistingOnes) {
    data.SetRecordBytes("Inventory", Record({{Coins, 30}, {Tokens, 2}}));
    // This entity exists before the load with 9, while the record says 2. Load must make only the
    // Coins entity and leave the 9 alone.
    Ecs::Storekeeper::StorageContextExtensions::CreateTradeItem(scene.storage, Tokens, 9);
    inventory.Load();
    EXPECT_EQ(inventory.Count(Coins), 30);
    EXPECT_EQ(inventory.Count(Tokens), 9);
    // The list repeats the record that was read, so it says 2 for Tokens although Count says 9.
    EXPECT_EQ(inventory.Items(), (Items{{Coins, 30}, {Tokens, 2}}));
    scene.Frame();
    // Neither the loaded entity nor the one made by hand counts as a change, so the frame has
    // nothing to save.
    EXPECT_EQ(data.saves, 0);
}

TEST_F(InventoryTest, ADestroyedEntityLeavesTheRecord) {
    inventory.Add(Coins, 3);
    inventory.Add(Tokens, 1);
    scene.Frame();
    // The flag only marks the entity; the clean-up in the next Frame takes it away. The loop walks
    // a vector of the matches, not the index's own group.
    for (StorageEntity* entity : GetEntitiesWithTradeItemId(scene.storage, Coins).ToVector()) entity->isDestroyed(true);
    scene.Frame();
    EXPECT_EQ(inventory.Items(), (Items{{Tokens, 1}}));
    EXPECT_EQ(*Stored(), Record({{Tokens, 1}}));
}

TEST_F(InventoryTest, AnUnreadableRecordIsKeptAsideAndTheInventoryStartsEmpty) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The first record ends inside the four leading bytes, the second announces 9 entries and
    // holds one, the third promises 5 letters and has 2. The last has sound lengths but repeats
    // the id A.
    const Case cases[] = {
        {"short", {0, 0, 1}},
        {"count past the bytes", {0, 0, 9, 0, 1, 'A', 1, 0, 0, 0}},
        {"cut in an entry", {0, 0, 1, 0, 5, 'A', 'B'}},
        {"an id twice", {0, 0, 2, 0, 1, 'A', 1, 0, 0, 0, 1, 'A', 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store and scene, so no entity or kept-aside record carries over
        // to the next.
        Support::Persistence::MemoryDataService store;
        Scene fresh(store);
        store.SetRecordBytes("Inventory", c.bytes);
        Platform::LogCapture log;
        fresh.inventory.Load();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        ASSERT_NE(store.RecordBytes("Inventory.bak"), nullptr);
        EXPECT_EQ(store.HeldBytes("Inventory.bak"), c.bytes);
        EXPECT_TRUE(fresh.inventory.Items().empty());
        // Nothing of a half-read record may stay behind: the entry that did parse in the second
        // and fourth case must not leave an entity.
        EXPECT_EQ(fresh.storage.count(), 0);
        fresh.inventory.Add(Coins, 1);
        fresh.Frame();
        EXPECT_EQ(store.HeldBytes("Inventory"), Record({{Coins, 1}}));
        // The later save replaces the main record only; the bytes kept aside stay as they were.
        EXPECT_EQ(store.HeldBytes("Inventory.bak"), c.bytes);
    }
}

TEST_F(InventoryTest, AnIdTooLongToWriteIsLeftOutAndTheRestIsSaved) {
    // An id's length is written as one byte, so 255 letters is the longest that fits and 256 is
    // the first that does not.
    const TradeItemId longest(std::string(255, 'x'));
    const TradeItemId tooLong(std::string(256, 'y'));
    Platform::LogCapture log;
    inventory.Add(longest, 1);
    inventory.Add(tooLong, 2);
    inventory.Add(Coins, 3);
    scene.Frame();
    ASSERT_GE(log.Count(Platform::ELogLevel::Error), 1u);
    bool named = false;
    // Looks through all lines because the number of errors and their order are left open; one line
    // must name both the record and the id.
    for (const auto& line : log.Lines())
        named = named || (line.text.find("[Inventory]") != std::string::npos &&
                          line.text.find(tooLong.Value()) != std::string::npos);
    EXPECT_TRUE(named);
    InventorySave read;
    QuorvelLib::Utils::NetDataReader reader(*Stored());
    read.Deserialize(reader);
    EXPECT_EQ(read.Save.Count(), 2u);
    EXPECT_TRUE(read.Save.Contains(longest.Value()));
    EXPECT_TRUE(read.Save.Contains(Coins.Value()));
}

TEST(InventorySaveTest, PastTheCountsLimitTheFirstEntriesAreWrittenAndCounted) {
    InventorySave save;
    // One entry more than the 16-bit number of entries can express. Items 0 to 65534 are written,
    // and Item.65535 is the one dropped.
    for (int i = 0; i < 65536; ++i) save.Save.Set("Item." + std::to_string(i), i);
    Platform::LogCapture log;
    QuorvelLib::Utils::NetDataWriter writer;
    save.Serialize(writer);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Inventory"), std::string::npos);
    const Bytes bytes = writer.CopyData();
    InventorySave read;
    QuorvelLib::Utils::NetDataReader reader(bytes);
    read.Deserialize(reader);
    EXPECT_EQ(read.Save.Count(), 65535u);
    EXPECT_FALSE(read.Save.Contains("Item.65535"));
    // No bytes left over proves that the number written matches the entries written; an extra
    // entry would remain here unread.
    EXPECT_EQ(reader.AvailableBytes(), 0);
}

TEST(InventoryRestartTest, CoinsSurviveASaveAndARestart) {
    Support::Persistence::SaveFileFixture files;
    {
        // The inner block ends the first scene and its file before the second is opened, so the
        // 120 coins can only come from what was saved.
        auto file = files.Make();
        file->Load();
        Scene scene(*file);
        scene.inventory.Load();
        scene.inventory.Add(Coins, 120);
        scene.Frame();
    }
    auto file = files.Make();
    file->Load();
    Scene scene(*file);
    scene.inventory.Load();
    EXPECT_EQ(scene.inventory.Count(Coins), 120);
    EXPECT_EQ(scene.inventory.Items(), (Items{{Coins, 120}}));
}

} // namespace

namespace {

TEST(InventoryControllerTest, TheOlderFormKeepsAPlainObjectUnderInventory) {
    Support::Persistence::MemoryDataService data;
    {
        TradeImplementation::InventoryController inventory(data);
        EXPECT_EQ(inventory.Count(Coins), 0);
        inventory.Add(Coins, 40);
        inventory.Remove(Coins, 15);
        inventory.Set(Tokens, 2);
        // Taking 1 from an id never held leaves an entry at -1, here too.
        inventory.Remove(TradeItemId("Vip.Default"), 1);
        EXPECT_EQ(inventory.Count(Coins), 25);
        EXPECT_FALSE(inventory.Has(TradeItemId("Vip.Default")));
    }
    // The older form stores JSON text, with its keys in the order the ids were first used.
    EXPECT_EQ(data.GetString("Inventory"), R"({"Currency.Coins":25,"Arena.Token":2,"Vip.Default":-1})");
    TradeImplementation::InventoryController again(data);
    EXPECT_EQ(again.Items(), (Items{{Coins, 25}, {Tokens, 2}, {TradeItemId("Vip.Default"), -1}}));
}

TEST(InventoryControllerTest, ADamagedObjectIsRefusedAndLeftAsItWas) {
    // An array instead of an object, a text instead of a count, and a count past the 32-bit end of
    // 2147483647.
    for (const char* text : {R"([1, 2])", R"({"Currency.Coins": "many"})", R"({"Currency.Coins": 3000000000})"}) {
        SCOPED_TRACE(text);
        Support::Persistence::MemoryDataService data;
        data.SetString("Inventory", text);
        // The constructor itself reads the object and throws. Nothing is moved aside and no empty
        // inventory starts, unlike Load of the newer form.
        EXPECT_THROW(TradeImplementation::InventoryController{data}, Platform::DataException);
        EXPECT_EQ(data.GetString("Inventory"), text);
    }
}

} // namespace
