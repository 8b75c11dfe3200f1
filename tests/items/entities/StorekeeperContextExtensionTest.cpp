/*
 * Checks the static helpers that look up, clear, mark and save containers, against containers and
 * items made by EntityContainerWorld. The Lookups tests link containers to owners and compare
 * results by entity address, so an equal but different entity would not pass. They also separate
 * the helpers that return null for a miss from those that throw. The Saves tests turn items and
 * containers into save entries and compare them field by field, including which lists are shared
 * with the entity.
 */
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "platform/core/Exception.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::ContainerCell;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Support::Items::EntityContainerWorld;
using Ui::Organizers::EContainerCellType;

// Returns the exception's text so that a test can compare it in one line. If nothing is thrown,
// the placeholder makes the comparison fail with a readable message. Only Platform::Exception is
// caught; another type passes through and fails the test.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    return "(no exception)";
}

class Lookups : public ::testing::Test {
protected:
    EntityContainerWorld world;
    GameContext game;
    // Declared after game, because the initializer already needs the context.
    GameEntity* agent = game.CreateEntity();

    // The id equals the default owner in Own, so the weapon helpers that are given the agent find
    // containers made without naming an owner.
    Lookups() { agent->AddId(InstanceId(5)); }

    // Creates a container with the given number of cells and links it to the owner, agent 5 unless
    // told otherwise.
    StorekeeperEntity& Own(EContainerType type, std::int32_t size, InstanceId owner = InstanceId(5)) {
        return StorekeeperContextExtension::LinkTo(*world.factory.Create(size, type), owner);
    }
};

TEST_F(Lookups, FindAndGetAnOwnersContainerOfAKind) {
    StorekeeperEntity& pockets = Own(EContainerType::Pockets, 2);
    StorekeeperEntity& othersBelt = Own(EContainerType::Belt, 1, InstanceId(6));
    auto& context = world.storekeeper;
    EXPECT_EQ(StorekeeperContextExtension::FindContainer(context, InstanceId(5), EContainerType::Pockets), &pockets);
    // A belt does exist, but it belongs to owner 6, so a match on the kind alone is not enough.
    EXPECT_EQ(StorekeeperContextExtension::FindContainer(context, InstanceId(5), EContainerType::Belt), nullptr);
    EXPECT_EQ(StorekeeperContextExtension::FindContainer(context, InstanceId(9), EContainerType::Belt), nullptr)
        << "an owner without containers";
    EXPECT_EQ(&StorekeeperContextExtension::GetContainer(context, InstanceId(6), EContainerType::Belt), &othersBelt);
    // The same miss that gives null from FindContainer is an exception in GetContainer, with the
    // kind and the owner in its text.
    EXPECT_EQ(
        MessageOf([&] { StorekeeperContextExtension::GetContainer(context, InstanceId(5), EContainerType::Belt); }),
        "Container \"Belt\" for owner \"#5\" was not found!");
}

TEST_F(Lookups, ByKindsWhateverTheOwner) {
    StorekeeperEntity& first = Own(EContainerType::Chest, 1, InstanceId(1));
    StorekeeperEntity& second = Own(EContainerType::Chest, 1, InstanceId(2));
    StorekeeperEntity& loot = Own(EContainerType::Loot, 1, InstanceId(2));
    auto& context = world.storekeeper;
    // Two chests exist with different owners; the one created first is returned.
    EXPECT_EQ(StorekeeperContextExtension::FindContainerByType(context, EContainerType::Chest), &first);
    EXPECT_EQ(StorekeeperContextExtension::FindContainerByType(context, EContainerType::Stash), nullptr);
    // Loot is named first, yet the result has both chests before it: the list follows the order of
    // creation, not the order of the kinds asked for.
    const std::vector<EContainerType> kinds{EContainerType::Loot, EContainerType::Chest};
    EXPECT_EQ(StorekeeperContextExtension::FindContainersByTypes(context, kinds),
              (std::vector<StorekeeperEntity*>{&first, &second, &loot}));
    EXPECT_TRUE(StorekeeperContextExtension::FindContainersByTypes(context, {}).empty());
}

