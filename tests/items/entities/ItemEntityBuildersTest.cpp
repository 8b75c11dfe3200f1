/*
 * Checks how items are built and ended: the factory makes the common components from an item row,
 * and the kind builders add theirs from the extension tables. The fixture reads the JSON rows into
 * databases, hands those to the builders and gives the builders to one factory over a shared items
 * context. Tests create an item by id, then compare its components with the numbers in its rows.
 * The later tests cover failed creation and Destroy, including the buffs a destroyed weapon takes
 * back from its owner.
 */
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"

#include "../configuration/ItemTablesFixture.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::ItemsContextFactory;
using Store::ItemId;

// Extension rows join an item row through ParentId, which has to equal an Id in items.json. The
// numbers differ on purpose where two rows meet: Spade has durability 9 as a tool and 70 as a
// weapon, so a test can tell which row won.
ItemTables::Files Rows() {
    return {
        {"items.json", R"([
            {"Id": "Knife", "Type": "Weapon", "StackSize": 1, "Grade": "Rare", "Level": 2, "TypeId": "Blade",
             "IsUnbreakable": true, "NotLostAtDeath": true},
            {"Id": "Rifle", "Type": "Weapon", "StackSize": 1},
            {"Id": "Ammo", "Type": "Ammo", "StackSize": 30, "IsMergeable": true, "TypeId": "Ammo"},
            {"Id": "Spade", "Type": "Tool", "StackSize": 1},
            {"Id": "Axe", "Type": "Tool", "StackSize": 1},
            {"Id": "Soup", "Type": "Consumable", "StackSize": 5},
            {"Id": "Pill", "Type": "Consumable", "StackSize": 20},
            {"Id": "Kit", "Type": "Modification", "StackSize": 3},
            {"Id": "Can", "Type": "Trash", "StackSize": 10}
        ])"},
        {"consumables.json", R"([
            {"ParentId": "Soup", "Type": "Food", "Replacement": "Can", "Durability": 1,
             "Parameters": [{"Type": "Hunger", "Amount": 10}]},
            {"ParentId": "Pill", "Type": "Medicine", "Durability": 2}
        ])"},
        {"weapons.json", R"([
            {"ParentId": "Knife", "TypeId": "Melee", "Durability": 40, "Attack": 7, "StealthMultiplier": 2,
             "AttackCooldown": 0.5, "CriticalChance": 0.005, "CriticalDamage": -0.02, "CanExecute": true,
             "Parameters": [{"Type": "LoadCapacity", "Amount": 3}]},
            {"ParentId": "Rifle", "TypeId": "Ranged", "Durability": 60, "CapacityMagazine": 5, "Ammo": "Ammo",
             "CriticalChance": 0.02},
            {"ParentId": "Spade", "TypeId": "Fists", "Durability": 70, "Attack": 3}
        ])"},
        {"tools.json", R"([
            {"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true, "Durability": 9,
             "Parameters": [{"Type": "AdditionalResources", "Amount": 1}]},
            {"ParentId": "Axe", "TypeId": "Axe", "Durability": 30}
        ])"},
        {"modification_kits.json", R"([{"ParentId": "Kit", "Parameters": [{"Type": "Durability", "Amount": 25}]}])"},
    };
}

// The item layer of one scene over the rows above, with the builders in the scene's order.
class ItemBuilding : public testing::Test, protected ItemTables::Databases {
protected:
    // Members are constructed in the order they are declared, so the buff provider, contexts and
    // id generator must stay above the builders and the factory that take them.
    Storekeeper::Clothes::ClothParameterBuffProvider buffProvider;
    ItemsContext items;
    UmpireContext umpire;
    Store::ItemInstanceIdGenerator ids;

    // The databases such as kits and consumables come from the base class, which is constructed
    // before any member, so they are ready for the builders here.
    Ecs::Storekeeper::ModificationKitEntityBuilder kitBuilder{kits};
    Ecs::Storekeeper::ConsumableEntityBuilder consumableBuilder{consumables};
    Ecs::Storekeeper::WeaponAmmoEntityBuilder ammoBuilder;
    Ecs::Storekeeper::ToolEntityBuilder toolBuilder{tools, buffProvider};
    Ecs::Storekeeper::WeaponEntityBuilder weaponBuilder{weapons, buffProvider, umpire};
    // The tool builder stands before the weapon builder. The Spade test counts on this result:
    // tool buffs come first in the list, and the weapon row's durability is the one that stays.
    ItemsContextFactory factory{
        {{&kitBuilder, &consumableBuilder, &ammoBuilder, &toolBuilder, &weaponBuilder}, database, ids, items}};

