// The Items context: its component order, the unique singletons and their errors, the component
// helpers, the entity indices and what changes notify.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/character/UmpireFakes.h"
#include "support/ecs/EventCounter.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// A name's position is its component index. The order isn't plainly alphabetical: BrokenCells (13)
// stands before Broken (14) and WeaponAmmo (49) before Weapon (50), so sorting the list would
// break it. Names are grouped by namespace, in the blocks that ItemsNamespaceAt gives.
const std::vector<std::string> kItemsOrder = {"Destroyed",
                                              "Level",
                                              "Owner",
                                              "Localization",
                                              "ActiveItemBuff",
                                              "AdditionalDurability",
                                              "AdditionalStackSize",
                                              "AdditionalWeaponMagazine",
                                              "Applied",
                                              "AutoEquipProcessed",
                                              "BackpackSize",
                                              "BlockedUseItems",
                                              "BonusSets",
                                              "BrokenCells",
                                              "Broken",
                                              "Buffs",
                                              "CanExecute",
                                              "CanUpgradeEquipped",
                                              "CellId",
                                              "CellSettings",
                                              "Cloth",
                                              "Consumable",
                                              "ContainerId",
                                              "ContainerType",
                                              "Durability",
                                              "Equippable",
                                              "Grade",
                                              "IconSprite",
                                              "InfiniteAmmo",
                                              "InfiniteDurability",
                                              "ItemId",
                                              "ItemIdParent",
                                              "ItemInstanceId",
                                              "ItemSoundType",
                                              "ItemType",
                                              "Mergeable",
                                              "ModificationKit",
                                              "NotLostAtDeath",
                                              "Quantity",
                                              "ReloadTime",
                                              "Repairable",
                                              "Replaceable",
                                              "Selected",
                                              "Stackable",
                                              "StackSize",
                                              "Tool",
                                              "Unbreakable",
                                              "UnbreakableItems",
                                              "Usable",
                                              "WeaponAmmo",
                                              "Weapon",
                                              "WeaponMagazine",
                                              "WeaponType",
                                              "ConsumeParameters",
                                              "IconId",
                                              "ModificationParameters"};

// Gives the namespace for a position in kItemsOrder. The limits are positions, so adding or
// removing a name means moving the limits after it: Owner at 2 and Localization at 3 are blocks of
// one, and ConsumeParameters at 53 starts the last block.
std::string ItemsNamespaceAt(std::size_t index) {
    if (index <= 1) return "Ecs.Games";
    if (index == 2) return "Ecs.Handlers";
    if (index == 3) return "Ecs.Quests";
    if (index >= 53) return "Ecs.Structures";
    // What is left is 4 to 52, from ActiveItemBuff to WeaponType.
    return "Ecs.Storekeeper";
}

// Wraps the values in a new shared list on each call, so two lists with equal content are still
// different pointers. The tests use that to tell a kept list from a replaced one. Callers name T
// themselves, since it can't be deduced from a braced list.
template <class T>
std::shared_ptr<std::vector<T>> ListOf(std::vector<T> values) {
    return std::make_shared<std::vector<T>>(std::move(values));
}

class ItemsContextTest : public ::testing::Test {
protected:
    // Done before a test body creates items, as the look-ups by instance id, cell and container
    // answer from these indices.
    ItemsContextTest() { items.InitializeEntityIndices(); }

    ItemsContext items;
};

TEST(ItemsContextLayout, HoldsTheFiftySixComponentsInTheirOrder) {
    Support::Ecs::ExpectFinishedOrder<ItemsComponentsLookup>(kItemsOrder, ItemsNamespaceAt);
    Support::Ecs::ExpectCompleteInReport("Items", 56, 8);
    // Four positions are written out by hand, the first and the last among them, so they hold
    // independently of kItemsOrder. A mistake made in both the list and the lookup would still
    // have to get past these.
    const std::pair<int, const char*> fixed[] = {
        {0, "Destroyed"}, {23, "ContainerType"}, {32, "ItemInstanceId"}, {55, "ModificationParameters"}};
    for (const auto& [index, name] : fixed) EXPECT_EQ(ItemsComponentsLookup::componentNames()[index], name);
    EXPECT_EQ(ItemsComponentsLookup::TotalComponents, 56);
    // Ties the named constant to the position of the same name checked above; code that fetches a
    // component by constant needs the two to agree.
    EXPECT_EQ(ItemsComponentsLookup::ItemInstanceId, 32);
    // Two calls must give the same object, not an equal one, so a reference to a matcher can be
    // kept and compared by address.
    EXPECT_EQ(&ItemsMatcher::Destroyed(), &ItemsMatcher::Destroyed());
}