TEST_F(Lookups, FindContainersLendsAPooledListUntilTheScopeEnds) {
    StorekeeperEntity& pockets = Own(EContainerType::Pockets, 1);
    StorekeeperEntity& backpack = Own(EContainerType::Backpack, 1);
    Own(EContainerType::Belt, 1);
    // Taken before the loan, because the pool may already hold lists and its size cannot be
    // assumed.
    const std::size_t pooledBefore = Ecs::Storekeeper::StorekeeperPooledList::PooledCount();
    {
        auto found = StorekeeperContextExtension::FindContainers(world.storekeeper, InstanceId(5),
                                                                 {EContainerType::Backpack, EContainerType::Pockets});
        // Again the order of creation and not that of the request, which names Backpack first. The
        // belt of the same owner is left out.
        EXPECT_EQ(found.List(), (std::vector<StorekeeperEntity*>{&pockets, &backpack}));
        EXPECT_FALSE(found->IsPooled());
    }
    // The list goes back when found leaves the scope. If it came from the pool, the old count is
    // restored; if the pool was empty, it was newly made and the count rises from 0 to 1. The
    // larger of the old count and 1 covers both.
    EXPECT_GE(Ecs::Storekeeper::StorekeeperPooledList::PooledCount(), std::max<std::size_t>(pooledBefore, 1));
    const auto inventory = StorekeeperContextExtension::GetPlayerInventory(world.storekeeper, InstanceId(5));
    EXPECT_EQ(inventory.first, &pockets);
    EXPECT_EQ(inventory.second, &backpack);
    // The owner has a belt but no spine. The missing half of the pair is null, and no exception is
    // thrown.
    EXPECT_EQ(StorekeeperContextExtension::GetPlayerContainers(world.storekeeper, InstanceId(5), EContainerType::Spine,
                                                               EContainerType::Belt)
                  .first,
              nullptr);
}

TEST_F(Lookups, TheEnlargeableContainerIsTheOneWithCellsToUnlock) {
    Own(EContainerType::Pockets, 1);
    EXPECT_EQ(StorekeeperContextExtension::FindEnlargeableContainerWithOwner(world.storekeeper, InstanceId(5)),
              nullptr);
    StorekeeperEntity& backpack = Own(EContainerType::Backpack, 1);
    // An empty list is enough: the container is recognised by having the CellSettings component,
    // not by what the list contains.
    backpack.AddCellSettings(std::make_shared<std::vector<ContainerCell>>());
    EXPECT_EQ(StorekeeperContextExtension::FindEnlargeableContainerWithOwner(world.storekeeper, InstanceId(5)),
              &backpack);
}

// Three outcomes are kept apart: a filled cell gives the item's instance id, an empty cell gives
// None, and a missing container throws. MeleeWeapon is created without an item for the second
// case, and RangedWeapon is left out for the third.
TEST_F(Lookups, WeaponItemsByWeaponType) {
    StorekeeperEntity& fists = Own(EContainerType::Fists, 1);
    Own(EContainerType::MeleeWeapon, 1);
    ItemsEntity& hands = world.Put(fists, 0, "Hands", 1);
    struct Case {
        EWeaponType type;
        Store::ItemInstanceId expected;
    };
    for (const Case& c : {Case{EWeaponType::Fists, hands.itemInstanceId().Value},
                          Case{EWeaponType::Melee, Store::ItemInstanceId::None()}}) {
        SCOPED_TRACE(ToString(c.type));
        EXPECT_EQ(StorekeeperContextExtension::GetWeaponItem(world.storekeeper, *agent, c.type), c.expected);
    }
    EXPECT_EQ(
        MessageOf([&] { StorekeeperContextExtension::GetWeaponItem(world.storekeeper, *agent, EWeaponType::None); }),
        "Unknown type:[None]");
    EXPECT_EQ(
        MessageOf([&] { StorekeeperContextExtension::GetWeaponItem(world.storekeeper, *agent, EWeaponType::Ranged); }),
        "Container \"RangedWeapon\" for owner \"#5\" was not found!");
    // The container has a single cell, so index 1 is the first one past its end.
    EXPECT_THROW(StorekeeperContextExtension::GetFistsCell(world.storekeeper, *agent, 1), Platform::Exception);
    EXPECT_EQ(StorekeeperContextExtension::GetContainerType(EWeaponType::Ranged), EContainerType::RangedWeapon);
    EXPECT_THROW(StorekeeperContextExtension::GetContainerType(EWeaponType{7}), Platform::Exception);
}