    // The indices are set up before a test creates its first entity, because the tests find items
    // by instance id and item id, and wielders by their id.
    ItemBuilding() : Databases(ItemTables::Read(Rows())) {
        items.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
    }

    // The factory has two interfaces, and the type of the reference picks one. This one returns
    // the entity itself, while the library's IItemsFactory returns an instance id.
    ItemsEntity& Make(const std::string& id) {
        Ecs::Storekeeper::IStorekeeperItemsFactory& entities = factory;
        return entities.Create(ItemId(id));
    }

    // Keeps the order of the buff list, so comparing the result checks order as well as content.
    // The item must have a buff list, since it is dereferenced unasked.
    static std::vector<std::string> BuffNames(const ItemsEntity& item) {
        std::vector<std::string> names;
        for (const auto& buff : *item.buffs().List) names.push_back(buff->Name());
        return names;
    }
};

TEST_F(ItemBuilding, EveryItemGetsTheCommonComponentsFromItsRow) {
    Store::IItemsFactory& library = factory;
    // The library's Create hands back an instance id, so the entity has to be found again through
    // the context's index. That makes this a check of the index too.
    const Store::ItemInstanceId instance = library.Create(ItemId("Knife"));
    ItemsEntity* knife = GetEntityWithItemInstanceId(items, instance);
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->itemId().Id, ItemId("Knife"));
    EXPECT_EQ(knife->itemType().Value, Store::EItemType::Weapon);
    EXPECT_EQ(knife->grade().Value, Store::EGrade::Rare);
    EXPECT_EQ(knife->stackSize().Value, 1);
    EXPECT_EQ(knife->additionalStackSize().Value, 0);
    // A new item starts with quantity 1 whatever its StackSize. StackSize is the limit of a stack:
    // 1 for the Knife, which is therefore not stackable, and 30 for the Ammo, which is.
    EXPECT_EQ(knife->quantity().Value, 1);
    EXPECT_FALSE(knife->isMergeable());
    EXPECT_FALSE(knife->isStackable());
    EXPECT_TRUE(knife->isNotLostAtDeath());
    // Icon, key and parent follow the type, not the id.
    EXPECT_EQ(knife->iconId().Value, "Blade");
    EXPECT_EQ(knife->localization().Key, "Blade");
    EXPECT_EQ(knife->itemIdParent().Id, ItemId("Blade"));
    EXPECT_EQ(knife->level().Value, 2);
    EXPECT_FALSE(knife->hasCellId()) << "the creator places the item";

    ItemsEntity& ammo = Make("Ammo");
    EXPECT_TRUE(ammo.isMergeable());
    EXPECT_TRUE(ammo.isStackable());
    EXPECT_FALSE(ammo.isEquippable());
    // Both items draw from the one id generator. Their instance ids must differ, because lookup
    // and Destroy tell items apart by them.
    EXPECT_NE(ammo.itemInstanceId().Value, knife->itemInstanceId().Value);
}

// The size of a critical value decides, not its sign. The Knife's chance of 0.005 gives no buff,
// while its damage of -0.02 does, and the Rifle's chance of 0.02 is kept as well.
TEST_F(ItemBuilding, WeaponBuffsSkipCriticalsBelowTheThresholdWhateverTheirSign) {
    ItemsEntity& knife = Make("Knife");
    EXPECT_TRUE(knife.isEquippable());
    EXPECT_FALSE(knife.isUnbreakable()) << "the weapon row replaces the item row's value";
    EXPECT_EQ(knife.durability().Value, 40.0F);
    EXPECT_EQ(knife.durability().Max, 40.0F);
    EXPECT_EQ(knife.weaponType().Type, EWeaponType::Melee);
    EXPECT_TRUE(knife.isCanExecute());
    EXPECT_FALSE(knife.hasWeaponMagazine());
    EXPECT_FALSE(knife.hasWeaponAmmo());
    // The order is part of the expectation: the fixed weapon buffs, then the criticals that pass,
    // then the row's Parameters.
    const std::vector<std::string> expected{"AttackParameter", "StealthDamageMultiplierParameter",
                                            "AttackCooldownParameter", "CriticalDamageMultiplier",
                                            "LoadCapacityParameter"};
    EXPECT_EQ(BuffNames(knife), expected);

    ItemsEntity& rifle = Make("Rifle");
    // The magazine starts full: CapacityMagazine 5 sets both the value and the maximum, and the
    // additional magazine starts at 0.
    EXPECT_EQ(rifle.weaponMagazine().Value, 5);
    EXPECT_EQ(rifle.weaponMagazine().Max, 5);
    EXPECT_EQ(rifle.additionalWeaponMagazine().Value, 0);
    EXPECT_EQ(rifle.weaponAmmo().Item, ItemId("Ammo"));
    // The Rifle's row gives no attack, stealth or cooldown value, yet those three buffs are still
    // expected. The threshold applies to the criticals alone.
    const std::vector<std::string> rifleBuffs{"AttackParameter", "StealthDamageMultiplierParameter",
                                              "AttackCooldownParameter", "CriticalChanceMultiplier"};
    EXPECT_EQ(BuffNames(rifle), rifleBuffs);
}