TEST(ItemsContextLayout, ImplementsTheFourteenSharedEntityInterfaces) {
    // The inner parentheses are needed: without them the preprocessor would take the comma between
    // the template arguments as the start of a second macro argument. As run-time checks, they
    // report each missing interface by itself.
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IBrokenEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::ICellIdEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::ICellSettingsEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Structures::IConsumeParametersEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IContainerIdEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IContainerTypeEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Games::IDestroyedEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IGradeEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Structures::IIconIdEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IItemIdEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Games::ILevelEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Quests::ILocalizationEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Handlers::IOwnerEntity, ItemsEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IQuantityEntity, ItemsEntity>));
}

TEST_F(ItemsContextTest, SettingAUniqueListTwiceFailsWithItsMessageAndHint) {
    // Holds the setter as a function, so that the loop can make the same call twice.
    struct Case {
        std::function<void()> set;
        std::string message;
        std::string hint;
    } cases[] = {
        {[this] { items.SetBlockedUseItems(ListOf<ItemId>({})); },
         "Could not set BlockedUseItems!\nItems already has an entity with Ecs.Storekeeper.BlockedUseItemsComponent!",
         "You should check if the context already has a blockedUseItemsEntity before setting it or use "
         "context.ReplaceBlockedUseItems()."},
        {[this] { items.SetUnbreakableItems(ListOf<ItemId>({})); },
         "Could not set UnbreakableItems!\nItems already has an entity with Ecs.Storekeeper.UnbreakableItemsComponent!",
         "You should check if the context already has a unbreakableItemsEntity before setting it or use "
         "context.ReplaceUnbreakableItems()."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The first call has to succeed and stands outside the try block, so an exception from it
        // fails the test instead of passing for the expected one.
        c.set();
        try {
            c.set();
            // Reached when the second call threw nothing.
            ADD_FAILURE() << "a second singleton was set";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Hint(), c.hint);
        }
    }
    // One entity for each of the two lists. The refused calls left no extra entity behind.
    EXPECT_EQ(items.count(), 2);
}

TEST_F(ItemsContextTest, ReplaceCreatesTheSingletonAndRemoveDestroysIt) {
    const auto blocked = ListOf<ItemId>({ItemId("Bandage")});
    EXPECT_FALSE(items.hasBlockedUseItems());
    items.ReplaceBlockedUseItems(blocked);
    ASSERT_TRUE(items.hasBlockedUseItems());
    // Compares pointers: the component holds the very list it was given, not a copy.
    EXPECT_EQ(items.blockedUseItems().Items, blocked);
    ItemsEntity* singleton = items.blockedUseItemsEntity();

    // An empty list is still a value: the singleton stays and now holds no items.
    items.ReplaceBlockedUseItems(ListOf<ItemId>({}));
    EXPECT_EQ(items.blockedUseItemsEntity(), singleton); // replaced in place
    EXPECT_EQ(items.count(), 1);

    items.RemoveBlockedUseItems();
    EXPECT_FALSE(items.hasBlockedUseItems());
    EXPECT_EQ(items.count(), 0); // the entity went with its component
    // Removing a singleton that was never set throws. The upgrade flag differs there, as clearing
    // it when unset does nothing.
    EXPECT_THROW(items.RemoveUnbreakableItems(), Platform::Exception);
}

TEST_F(ItemsContextTest, TheUpgradeFlagOwnsExactlyOneEntityWhileSet) {
    items.isCanUpgradeEquipped(false); // none to clear
    EXPECT_EQ(items.count(), 0);
    items.isCanUpgradeEquipped(true);
    // Setting the flag twice must not make a second entity, so the count stays 1.
    items.isCanUpgradeEquipped(true);
    EXPECT_EQ(items.count(), 1);
    EXPECT_TRUE(items.isCanUpgradeEquipped());
    // The flag read through the context and the one on its entity are the same component.
    EXPECT_TRUE(items.canUpgradeEquippedEntity()->isCanUpgradeEquipped());
    items.isCanUpgradeEquipped(false);
    EXPECT_FALSE(items.isCanUpgradeEquipped());
    EXPECT_EQ(items.count(), 0);
}