TEST_F(Lookups, ClearEmptiesTheVisibleCellsAndSparesHiddenOnes) {
    StorekeeperEntity& backpack = *world.factory.CreateDynamic(3, 5, EContainerType::Backpack);
    // All five cells are made visible first, so that an item can be put into cell 4.
    world.resize.Resize(backpack, 5);
    ItemsEntity& visible = world.Put(backpack, 1, "Wood", 4);
    ItemsEntity& hidden = world.Put(backpack, 4, "Rope", 2);
    // Shrinking to 3 moves the stacks together at the front: Wood goes from cell 1 to 0 and Rope
    // from 4 to 1.
    world.resize.Resize(backpack, 3);
    ASSERT_EQ(EntityContainerWorld::Describe(backpack), "Wood:4 Rope:2 _") << "compacted before hiding";
    // Now only cell 0 with Wood is visible, and Rope sits in the hidden cell 1. That gives Clear
    // one item to take out and one to leave alone.
    world.resize.Resize(backpack, 1);
    StorekeeperContextExtension::Clear(backpack);
    EXPECT_EQ(EntityContainerWorld::Describe(backpack), "_");
    EXPECT_TRUE(visible.isEnabled());
    EXPECT_FALSE(visible.isDestroyed()) << "items leave their cells, they are not destroyed";
    EXPECT_FALSE(visible.hasCellId());
    EXPECT_EQ(hidden.quantity().Value, 2);
    EXPECT_TRUE(hidden.hasCellId()) << "the hidden cell keeps its item";
}

struct CountingListener final : Ecs::Storekeeper::IContainerChangedListener {
    int calls = 0;
    void OnContainerChanged(StorekeeperEntity&) override { ++calls; }
};

TEST_F(Lookups, SubscribeAppendsAndReplacesTheListSoWatchersSeeIt) {
    StorekeeperEntity& chest = Own(EContainerType::Chest, 1);
    auto& group = world.storekeeper.GetGroup(StorekeeperMatcher::ContainerChangedSubscribers());
    // Counts both kinds of group events. Changing the shared vector alone would raise none, so the
    // count shows that Subscribe also replaces the component when it appends.
    int notified = 0;
    (void)group.OnEntityUpdated.Subscribe([&](auto&&...) { ++notified; });
    (void)group.OnEntityAdded.Subscribe([&](auto&&...) { ++notified; });
    CountingListener a;
    CountingListener b;
    StorekeeperContextExtension::Subscribe(chest, &a);
    // A copy of the shared pointer, taken before the second call. It must see b as well, which
    // proves that the list was extended and not exchanged for a new one.
    const auto list = chest.containerChangedSubscribers().Listeners;
    StorekeeperContextExtension::Subscribe(chest, &b);
    EXPECT_EQ(chest.containerChangedSubscribers().Listeners, list) << "the same list, changed in place";
    EXPECT_EQ(*list, (std::vector<Ecs::Storekeeper::IContainerChangedListener*>{&a, &b}));
    EXPECT_GE(notified, 3);
}

TEST_F(Lookups, UpdateBrokenCellsMarksTheVisibleCellsTheItemNames) {
    // Three of the five pooled cells are visible, so 0 to 2 can be marked while 3 and 4 are
    // hidden.
    StorekeeperEntity& backpack = *world.factory.CreateDynamic(3, 5, EContainerType::Backpack);
    (*backpack.cellsPool().Array)[4]->IsBroken(true);
    ItemsEntity& bag = world.itemFactory.Make(Store::ItemId("Bag"));
    // Names one visible and one hidden cell. Cell 4 already carries a mark from the line above and
    // is named again, yet it must end up unmarked because it is hidden.
    bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 4}));
    StorekeeperContextExtension::UpdateBrokenCells(backpack, bag);
    std::string marks;
    for (const auto& cell : *backpack.cellsPool().Array) marks += cell->IsBroken() ? 'x' : '.';
    EXPECT_EQ(marks, ".x...") << "only visible cells are marked; hidden ones are cleared";
    EXPECT_TRUE(backpack.isChanged());

    ItemsEntity& plain = world.itemFactory.Make(Store::ItemId("Shirt"));
    // An item without the BrokenCells component is an error, not an empty list of marks.
    EXPECT_THROW(StorekeeperContextExtension::UpdateBrokenCells(backpack, plain), Platform::Exception);
}