TEST_F(ItemBuilding, AToolThatIsAWeaponEndsWithBothRowsAndTheWeaponsDurability) {
    ItemsEntity& spade = Make("Spade");
    EXPECT_TRUE(spade.hasTool());
    EXPECT_TRUE(spade.hasWeapon());
    EXPECT_EQ(spade.weaponType().Type, EWeaponType::Fists);
    // 70 comes from weapons.json. A result of 9 would mean that the tool row had been applied
    // last.
    EXPECT_EQ(spade.durability().Max, 70.0F);
    const std::vector<std::string> expected{"AdditionalResourcesParameter", "AttackParameter",
                                            "StealthDamageMultiplierParameter", "AttackCooldownParameter"};
    EXPECT_EQ(BuffNames(spade), expected) << "tool parameters first";

    // The Axe has no IsWeapon and no weapon row, so it stays a plain tool. Its buff list exists
    // but is empty, which lets code read the list of a tool without parameters.
    ItemsEntity& axe = Make("Axe");
    EXPECT_FALSE(axe.hasWeapon());
    EXPECT_FALSE(axe.hasWeaponType());
    EXPECT_EQ(axe.durability().Value, 30.0F);
    EXPECT_EQ(axe.additionalDurability().Max, 0.0F);
    EXPECT_TRUE(axe.buffs().List->empty());
}

// The Soup's durability of 1 gives no Durability component, while the Pill's 2 gives a value and a
// maximum of 2.
TEST_F(ItemBuilding, ConsumablesWearOnlyFromTwoUses) {
    ItemsEntity& soup = Make("Soup");
    EXPECT_TRUE(soup.isUsable());
    EXPECT_FALSE(soup.hasDurability()) << "durability 1 uses up the stack";
    EXPECT_EQ(soup.replaceable().Item, ItemId("Can"));
    // Parameters is held by pointer, so equality here means the same array and not equal contents.
    // A change made through the item would show up in the row.
    EXPECT_EQ(soup.consumeParameters().Array, consumables.Get(ItemId("Soup"))->Parameters) << "the row's own array";
    EXPECT_EQ(soup.consumable().Item, consumables.Get(ItemId("Soup")));

    ItemsEntity& pill = Make("Pill");
    EXPECT_EQ(pill.durability().Value, 2.0F);
    EXPECT_EQ(pill.durability().Max, 2.0F);
    EXPECT_FALSE(pill.hasReplaceable());

    ItemsEntity& kit = Make("Kit");
    EXPECT_TRUE(kit.isUsable());
    EXPECT_EQ(kit.modificationParameters().Array, kits.Get(ItemId("Kit"))->Parameters);
}

