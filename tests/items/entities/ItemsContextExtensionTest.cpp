/*
 * Checks the static helpers that restore saved values onto built items, keep two context-wide
 * lists of item ids, and work out weapon errors, bag cells, quantities and an analytics text. Most
 * tests run on a bare ItemsContext that the fixture creates anew, and put on an entity just the
 * components the helper reads, so no containers or item factory are needed. In the load tests the
 * item is built first and the save entry applied on top, because the result depends on both. The
 * fixture also counts updates of the blocked-use list, which tells a call that replaces the list
 * from one that does nothing.
 */
#include "items/entities/builders/ItemsContextExtension.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::ContainerCell;
using Ecs::Storekeeper::ItemsContextExtension;
using Store::ItemId;
using Storekeeper::Weapons::EWeaponErrorState;
using Ui::Organizers::EContainerCellType;

class ItemsExtension : public testing::Test {
protected:
    ItemsContext items;
    int blockedReplaces = 0;

    // The subscription is made before a test can touch the list, so no update is missed. The tests
    // compare the counter with an earlier reading instead of with a fixed total.
    ItemsExtension() {
        (void)items.GetGroup(ItemsMatcher::BlockedUseItems()).OnEntityUpdated.Subscribe([this](auto&&...) {
            ++blockedReplaces;
        });
    }
};

TEST_F(ItemsExtension, LoadKeepsTheBuiltDurabilityForANegativeSave) {
    struct Case {
        float saved;
        float expected;
    };
    // A saved value of -1 means nothing was stored, so the built 50 stays; 20 is a real value and
    // replaces it.
    for (const Case& c : {Case{-1, 50}, Case{20, 20}}) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddDurability(50, 50);
        item.AddAdditionalDurability(3, 4);
        Saves::ItemSaveEntry entry;
        entry.Durability = c.saved;
        // Value and maximum are handled apart: the negative value keeps the built 3, while the
        // saved maximum of 9 replaces the built 4.
        entry.AdditionalDurability = -1;
        entry.AdditionalDurabilityMax = 9;
        entry.IsBroken = true;
        ItemsContextExtension::Load(item, entry);
        EXPECT_EQ(item.durability().Value, c.expected) << c.saved;
        // The main durability keeps the maximum it was built with, even when the value comes from
        // the save.
        EXPECT_EQ(item.durability().Max, 50.0F);
        EXPECT_EQ(item.additionalDurability().Value, 3.0F);
        EXPECT_EQ(item.additionalDurability().Max, 9.0F);
        EXPECT_TRUE(item.isBroken());
        EXPECT_FALSE(item.isAutoEquipProcessed());
    }
}

TEST_F(ItemsExtension, LoadOfABagNeverShrinksItAndTakesTheSavedLists) {
    struct Case {
        int saved;
        int expected;
    };
    // The larger of built and saved size wins. A save of 8 against a built 10 gives 10, so a bag
    // that has grown since the save keeps its new cells; a save of 12 gives 12.
    for (const Case& c : {Case{8, 10}, Case{12, 12}}) {
        ItemsEntity& bag = *items.CreateEntity();
        bag.AddBackpackSize(10);
        // The list components have to be present before Load, which fills in what the item already
        // has and adds nothing.
        bag.AddCellSettings(std::make_shared<std::vector<ContainerCell>>());
        bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>());
        Saves::ItemSaveEntry entry;
        entry.BackpackSize = c.saved;
        entry.BrokenCells->push_back(2);
        entry.CellSettings->push_back(ContainerCell{EContainerCellType::Coins, 1});
        ItemsContextExtension::Load(bag, entry);
        EXPECT_EQ(bag.backpackSize().Value, c.expected) << c.saved;
        // Pointers are compared here, not contents: the bag ends up holding the entry's own list
        // object, so the two share it from then on.
        EXPECT_EQ(bag.brokenCells().List, entry.BrokenCells);
        EXPECT_EQ(bag.cellSettings().List, entry.CellSettings);
        EXPECT_FALSE(bag.hasDurability()) << "only present components are restored";
    }
}