TEST_F(Lookups, RemoveCellWithAdvertiseTakesFromTheFirstEntriesOfTheKind) {
    StorekeeperEntity& backpack = Own(EContainerType::Backpack, 1);
    // Two Ads are to be taken from the entries 1 and 2. The first entry is used up and disappears,
    // the second gives the one still missing and keeps 1; the Coins entry between them is
    // untouched.
    auto list = std::make_shared<std::vector<ContainerCell>>(std::vector<ContainerCell>{
        {EContainerCellType::Ads, 1}, {EContainerCellType::Coins, 3}, {EContainerCellType::Ads, 2}});
    backpack.AddCellSettings(list);
    StorekeeperContextExtension::RemoveCellWithAdvertise(backpack, EContainerCellType::Ads, 2);
    EXPECT_EQ(*backpack.cellSettings().List,
              (std::vector<ContainerCell>{{EContainerCellType::Coins, 3}, {EContainerCellType::Ads, 1}}));
    // Still the same list object, so whoever shares it sees the reduced counts.
    EXPECT_EQ(backpack.cellSettings().List, list);
    StorekeeperContextExtension::RemoveCellWithAdvertise(backpack, EContainerCellType::Vip, 3);
    EXPECT_EQ(backpack.cellSettings().List->size(), 2u) << "no entry of the kind: nothing changes";
}

// The save entries of containers and items.
class Saves : public ::testing::Test {
protected:
    EntityContainerWorld world;
};

TEST_F(Saves, ItemSaveEntryCreateWithoutTheOptionalComponentsTakesTheDefaults) {
    ItemsEntity& wood = world.itemFactory.Make(Store::ItemId("Wood"));
    wood.ReplaceQuantity(7);
    // The leading colons select the namespace Saves; a plain Saves would mean the fixture class
    // here.
    const ::Saves::ItemSaveEntry entry = ::Saves::ItemSaveEntry::Create(3, EContainerType::Chest, wood);
    EXPECT_EQ(entry.Version, 1);
    EXPECT_EQ(entry.Id, Store::ItemId("Wood"));
    EXPECT_EQ(entry.Quantity, 7);
    EXPECT_EQ(entry.Container, EContainerType::Chest);
    EXPECT_EQ(entry.Cell, 3);
    // A missing durability is written as -1, so that it cannot be mistaken for an item worn down
    // to 0. The missing backpack size is -1 for the same reason, while the other absent numbers
    // become 0.
    EXPECT_EQ(entry.Durability, -1.0f);
    EXPECT_EQ(entry.AdditionalDurability, 0.0f);
    EXPECT_EQ(entry.AdditionalDurabilityMax, 0.0f);
    EXPECT_EQ(entry.Advertises, 0);
    EXPECT_EQ(entry.BackpackSize, -1);
    EXPECT_FALSE(entry.IsAutoEquipProcessed);
    EXPECT_FALSE(entry.IsBroken);
    EXPECT_FALSE(entry.IsRepairable);
    EXPECT_EQ(entry.Magazine, 0);
    EXPECT_EQ(entry.AdditionalMagazine, 0);
    EXPECT_EQ(entry.AdditionalMagazineMax, 0);
    // The lists are empty but not null, so a reader may go through them without a check. ASSERT
    // guards the two lines that dereference them.
    ASSERT_TRUE(entry.CellSettings && entry.BrokenCells);
    EXPECT_TRUE(entry.CellSettings->empty());
    EXPECT_TRUE(entry.BrokenCells->empty());

    const ::Saves::ItemSaveEntry fresh;
    // A default entry differs from one made by Create for a plain item: the additional durability
    // is -1 instead of 0, and the backpack size 0 instead of -1. Code that fills entries by hand
    // must not rely on the two being equal.
    EXPECT_EQ(fresh.Durability, -1.0f);
    EXPECT_EQ(fresh.AdditionalDurability, -1.0f) << "a new entry stands for the item's own extra durability";
    EXPECT_EQ(fresh.BackpackSize, 0);
    EXPECT_NE(fresh.CellSettings, ::Saves::ItemSaveEntry().CellSettings) << "each entry has lists of its own";
}

