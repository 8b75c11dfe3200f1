// The Storage context: its component order, the two kinds of record kept apart by the indices, the
// flags that never notify without a change, and the text forms of its own components.

#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using Ecs::Storekeeper::EStorageType;
using Trade::TradeItemId;
using Zelk::Storekeeper::ItemId;

// A name's position here is its component index, so Highlight is 0 and TradeItemId is 10, as the
// constants checked below confirm. A component inserted in the middle shifts the indices after it,
// and StorageNamespaceAt and the expected count of 11 have to move with it.
const std::vector<std::string> kStorageOrder = {"Highlight",   "Destroyed", "Id",         "New",
                                                "Changed",     "Claimable", "ItemId",     "Quantity",
                                                "StorageType", "Suspended", "TradeItemId"};

// The namespace is chosen by position in kStorageOrder: Highlight, Destroyed, Id and New each have
// their own, and from Changed at index 4 onwards the default applies. An index past the end of the
// table would also get the default, so this function does no range check.
std::string StorageNamespaceAt(std::size_t index) {
    switch (index) {
    case 0:
        return "Ecs.Duderos";
    case 1:
        return "Ecs.Games";
    case 2:
        return "Ecs";
    case 3:
        return "Ecs.Quests";
    default:
        return "Ecs.Storekeeper";
    }
}

class StorageContextTest : public ::testing::Test {
protected:
    // The index look-ups in the tests depend on this call, and making it in the constructor puts
    // it ahead of the first record. GoogleTest builds a new fixture for each test, so ids such as
    // 1 and 2 can be used again without clashing.
    StorageContextTest() { storage.InitializeEntityIndices(); }

    // Builds the item kind of record, with an ItemId, the Storage type and no TradeItemId. The
    // entity is created before its id is added, so a duplicate id makes the call throw and no
    // reference is returned.
    StorageEntity& Entry(int id, const std::string& item, int quantity) {
        StorageEntity& entry = *storage.CreateEntity();
        entry.AddId(InstanceId(id));
        entry.AddItemId(ItemId(item));
        entry.AddQuantity(quantity);
        entry.AddStorageType(EStorageType::Storage);
        return entry;
    }
    // The counterpart of Entry: it sets a TradeItemId instead of an ItemId and uses the Inventory
    // type, so the two kinds differ both in key and in storage type.
    StorageEntity& Trade(int id, const std::string& tradeItem, int quantity) {
        StorageEntity& entry = *storage.CreateEntity();
        entry.AddId(InstanceId(id));
        entry.AddTradeItemId(TradeItemId(tradeItem));
        entry.AddQuantity(quantity);
        entry.AddStorageType(EStorageType::Inventory);
        return entry;
    }

    StorageContext storage;
};

TEST(StorageContextLayout, HoldsTheElevenComponentsInTheirOrder) {
    Support::Ecs::ExpectFinishedOrder<StorageComponentsLookup>(kStorageOrder, StorageNamespaceAt);
    Support::Ecs::ExpectCompleteInReport("Storage", 11, 4);
    EXPECT_EQ(StorageComponentsLookup::Highlight, 0);
    EXPECT_EQ(StorageComponentsLookup::TradeItemId, 10);
    EXPECT_EQ(StorageContext().contextInfo().name, "Storage");
}

TEST(StorageContextLayout, SharesTheSevenEntityInterfaces) {
    // These are compile-time checks, so losing one of the interfaces breaks the build instead of
    // failing a test.
    static_assert(std::is_base_of_v<Ecs::Storekeeper::IChangedEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::Duderos::IHighlightEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::IIdEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::Storekeeper::IItemIdEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::Quests::INewEntity, StorageEntity>);
    static_assert(std::is_base_of_v<Ecs::Storekeeper::IQuantityEntity, StorageEntity>);
    // Comparing addresses shows that the matcher is one lasting object handed out by reference,
    // not a new one per call.
    EXPECT_EQ(&StorageMatcher::Claimable(), &StorageMatcher::Claimable());
}

TEST_F(StorageContextTest, EachKindIsFoundOnlyUnderItsOwnKey) {
    StorageEntity& arrows = Entry(1, "Arrow", 10);
    StorageEntity& coins = Trade(2, "Arrow", 7); // a trade item that shares the item's text
    // Both records carry the text "Arrow", so a count of 1 on each side shows that the two key
    // types feed separate indices.
    EXPECT_EQ(GetEntitiesWithItemId(storage, ItemId("Arrow")).Count(), 1);
    EXPECT_TRUE(GetEntitiesWithItemId(storage, ItemId("Arrow")).Contains(&arrows));
    EXPECT_EQ(GetEntitiesWithTradeItemId(storage, TradeItemId("Arrow")).Count(), 1);
    EXPECT_TRUE(GetEntitiesWithTradeItemId(storage, TradeItemId("Arrow")).Contains(&coins));
    EXPECT_TRUE(GetEntitiesWithStorageType(storage, EStorageType::Storage).Contains(&arrows));
    EXPECT_FALSE(GetEntitiesWithStorageType(storage, EStorageType::Storage).Contains(&coins));
    EXPECT_EQ(GetEntityWithId(storage, InstanceId(2)), &coins);
    EXPECT_EQ(GetEntityWithId(storage, InstanceId(3)), nullptr);
    // Id 2 already belongs to coins. The different item and quantity do not help, because the id
    // index accepts one entity per id.
    EXPECT_THROW(Entry(2, "Bolt", 1), Platform::Exception);
}

TEST_F(StorageContextTest, HighlightReadsFalseAndAnUnsetFlagClearedSendsNothing) {
    StorageEntity& entry = Entry(1, "Arrow", 10);
    entry.isClaimable(true);
    entry.isSuspended(true);
    entry.isChanged(true);
    EXPECT_FALSE(entry.isHighlight());
    EXPECT_FALSE(entry.isNew());

    // The counter is attached after three flags were set, so their notifications stay out of the
    // sum and only the two clearing calls below can change it.
    Support::Ecs::EventCounter events(entry);
    entry.isNew(false);
    entry.isHighlight(false);
    EXPECT_EQ(events.added + events.replaced + events.removed, 0);
    EXPECT_FALSE(entry.isNew());
    EXPECT_TRUE(entry.isClaimable());
}

TEST_F(StorageContextTest, ItsOwnComponentsShowTheirValues) {
    StorageEntity& coins = Trade(2, "Currency.Coins", 7);
    EXPECT_EQ(coins.storageType().ToString(""), "StorageType[Inventory]");
    EXPECT_EQ(coins.tradeItemId().ToString(""), "TradeItemId[Currency.Coins]");
    // The component converts implicitly to a reference to its id, so no accessor for the field is
    // needed.
    const TradeItemId& id = coins.tradeItemId();
    EXPECT_EQ(id, TradeItemId("Currency.Coins"));
    coins.isClaimable(true);
    coins.isSuspended(true);
    const std::string text = coins.ToString();
    // Searching for parts of the text keeps the test independent of the order of the components
    // and of how the id and quantity are printed.
    EXPECT_NE(text.find("Claimable"), std::string::npos) << text;
    EXPECT_NE(text.find("Suspended"), std::string::npos) << text;
    EXPECT_NE(text.find("StorageType[Inventory]"), std::string::npos) << text;
}

} // namespace