TEST_F(ItemsContextTest, EachTypePredicateAnswersForItsOwnTypeOnly) {
    using Predicate = bool (Ecs::Storekeeper::ItemTypeComponent::*)() const;
    using C = Ecs::Storekeeper::ItemTypeComponent;
    // Pairs each type with the predicate that should answer for it. The names differ in one row:
    // Modification goes with IsModificationKit.
    const std::pair<EItemType, Predicate> predicates[] = {
        {EItemType::Trash, &C::IsTrash},
        {EItemType::Consumable, &C::IsConsumable},
        {EItemType::Cloth, &C::IsCloth},
        {EItemType::Quest, &C::IsQuest},
        {EItemType::Resource, &C::IsResource},
        {EItemType::Weapon, &C::IsWeapon},
        {EItemType::Tool, &C::IsTool},
        {EItemType::Ammo, &C::IsAmmo},
        {EItemType::Drone, &C::IsDrone},
        {EItemType::Modification, &C::IsModificationKit},
        {EItemType::DrawingTube, &C::IsDrawingTube},
        {EItemType::Drawing, &C::IsDrawing},
        {EItemType::Dropbox, &C::IsDropbox},
    };
    // Runs through 15 values against 13 predicates, so at least two values match no row, and for
    // those every predicate has to say false.
    for (int value = 0; value <= 14; ++value) {
        C component;
        component.Value = static_cast<EItemType>(value);
        for (const auto& [type, predicate] : predicates) {
            // Expects true where the row's type is the component's value and false elsewhere,
            // which also catches a predicate that answers for a second type.
            EXPECT_EQ((component.*predicate)(), type == component.Value) << value << " / " << static_cast<int>(type);
        }
    }
}

TEST(ItemsComponentHelpers, ProgressIsTheShareLeftCappedAtWhole) {
    const struct {
        // 50 of 100 gives 0.5, and 120 of 100 would be 1.2 but is capped at 1. A maximum of 0
        // counts as whole, whether the value is 0 or 5, so there is no division by zero. 0 of 100
        // gives 0.
        float value, max, progress;
    } cases[] = {{50, 100, 0.5f}, {120, 100, 1}, {0, 0, 1}, {5, 0, 1}, {0, 100, 0}};
    for (const auto& c : cases) {
        Ecs::Storekeeper::DurabilityComponent durability;
        durability.Value = c.value;
        durability.Max = c.max;
        EXPECT_FLOAT_EQ(durability.Progress(), c.progress) << c.value << "/" << c.max;
        // The conversion to float gives the raw value, not the share: 120 stays 120 although its
        // progress is 1.
        EXPECT_EQ(static_cast<float>(durability), c.value);
    }
}

TEST(ItemsComponentHelpers, CellsCountSumsTheGroupsOfOneKind) {
    using Ui::Organizers::EContainerCellType;
    Ecs::Storekeeper::CellSettingsComponent settings;
    // List is still null here and counts as no cells, the same answer as the empty list below.
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Ads), 0); // no list at all
    settings.List = ListOf<Ecs::ContainerCell>({});
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Ads), 0);
    // The two Ads groups are not next to each other, so the sum has to go through the whole list:
    // 1 + 2 = 3. Coins has one group of 3, and Vip has none and gives 0.
    settings.List = ListOf<Ecs::ContainerCell>(
        {{EContainerCellType::Ads, 1}, {EContainerCellType::Coins, 3}, {EContainerCellType::Ads, 2}});
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Ads), 3);
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Coins), 3);
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Vip), 0);
    // Counts come back from saves: a sum past the int range stops at its end.
    const auto huge = std::numeric_limits<std::int32_t>::max();
    settings.List = ListOf<Ecs::ContainerCell>({{EContainerCellType::Ads, huge}, {EContainerCellType::Ads, huge}});
    // Twice the largest value doesn't fit in 32 bits. The result is the largest value itself and
    // not a negative number from a wrapped sum.
    EXPECT_EQ(settings.GetCellsCount(EContainerCellType::Ads), huge);
}

TEST(ItemsComponentHelpers, FindGivesTheFirstBuffOfThatExactName) {
    // Two buffs with the same name but different addresses, so the result shows which of them was
    // found.
    const auto first = std::make_shared<Support::Character::FakeBuff>("Armor");
    const auto second = std::make_shared<Support::Character::FakeBuff>("Armor");
    Ecs::Storekeeper::BuffsComponent buffs;
    // With no list set, Find gives null instead of reading through an empty pointer.
    EXPECT_EQ(buffs.Find("Armor"), nullptr);
    buffs.List = ListOf<std::shared_ptr<Ecs::Umpire::IBuff>>(
        {std::make_shared<Support::Character::FakeBuff>("Speed"), first, second});
    // "Speed" stands in front, so the answer comes from the name and not from the position. Of the
    // two that match, the earlier one is given.
    EXPECT_EQ(buffs.Find("Armor"), first);
    // Upper and lower case count as different.
    EXPECT_EQ(buffs.Find("armor"), nullptr);
    EXPECT_EQ(buffs.Find("Stealth"), nullptr);
}