TEST_F(Saves, ItemSaveEntryCreateTakesEachComponentAndSharesTheItemsLists) {
    ItemsEntity& bag = world.itemFactory.Make(Store::ItemId("Bag"));
    bag.AddDurability(0.5f, 1.0f);
    bag.AddAdditionalDurability(0.25f, 0.75f);
    bag.AddBackpackSize(12);
    bag.isAutoEquipProcessed(true);
    bag.isBroken(true);
    bag.isRepairable(true);
    // The current value and the maximum are different on purpose, so that a mix-up shows. The
    // entry takes 4 as the magazine, and for the additional one both 2 and 6.
    bag.AddWeaponMagazine(4, 8);
    bag.AddAdditionalWeaponMagazine(2, 6);
    auto settings = std::make_shared<std::vector<ContainerCell>>(1, ContainerCell{EContainerCellType::Coins, 2});
    auto broken = std::make_shared<std::vector<std::int32_t>>(1, 3);
    bag.AddCellSettings(settings);
    bag.AddBrokenCells(broken);

    const ::Saves::ItemSaveEntry entry = ::Saves::ItemSaveEntry::Create(0, EContainerType::Spine, bag);
    EXPECT_EQ(entry.Durability, 0.5f);
    EXPECT_EQ(entry.AdditionalDurability, 0.25f);
    EXPECT_EQ(entry.AdditionalDurabilityMax, 0.75f);
    EXPECT_EQ(entry.BackpackSize, 12);
    EXPECT_TRUE(entry.IsAutoEquipProcessed);
    EXPECT_TRUE(entry.IsBroken);
    EXPECT_TRUE(entry.IsRepairable);
    EXPECT_EQ(entry.Magazine, 4);
    EXPECT_EQ(entry.AdditionalMagazine, 2);
    EXPECT_EQ(entry.AdditionalMagazineMax, 6);
    // Compares pointers, not contents: the entry holds the item's own list. An entry is therefore
    // no frozen snapshot, as the push_back below shows.
    EXPECT_EQ(entry.CellSettings, settings);
    EXPECT_EQ(entry.BrokenCells, broken);
    broken->push_back(5);
    EXPECT_EQ(entry.BrokenCells->size(), 2u) << "a later change of the item's list shows in the entry";
}

TEST_F(Saves, CreateSaveWritesTheVisibleCellsStacksInIndexOrder) {
    // Four visible cells in a pool of six, so that the saved count can tell the two apart.
    StorekeeperEntity& backpack = *world.factory.CreateDynamic(4, 6, EContainerType::Backpack);
    world.Put(backpack, 1, "Wood", 3);
    world.Put(backpack, 3, "Rope", 1);
    ::Saves::ContainerSave save = StorekeeperContextExtension::CreateSave(backpack);
    EXPECT_EQ(save.Version, 1);
    EXPECT_EQ(save.AdvertiseWatched, 0);
    EXPECT_EQ(save.CellsCount, 4) << "the visible cells, not the pool";
    ASSERT_TRUE(save.ItemCells);
    EXPECT_TRUE(save.ItemCells->empty());
    // Cells 0 and 2 are empty and produce no entry. The position in Items is thus not the cell
    // index; the Cell field has to be read for that.
    ASSERT_EQ(save.Items.size(), 2u);
    EXPECT_EQ(save.Items[0].Cell, 1);
    EXPECT_EQ(save.Items[0].Id, Store::ItemId("Wood"));
    EXPECT_EQ(save.Items[0].Quantity, 3);
    EXPECT_EQ(save.Items[1].Cell, 3);
    EXPECT_EQ(save.Items[1].Container, EContainerType::Backpack);

    // The first save was made without these components and gave an empty list and 0. The second
    // must pick up both from the container.
    auto settings = std::make_shared<std::vector<ContainerCell>>(1, ContainerCell{EContainerCellType::Ads, 2});
    backpack.AddCellSettings(settings);
    backpack.AddAdvertiseWatched(3);
    save = StorekeeperContextExtension::CreateSave(backpack);
    EXPECT_EQ(save.ItemCells, settings) << "the container's own list";
    EXPECT_EQ(save.AdvertiseWatched, 3);

    // Starts with one default entry to show that FillSave does not clear the list. Wood then
    // follows at position 1 and Rope at 2.
    std::vector<::Saves::ItemSaveEntry> list(1);
    StorekeeperContextExtension::FillSave(backpack, list);
    ASSERT_EQ(list.size(), 3u) << "appended after what the list held";
    EXPECT_EQ(list[2].Id, Store::ItemId("Rope"));
}

} // namespace
