#include "items/entities/containers/ContainerLoader.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Saves::ContainerSave;
using Saves::ItemSaveEntry;

// Items as the game makes them: a bag has its configured size of 4, an unknown kind cannot be made.
struct Factory final : Ecs::Storekeeper::IStorekeeperItemsFactory {
    explicit Factory(Support::Items::FakeItemEntities& items) : _items(items) {}
    ItemsEntity& Create(const Zelk::Storekeeper::ItemId& id) override {
        if (id.Value() == "Unknown") throw Platform::Exception("No item " + id.Value());
        ItemsEntity& item = _items.Make(id);
        if (id.Value() == "Bag") item.AddBackpackSize(4);
        // A rifle wears down from 100 and holds 30 rounds.
        if (id.Value() == "Rifle") {
            item.AddDurability(100.0f, 100.0f);
            item.AddWeaponMagazine(30, 30);
        }
        return item;
    }
    Support::Items::FakeItemEntities& _items;
};

ItemSaveEntry Entry(const std::string& id, std::int32_t cell, std::int32_t quantity) {
    ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId(id);
    entry.Cell = cell;
    entry.Quantity = quantity;
    return entry;
}

struct ContainerLoaderTest : ::testing::Test {
    Support::Items::EntityContainerWorld world;
    Factory factory{world.itemFactory};
    Support::Persistence::MemoryDataService store;
    Saves::ContainerLoader loader{factory, store};
};

// Without a stored size the items go into the present cells, of the pool beyond the visible ones too.
TEST_F(ContainerLoaderTest, ZeroCellsCountLoadsIntoThePresentCells) {
    StorekeeperEntity& chest = *world.factory.CreateDynamic(3, 5, EContainerType::Chest);
    chest.ReplaceAdvertiseWatched(2);
    ContainerSave save;
    save.Items = {Entry("Wood", 0, 7), Entry("Stone", 4, 2)};
    save.ItemCells->emplace_back(Ui::Organizers::EContainerCellType::Ads, 1);
    loader.Load(chest, save);
    EXPECT_FALSE(chest.hasResize());
    EXPECT_EQ(chest.advertiseWatched().Amount, 2);
    EXPECT_EQ(chest.cellSettings().List, save.ItemCells);
    EXPECT_TRUE(chest.isChanged());
    const auto& pool = *chest.cellsPool().Array;
    EXPECT_EQ(pool[0]->Quantity(), 7);
    EXPECT_EQ(pool[4]->Quantity(), 2);
    EXPECT_TRUE(pool[4]->Contains(Zelk::Storekeeper::ItemId("Stone")));
}

TEST_F(ContainerLoaderTest, StoredSizeAndAdvertsReplaceTheContainers) {
    StorekeeperEntity& chest = *world.factory.CreateDynamic(3, 5, EContainerType::Chest);
    ContainerSave save;
    save.CellsCount = 5;
    save.AdvertiseWatched = 3;
    loader.Load(chest, save);
    EXPECT_EQ(chest.resize().NewSize, 5);
    EXPECT_EQ(chest.advertiseWatched().Amount, 3);
}

// A backpack keeps the larger of its stored and configured sizes.
TEST_F(ContainerLoaderTest, BackpackKeepsTheLargerSize) {
    for (const auto& [stored, expected] : {std::pair{2, 4}, std::pair{9, 9}}) {
        StorekeeperEntity& spine = *world.factory.CreateDynamic(1, 1, EContainerType::Spine);
        ItemSaveEntry bag = Entry("Bag", 0, 1);
        bag.BackpackSize = stored;
        ContainerSave save;
        save.Items = {bag};
        loader.Load(spine, save);
        const auto& cell = *(*spine.cellsPool().Array)[0];
        const ItemsEntity* item = GetEntityWithItemInstanceId(world.items, cell.Item());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->backpackSize().Value, expected) << stored;
    }
}

// A bad entry between two good ones is logged, told to the store and passed over; both good ones load.
TEST_F(ContainerLoaderTest, BadEntriesArePassedOver) {
    for (const ItemSaveEntry& bad : {Entry("Wood", 9, 1), Entry("Unknown", 1, 1)}) {
        StorekeeperEntity& chest = *world.factory.CreateDynamic(3, 3, EContainerType::Chest);
        ContainerSave save;
        save.Items = {Entry("Stone", 0, 2), bad, Entry("Rope", 2, 3)};
        Platform::LogCapture capture;
        loader.Load(chest, save);
        ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        const std::string line = capture.Lines()[0].text;
        EXPECT_NE(line.find("Chest"), std::string::npos) << line;
        EXPECT_NE(line.find(bad.Id.Value()), std::string::npos) << line;
        EXPECT_NE(line.find("cell " + std::to_string(bad.Cell)), std::string::npos) << line;
        ASSERT_EQ(store.dropped.size(), 1u);
        EXPECT_EQ(store.dropped[0], bad.Id.Value() + " in cell " + std::to_string(bad.Cell) + " of Chest");
        store.dropped.clear();
        const auto& pool = *chest.cellsPool().Array;
        EXPECT_EQ(pool[0]->Quantity(), 2);
        EXPECT_TRUE(pool[1]->IsEmpty());
        EXPECT_EQ(pool[2]->Quantity(), 3);
    }
}

// Wear and rounds above the item's own maximum lie outside their domain: the item loads at its
// maximum, and the value is told to the store (a save without a sum so counts as damaged); at or
// below its maximum, or at the item's own value (negative), nothing is told.
TEST_F(ContainerLoaderTest, WearOrRoundsAboveTheItemsMaximumLoadAtItAndAreTold) {
    struct Case {
        const char* name;
        float durability;
        std::int32_t magazine;
        float loadedDurability;
        std::int32_t loadedMagazine;
        const char* told;
    };
    const Case cases[] = {
        {"within", 40.0f, 12, 40.0f, 12, nullptr},
        {"at the maximum", 100.0f, 30, 100.0f, 30, nullptr},
        {"the item's own", -1.0f, 0, 100.0f, 0, nullptr},
        {"wear above", 900.0f, 30, 100.0f, 30, "Rifle in cell 0 of Chest (a durability of 900 above its 100)"},
        {"rounds above", 50.5f, 31, 50.5f, 30, "Rifle in cell 0 of Chest (a magazine of 31 above its 30)"},
        {"both above", 100.25f, 999, 100.0f, 30,
         "Rifle in cell 0 of Chest (a durability of 100.25 above its 100, a magazine of 999 above its 30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorekeeperEntity& chest = *world.factory.CreateDynamic(1, 1, EContainerType::Chest);
        ItemSaveEntry rifle = Entry("Rifle", 0, 1);
        rifle.Container = EContainerType::Chest;
        rifle.Durability = c.durability;
        rifle.Magazine = c.magazine;
        ContainerSave save;
        save.Items = {rifle};
        Platform::LogCapture capture;
        loader.Load(chest, save);
        const auto& cell = *(*chest.cellsPool().Array)[0];
        const ItemsEntity* item = GetEntityWithItemInstanceId(world.items, cell.Item());
        ASSERT_NE(item, nullptr) << "the item is kept";
        EXPECT_EQ(item->durability().Value, c.loadedDurability);
        EXPECT_EQ(item->weaponMagazine().Value, c.loadedMagazine);
        if (c.told == nullptr) {
            EXPECT_TRUE(store.dropped.empty());
            EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);
        } else {
            EXPECT_EQ(store.dropped, std::vector<std::string>{c.told});
            EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
        }
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
        store.dropped.clear();
    }
}

} // namespace
