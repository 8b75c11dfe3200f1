// The inventory cheats on a small player: emptying pockets and backpack and when the backpack is
// left alone, the trade inventory's report, the worn backpack's size, break and repair (and their
// absence), the revive kit's purchase, stacks of 1000 and the locked-cell look-up.

#include "debug/cheats/items/InventoryCheats.h"

#include "debug/cheats/items/ItemCheatsWorld.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/durability/WearServices.h"
#include "items/use/backpack/BackpackDamage.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "platform/core/LogSink.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace InventoryCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using ItemCheatsWorld::EContainerType;

// Answers a purchase inside the Buy call itself, with a value-initialised result, so a test can
// check what was bought straight after the press.
class RecordingStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // Goes through the longer overload with a quantity of 1, so either way of buying leaves one
    // entry in bought.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        // The quantity is not kept: buying three of a product in one call leaves its id here once.
        bought.push_back(id.Value());
        if (callback) callback(id, Trade::EPurchaseResult{});
    }
    std::vector<std::string> bought;
};

// Breaks two cells of whatever backpack it is handed and remembers it.
class TwoCellsDamage final : public Ecs::Storekeeper::IBackpackDamageProcessor {
public:
    std::int32_t GetCellsCountToBreak(const ItemsEntity*) override { return 2; }
    // Reports the same 2 as GetCellsCountToBreak but leaves the bag's own broken-cell list as it
    // is; the pointer kept is what proves which bag was handed over.
    std::int32_t Broke(ItemsEntity* backpack) override {
        broken.push_back(backpack);
        return 2;
    }
    std::int32_t Broke(Saves::ItemSaveEntry&) override { return 0; }
    std::vector<ItemsEntity*> broken;
};

// The members form one chain, built top to bottom: the containers live in world, equipment reads
// world, death takes equipment, shared and damage, and cheats takes nearly all of them. Keep that
// order, since a member moved above one it is built from would use it before its construction.
class InventoryPanel : public ::testing::Test {
protected:
    InventoryPanel() {
        // The constructor body runs once the members exist, so cheats already holds dudero here;
        // the indices are set up before a test creates any entity in either context.
        dudero.InitializeEntityIndices();
        sharedContext.InitializeEntityIndices();
        cheats.Create(panel.drawer);
    }

    void Press(const std::string& label) { Panel::Click(Must(Panel::Find(panel.root, label))); }

    // A bag on the player's spine, of that size and with those cells broken.
    ItemsEntity& WearBag(std::int32_t size, std::vector<std::int32_t> broken) {
        // The spine is made with a single cell, index 0, so a test has room for one worn bag.
        ItemsEntity& bag = world.Put(spine, 0, "Bag.Small");
        bag.AddBackpackSize(size);
        // An empty argument still gives the bag a list, just one without entries, so List can be
        // read without a null check.
        bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::move(broken)));
        return bag;
    }

    ItemCheatsWorld::PlayerWorld world;
    StorekeeperEntity& spine = world.Container(EContainerType::Spine, 1);
    StorekeeperEntity& pockets = world.Container(EContainerType::Pockets, 2);
    StorekeeperEntity& backpack = world.Container(EContainerType::Backpack, 2);
    SharedContext sharedContext;
    Shared::SharedContextProvider shared{sharedContext};
    DuderoContext dudero;
    Support::Economy::CountingInventory trade;
    Trade::EquipmentProvider equipment{world.storekeeper(), world.items(), world.game};
    TwoCellsDamage damage;
    // The Broke button reaches the damage double through this processor, which is how a test sees
    // the worn bag arrive in damage.broken.
    Ecs::Storekeeper::BackpackDamageDeathProcessor death{equipment, shared, damage, world.game};
    RecordingStore store;
    Panel panel;
    Ui::Cheats::InventoryCheats cheats{world.game, world.storekeeper(), trade, equipment, death, dudero,
                                       store,      world.umpire};
};

// The backpack is tried in three states of the spine: no bag, a bag under a spine flagged empty,
// and a bag under a spine that is not. The rocks must survive the first two.
TEST_F(InventoryPanel, ClearingEmptiesPocketsAlwaysAndTheBackpackOnlyUnderAWornBag) {
    using Support::Items::EntityContainerWorld;
    world.Put(pockets, 0, "Planks");
    world.Put(pockets, 1, "Nails");
    world.Put(backpack, 0, "Rocks");
    Press("Clear\npockets");
    // Describe writes an underscore for an empty cell and kind:count for a filled one. The pockets
    // are cleared although no bag is worn yet.
    EXPECT_EQ(EntityContainerWorld::Describe(pockets), "_ _");

    Press("Clear\nbackpack"); // the spine's cell is empty
    EXPECT_EQ(EntityContainerWorld::Describe(backpack), "Rocks:1 _");
    WearBag(10, {});
    spine.isEmpty(true); // a spine flagged empty counts as no bag
    Press("Clear\nbackpack");
    EXPECT_EQ(EntityContainerWorld::Describe(backpack), "Rocks:1 _");
    // The flag is the one thing changed between the refused press and the one that clears, so it
    // alone decides the outcome.
    spine.isEmpty(false);
    Press("Clear\nbackpack");
    EXPECT_EQ(EntityContainerWorld::Describe(backpack), "_ _");
}