TEST_F(ItemsContextTest, InstanceIdsAreOneKeyWhateverTheirKind) {
    ItemsEntity* knife = items.CreateEntity();
    knife->AddItemInstanceId(7, ItemId("Knife"));
    // The id was stored with Knife and is asked for with Axe, yet it is found: the number 7 alone
    // is the key. The next line shows the reverse, where the right kind with number 8 finds
    // nothing.
    EXPECT_EQ(GetEntityWithItemInstanceId(items, ItemInstanceId(7, ItemId("Axe"))), knife);
    EXPECT_EQ(GetEntityWithItemInstanceId(items, ItemInstanceId(8, ItemId("Knife"))), nullptr);
    // For the same reason a second item with number 7 is refused, although its kind is another.
    EXPECT_THROW(items.CreateEntity()->AddItemInstanceId(7, ItemId("Axe")), Platform::Exception);
}

TEST_F(ItemsContextTest, CellAndContainerLookUpsOfEmptyPlacesGiveNothing) {
    ItemsEntity* knife = items.CreateEntity();
    knife->AddCellId(CellId(3));
    knife->AddContainerId(ContainerId(100));
    EXPECT_EQ(GetEntityWithCellId(items, CellId(3)), knife);
    EXPECT_EQ(GetEntityWithCellId(items, CellId(4)), nullptr);
    // A container can hold several items, so its look-up gives a set, which is empty for an
    // unknown id. The cell look-up gives a pointer or null.
    EXPECT_TRUE(GetEntitiesWithContainerId(items, ContainerId(101)).Empty());
    EXPECT_THROW(items.CreateEntity()->AddCellId(CellId(3)), Platform::Exception); // one item per cell

    knife->RemoveCellId();
    // Taking the component off clears the key from the cell index at once, while the item stays
    // listed under its container. The two indices follow their own components.
    EXPECT_EQ(GetEntityWithCellId(items, CellId(3)), nullptr);
    EXPECT_EQ(GetEntitiesWithContainerId(items, ContainerId(100)).Count(), 1);
}

TEST_F(ItemsContextTest, TryRemoveOfAnAbsentComponentSendsNothing) {
    ItemsEntity* knife = items.CreateEntity();
    // Attached before the first call, so a removal event sent for the absent component would be
    // counted.
    Support::Ecs::EventCounter events(*knife);
    EXPECT_FALSE(knife->TryRemoveDurability());
    EXPECT_EQ(events.removed, 0);
    knife->AddDurability(10, 10);
    EXPECT_TRUE(knife->TryRemoveDurability());
    // One event for two calls: the one that found nothing added none.
    EXPECT_EQ(events.removed, 1);
    EXPECT_FALSE(knife->hasDurability());
}

TEST_F(ItemsContextTest, ReplacingWithTheHeldListKeepsItAndReachesCollectors) {
    const auto blocked = ListOf<ItemId>({ItemId("Bandage")});
    items.SetBlockedUseItems(blocked);
    ItemsEntity* bag = items.CreateEntity();
    const auto groups = ListOf<Ecs::ContainerCell>({{Ui::Organizers::EContainerCellType::Ads, 2}});
    bag->AddCellSettings(groups);
    // The collectors are made after the first values are set, so what they gather below comes from
    // the replacements alone.
    auto singletons = items.CreateCollector(ItemsMatcher::BlockedUseItems());
    auto bags = items.CreateCollector(ItemsMatcher::CellSettings());

    blocked->push_back(ItemId("Medkit")); // changed in place, then replaced with itself
    // The pointer is the one already held, so old and new value compare equal. The replacement
    // must still be announced, or a change made inside the list would go unnoticed by the
    // collectors.
    items.ReplaceBlockedUseItems(blocked);
    bag->ReplaceCellSettings(groups);

    // Pointer comparison again: the same list is kept, now with its second item.
    EXPECT_EQ(items.blockedUseItems().Items, blocked);
    EXPECT_EQ(items.blockedUseItems().Items->size(), 2u);
    EXPECT_EQ(bag->cellSettings().List, groups);
    // One entity changed in each collector's group: the singleton in this one, the bag in the
    // other.
    EXPECT_EQ(singletons->count(), 1);
    EXPECT_EQ(bags->count(), 1);
    // Empties both collectors while the context is still alive; they are locals and go before the
    // fixture's items.
    singletons->ClearCollectedEntities();
    bags->ClearCollectedEntities();
}

} // namespace