TEST_F(ItemBuilding, AFailedCreationLeavesNoEntityBehind) {
    Platform::LogCapture log;
    // The count is taken before the first failure, and both failing creations are measured against
    // it.
    const int before = items.count();
    EXPECT_THROW(Make("Nope"), Platform::Exception) << "no item row";
    EXPECT_EQ(items.count(), before);

    // A kind whose extension table lacks its row fails in its builder, after the common components.
    Storekeeper::ConsumableItemDatabase noConsumables{Storekeeper::ConsumableData(ItemTables::Read({})->_consumables)};
    // Soup is in the item table the factory reads, so creation gets as far as this builder and
    // fails there, when an entity already exists that has to be taken back.
    Ecs::Storekeeper::ConsumableEntityBuilder rowless{noConsumables};
    ItemsContextFactory lacking{{{&rowless}, database, ids, items}};
    Ecs::Storekeeper::IStorekeeperItemsFactory& entities = lacking;
    EXPECT_THROW(entities.Create(ItemId("Soup")), Platform::Exception);
    EXPECT_EQ(items.count(), before);
    // The index is asked as well as the count, because an entry left in it would still lead a
    // lookup to the failed item.
    EXPECT_TRUE(GetEntitiesWithItemId(items, ItemId("Soup")).Empty());
}

TEST_F(ItemBuilding, DestroyTakesOffTheKindsComponentsAndTheMarks) {
    ItemsEntity& pill = Make("Pill");
    // Make places nothing, so the cell and container marks are put on by hand to give Destroy
    // something to take off.
    pill.AddCellId(Store::CellId(3));
    pill.AddContainerId(Store::ContainerId(100));
    Store::IItemsFactory& library = factory;
    library.Destroy(pill.itemInstanceId().Value);
    // Destroy marks the entity and strips it but does not remove it from the context, which is why
    // the reference can still be read below.
    EXPECT_TRUE(pill.isDestroyed());
    EXPECT_FALSE(pill.hasCellId());
    EXPECT_FALSE(pill.hasContainerId());
    EXPECT_FALSE(pill.hasConsumable());
    EXPECT_FALSE(pill.hasConsumeParameters());
    EXPECT_FALSE(pill.hasDurability());
    EXPECT_TRUE(pill.hasItemId()) << "the common components go with the entity";

    // An item in no cell, as a full virtual container leaves one, is still ended.
    ItemsEntity& loose = Make("Kit");
    library.Destroy(loose.itemInstanceId().Value);
    EXPECT_TRUE(loose.isDestroyed());
    EXPECT_FALSE(loose.hasModificationKit());
}

TEST_F(ItemBuilding, DestroyOfAnUnknownInstanceFailsNamingIt) {
    Store::IItemsFactory& library = factory;
    try {
        // The item id is a real one, but the number 777 was not drawn from the generator, so no
        // entity carries this instance id.
        library.Destroy(Store::ItemInstanceId(ItemId("Knife"), 777));
        // FAIL records the failure and returns from the test, so the handler below does not
        // mistake it for the expected exception.
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("777"), std::string::npos) << error.what();
    }
}

TEST_F(ItemBuilding, DestroyOfAWieldedWeaponQueuesItsBuffsOffTheOwner) {
    UmpireEntity& owner = *umpire.CreateEntity();
    owner.AddId(InstanceId(42));
    // The owner needs this list before Destroy runs, because the removals are queued in it and not
    // applied on the spot.
    owner.AddBuffModifications(std::make_shared<std::vector<Ecs::Umpire::BuffModification>>());
    ItemsEntity& knife = Make("Knife");
    knife.AddOwner(InstanceId(42));
    // The list is copied, because Destroy takes the weapon's components off. The copied pointers
    // still identify the same buffs afterwards.
    const auto buffs = *knife.buffs().List;

    Store::IItemsFactory& library = factory;
    library.Destroy(knife.itemInstanceId().Value);
    const auto& queue = *owner.buffModifications().List;
    // An assertion, because the loop uses the queue's index on the copied list. The Knife's row
    // gives five buffs, so five removals are expected, in the same order.
    ASSERT_EQ(queue.size(), buffs.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(queue[i].Value, buffs[i]);
        EXPECT_EQ(queue[i].Applicator, InstanceId(42));
        EXPECT_EQ(queue[i].Kind, Ecs::Umpire::EModification::Remove);
    }
    EXPECT_FALSE(knife.hasOwner());
    EXPECT_FALSE(knife.hasWeapon());

    // An owner without a character any more: nothing to withdraw from, Owner still goes.
    ItemsEntity& rifle = Make("Rifle");
    // No entity in the umpire context has id 99, so the lookup of the owner comes back empty and
    // Destroy must still finish.
    rifle.AddOwner(InstanceId(99));
    library.Destroy(rifle.itemInstanceId().Value);
    EXPECT_FALSE(rifle.hasOwner());
    EXPECT_TRUE(rifle.isDestroyed());
}

} // namespace