TEST_F(ItemsExtension, LoadRefillsTheMagazineUpToItsBuiltCapacity) {
    ItemsEntity& rifle = *items.CreateEntity();
    rifle.AddWeaponMagazine(5, 5);
    // The second magazine is built with no capacity, so its maximum of 4 below can come from the
    // save alone. The first one keeps its built maximum of 5.
    rifle.AddAdditionalWeaponMagazine(0, 0);
    Saves::ItemSaveEntry entry;
    entry.Magazine = 3;
    entry.AdditionalMagazine = 2;
    entry.AdditionalMagazineMax = 4;
    ItemsContextExtension::Load(rifle, entry);
    EXPECT_EQ(rifle.weaponMagazine().Value, 3);
    EXPECT_EQ(rifle.weaponMagazine().Max, 5);
    EXPECT_EQ(rifle.additionalWeaponMagazine().Value, 2);
    EXPECT_EQ(rifle.additionalWeaponMagazine().Max, 4);
    // The value is the sum of both magazines, 3 + 2 = 5.
    EXPECT_EQ(ItemsContextExtension::GetMagazineValue(rifle), 5);
}

TEST_F(ItemsExtension, TheContextListsHoldEachIdOnceAndReplaceOnEveryCall) {
    const ItemId knife("Knife");
    EXPECT_FALSE(ItemsContextExtension::HasInBlockedUseItems(items, knife)) << "no holder yet";
    // A removal before any add must neither fail nor create the component that holds the list.
    ItemsContextExtension::RemoveFromBlockedUseItems(items, knife);
    EXPECT_FALSE(items.hasBlockedUseItems()) << "removing makes no holder";

    ItemsContextExtension::AddInBlockedUseItems(items, knife);
    // The second add of the same id leaves a single entry.
    ItemsContextExtension::AddInBlockedUseItems(items, knife);
    EXPECT_EQ(*items.blockedUseItems().Items, std::vector<ItemId>{knife});
    // Read after the adds, so the next check does not depend on how many updates they caused.
    const int afterAdds = blockedReplaces;
    ItemsContextExtension::RemoveFromBlockedUseItems(items, ItemId("Absent"));
    EXPECT_EQ(blockedReplaces, afterAdds + 1) << "replaced even though nothing changed";
    EXPECT_FALSE(ItemsContextExtension::HasInUnbreakableItems(items, knife)) << "the other list is apart";

    // The knife is already listed and the axe is not. The result keeps the knife in first place
    // and appends the axe, so the order is that of first adding, not that of this vector.
    const std::vector<ItemId> both{ItemId("Axe"), knife};
    ItemsContextExtension::AddInBlockedUseItems(items, both);
    EXPECT_EQ(*items.blockedUseItems().Items, (std::vector<ItemId>{knife, ItemId("Axe")}));
    const int afterList = blockedReplaces;
    // The list forms return early on an empty vector, whereas removing a single absent id above
    // still replaced the component and raised an update.
    ItemsContextExtension::AddInBlockedUseItems(items, std::vector<ItemId>{});
    ItemsContextExtension::RemoveFromBlockedUseItems(items, std::vector<ItemId>{});
    EXPECT_EQ(blockedReplaces, afterList) << "an empty list does nothing";
    ItemsContextExtension::RemoveFromBlockedUseItems(items, both);
    EXPECT_TRUE(items.blockedUseItems().Items->empty());

    ItemsContextExtension::AddInUnbreakableItems(items, both);
    EXPECT_TRUE(ItemsContextExtension::HasInUnbreakableItems(items, knife));
    // Removing one id leaves the other entry of the same list in place, as the last check shows.
    ItemsContextExtension::RemoveFromUnbreakableItems(items, knife);
    EXPECT_FALSE(ItemsContextExtension::HasInUnbreakableItems(items, knife));
    EXPECT_TRUE(ItemsContextExtension::HasInUnbreakableItems(items, ItemId("Axe")));
}