TEST_F(InventoryPanel, TheWornBagGrowsBreaksAndIsRepaired) {
    ItemsEntity& bag = WearBag(20, {1, 4});
    Press("Backpack\n+10 cells");
    EXPECT_EQ(bag.backpackSize().Value, 30);
    // Adding 10 to 2147483644 would pass the largest 32-bit value by 7, so the size must stop at
    // 2147483647 and not wrap to a negative one.
    bag.ReplaceBackpackSize(std::numeric_limits<std::int32_t>::max() - 3);
    Press("Backpack\n+10 cells");
    EXPECT_EQ(bag.backpackSize().Value, std::numeric_limits<std::int32_t>::max());
    Press("Broke\nbackpack");
    EXPECT_EQ(damage.broken, (std::vector<ItemsEntity*>{&bag}));
    Press("Repair\nbackpack");
    // One press removes both broken cells, 1 and 4, given to WearBag above.
    EXPECT_TRUE(bag.brokenCells().List->empty());
}

// No bag in the Bag slot: each backpack row logs what is missing and changes nothing.
TEST_F(InventoryPanel, WithoutABagTheBackpackRowsChangeNothing) {
    Platform::LogCapture log;
    Press("Backpack\n+10 cells");
    Press("Repair\nbackpack");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 2u);
    // This bag is worn but has no size, so the +10 row must leave it without one instead of
    // starting from zero.
    ItemsEntity& sizeless = world.Put(spine, 0, "Bag.Odd");
    Press("Backpack\n+10 cells");
    EXPECT_FALSE(sizeless.hasBackpackSize());
    Press("Repair\nbackpack");
    // The test gives this bag no broken-cell list, yet after the repair List must be there to read
    // and have no entries.
    EXPECT_TRUE(sizeless.brokenCells().List->empty());
}

// The report lists every trade item as "id: count" on its own line, and starts afresh each time.
TEST_F(InventoryPanel, InventoryInfoLogsEachTradeItemOnceAPress) {
    trade.Add(Trade::TradeItemId("Currency.Coins"), 250);
    trade.Add(Trade::TradeItemId("Currency.Gems"), 3);
    Platform::LogCapture log;
    Press("Inventory\ninfo");
    Press("Inventory\ninfo");
    // Two presses make two log entries: a report is a single entry with line breaks inside it, not
    // one entry per item.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("[InventoryInfoCheat]"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Currency.Coins: 250\nCurrency.Gems: 3\n"), std::string::npos);
    EXPECT_EQ(log.Lines()[1].text, log.Lines()[0].text);
}

TEST_F(InventoryPanel, ReviveKitIsBoughtAndStacksAreSetOnThePlayer) {
    Press("Get\nReviveKit");
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Product.Booster.Defibrillator"}));
    Press("Стаки по 1000");
    // The stack size is read from the player's Umpire entity, not from the Game entity that
    // carries the same id.
    EXPECT_EQ(world.umpire.playerEntity()->additionalStackSize().Value, 1000);
}

TEST_F(InventoryPanel, TheLockedCellIsTheFirstVisibleOneOfItsContainer) {
    const Zelk::Storekeeper::ContainerId id = backpack.container().Id;
    // Makes a cell entity of the container under test, so the entities it creates differ in type
    // and visibility alone.
    const auto element = [&](Ui::Organizers::EContainerCellType type, bool visible) {
        DuderoEntity* entity = dudero.CreateEntity();
        entity->AddContainerId(id);
        entity->AddContainerCellType(type);
        entity->isVisible(visible);
        return entity;
    };
    element(Ui::Organizers::EContainerCellType::LockedCell, false);
    // Two near misses: the entity above has the right type but is hidden, and this one is visible
    // but of another type. GetCell must pass over both and return null.
    element(Ui::Organizers::EContainerCellType::LockedCell5, true);
    EXPECT_EQ(cheats.GetCell(id), nullptr);
    DuderoEntity* locked = element(Ui::Organizers::EContainerCellType::LockedCell, true);
    DuderoEntity* unequip = dudero.CreateEntity();
    unequip->AddName("Root.Inventory.ContextMenu.Unequip");
    // The pair holds the visible locked cell first and the entity found by the Unequip name
    // second. The earlier near misses are still in the context and must not be picked.
    EXPECT_EQ(cheats.GetDuderos(), std::make_pair(locked, unequip));
}

} // namespace InventoryCheatsTest