TEST_F(ItemsExtension, WeaponErrors) {
    struct Case {
        bool broken;
        bool ammo;
        int magazine;
        int additional;
        EWeaponErrorState expected;
    };
    // Broken is checked first and hides the lack of bullets. That lack is reported when the weapon
    // uses ammo and both magazines are at 0; one round in either is enough. The last row has no
    // ammo component, so empty magazines are no error.
    const Case cases[] = {
        {true, true, 0, 0, EWeaponErrorState::Broken}, {false, true, 0, 0, EWeaponErrorState::NotEnoughBullets},
        {false, true, 0, 1, EWeaponErrorState::None},  {false, true, 1, 0, EWeaponErrorState::None},
        {false, false, 0, 0, EWeaponErrorState::None},
    };
    for (const Case& c : cases) {
        ItemsEntity& weapon = *items.CreateEntity();
        weapon.isBroken(c.broken);
        // The component is left out altogether for a weapon without ammo, rather than added with
        // an empty id.
        if (c.ammo) weapon.AddWeaponAmmo(ItemId("Ammo"));
        weapon.AddWeaponMagazine(c.magazine, 5);
        weapon.AddAdditionalWeaponMagazine(c.additional, 5);
        EXPECT_EQ(ItemsContextExtension::CheckWeaponError(weapon), c.expected)
            << c.broken << c.ammo << c.magazine << c.additional;
    }
}

TEST_F(ItemsExtension, BagCellsAndQuantities) {
    ItemsEntity& bag = *items.CreateEntity();
    bag.AddBackpackSize(15);
    bag.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::Ads5, 1}, {EContainerCellType::Coins, 1}}));
    bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>());
    EXPECT_EQ(ItemsContextExtension::HasIntactCell(bag), std::make_pair(true, true));
    // The parentheses make a vector of 15 entries with the value 0, as many as the bag's size.
    // Just the first half of the result changes; the second stays true.
    bag.ReplaceBrokenCells(std::make_shared<std::vector<std::int32_t>>(15, 0));
    EXPECT_EQ(ItemsContextExtension::HasIntactCell(bag), std::make_pair(false, true));

    // The types whose name ends in 5 stand for five cells at once, the others below for one.
    for (auto type : {EContainerCellType::Ads5, EContainerCellType::Coins5, EContainerCellType::LockedCell5,
                      EContainerCellType::ChestLockedCell5}) {
        EXPECT_EQ(ItemsContextExtension::GetQuantity(type), 5);
    }
    for (auto type : {EContainerCellType::Cell, EContainerCellType::Ads, EContainerCellType::Vip}) {
        EXPECT_EQ(ItemsContextExtension::GetQuantity(type), 1);
    }
    EXPECT_TRUE(ItemsContextExtension::IsEquipment(Store::EItemType::Tool));
    EXPECT_TRUE(ItemsContextExtension::IsEquipment(Store::EItemType::Cloth));
    EXPECT_FALSE(ItemsContextExtension::IsEquipment(Store::EItemType::Ammo));
}

TEST(ItemsAnalytics, LootSkipsEmptyEntriesInItsOrder) {
    Platform::InsertionOrderedMap<ItemId, std::int32_t> loot;
    EXPECT_EQ(ItemsContextExtension::ToAnalytics(loot), "");
    loot.Set(ItemId("a"), 2);
    loot.Set(ItemId("b"), 0);
    loot.Set(ItemId("c"), 1);
    loot.Set(ItemId("d"), -4);
    // The entries with 0 and -4 are dropped together with their separator, and the rest keep the
    // order in which they were set.
    EXPECT_EQ(ItemsContextExtension::ToAnalytics(loot), "a_2, c_1");
}

} // namespace
