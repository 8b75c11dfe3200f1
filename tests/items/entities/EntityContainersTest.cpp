/*
 * Checks that cells and containers backed by entities keep both sides in step: the cell knows its
 * item, and the item entity carries the cell id, container id and container kind that the Items
 * indices search by. The tests go from single cells to the container factory and the database that
 * wraps containers, then run the stack and cell manipulators and the resizing over whole
 * containers. The tests below build a fresh EntityContainerWorld, so container ids start again at
 * 100. Order inside a test matters, because the expected ids follow the order of creation.
 */
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/CellEntityModelExtensions.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "support/items/CellContract.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Support::Items::EntityContainerWorld;

// Entity cells of one container, holding items of fake entities.
struct EntityCellMaker {
    EntityContainerWorld world;
    // Index for the next cell. It rises with each call, so cells from one maker share container id
    // 100 but never an index.
    std::int32_t next = 0;

    Store::CellPtr NewCell() {
        return world.cellFactory.Create(Store::ContainerId(100), next++, EContainerType::Pockets);
    }
    // Hands out ids of items that really exist as entities. An invented id would not do, because
    // Set on an entity cell throws when no entity carries the id.
    Store::ItemInstanceId NewInstance(const Store::ItemId& kind) {
        return world.itemFactory.Make(kind).itemInstanceId().Value;
    }
};

} // namespace

namespace Support::Items {
// The macro refers to the suite's generated names without qualification, so it has to stand in the
// namespace of the suite and not in the anonymous one that holds the maker.
INSTANTIATE_TYPED_TEST_SUITE_P(EntityCell, CellContract, ::testing::Types<EntityCellMaker>);
} // namespace Support::Items

namespace {

// Two cells that differ in container id, index and kind, so that after a move every mark on the
// item tells which of the two holds it. The world is declared first because the initializers of
// both cells use its factory.
class EntityCell : public ::testing::Test {
protected:
    EntityContainerWorld world;
    std::shared_ptr<Store::CellEntityModel> a =
        world.cellFactory.Create(Store::ContainerId(100), 0, EContainerType::Backpack);
    std::shared_ptr<Store::CellEntityModel> b =
        world.cellFactory.Create(Store::ContainerId(101), 3, EContainerType::Chest);

    ItemsEntity& Item(const std::string& kind) { return world.itemFactory.Make(Store::ItemId(kind)); }
};

TEST_F(EntityCell, SetStampsTheCellOnTheItemSoTheIndicesFindIt) {
    ItemsEntity& knife = Item("Knife");
    a->Set(knife.itemInstanceId().Value, 2);
    EXPECT_EQ(knife.quantity().Value, 2);
    EXPECT_EQ(knife.cellId().Id, a->Id());
    EXPECT_EQ(knife.containerId().Id, Store::ContainerId(100));
    EXPECT_EQ(knife.containerType().Value, EContainerType::Backpack);
    // The lookup goes through the Items index on the cell id and not through the cell. It succeeds
    // only because Set wrote that id on the item.
    EXPECT_EQ(GetEntityWithCellId(world.items, a->Id()), &knife);
    EXPECT_EQ(a->Entity(), &knife);
}

TEST_F(EntityCell, SelectionAndExtraStackSizeAreTheItemsAndTravelWithIt) {
    ItemsEntity& knife = Item("Knife");
    // Given to the item before any cell holds it. The cell later reads 5, which shows that it asks
    // the item and keeps no number of its own.
    knife.AddAdditionalStackSize(5);
    a->IsSelected(true); // empty: nothing to select
    EXPECT_FALSE(a->IsSelected());
    a->Set(knife.itemInstanceId().Value, 1);
    EXPECT_EQ(a->AdditionalStackSize(), 5);
    a->IsSelected(true);
    EXPECT_TRUE(knife.isSelected());

    // Nothing is copied between the cells here: the flag and the 5 live on the knife. Once it lies
    // in b, cell a falls back to false and 0, and the knife is stamped again, from Backpack and
    // 100 to Chest and 101.
    a->Swap(*b);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(a->AdditionalStackSize(), 0);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(b->AdditionalStackSize(), 5);
    EXPECT_EQ(knife.containerType().Value, EContainerType::Chest);
    EXPECT_EQ(knife.containerId().Id, Store::ContainerId(101));
}

TEST_F(EntityCell, AnEmptyCellReadsNoneAndZeros) {
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(a->Item(), Store::ItemInstanceId::None());
    EXPECT_EQ(a->Quantity(), 0);
    EXPECT_EQ(a->AdditionalStackSize(), 0);
    // An empty cell still gives an ingredient: the target of the None id with quantity 0. Callers
    // get a value to compare and no exception.
    const Blueprints::Ingredient none = Store::CellEntityModelExtensions::GetIngredient(*a);
    EXPECT_EQ(none.Item, Store::ItemInstanceId::None().Target);
    EXPECT_EQ(none.Quantity, 0);

    a->Set(Item("Rope").itemInstanceId().Value, 4);
    const Blueprints::Ingredient rope = Store::CellEntityModelExtensions::GetIngredient(*a);
    // The ingredient names the kind of item, so it is compared with an ItemId and not with the
    // instance id that was put into the cell.
    EXPECT_EQ(rope.Item, Store::ItemId("Rope"));
    EXPECT_EQ(rope.Quantity, 4);
}

TEST_F(EntityCell, RemovingToZeroKeepsTheEntityWithoutCellOrContainer) {
    ItemsEntity& knife = Item("Knife");
    a->Set(knife.itemInstanceId().Value, 3);
    // Taking 3 of 3 empties the cell but does not destroy the entity. It stays enabled with
    // quantity 0, so whoever removes the last piece still has an entity to deal with.
    a->Remove(3);
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(knife.isEnabled());
    EXPECT_FALSE(knife.isDestroyed());
    EXPECT_EQ(knife.quantity().Value, 0);
    EXPECT_FALSE(knife.hasCellId());
    EXPECT_FALSE(knife.hasContainerId());
    // Only the cell id and the container id are taken off. The kind keeps its last value, so a
    // container type on an item does not prove that the item lies in a container.
    EXPECT_EQ(knife.containerType().Value, EContainerType::Backpack);
}

TEST_F(EntityCell, ResetLetsGoWithoutTouchingTheItem) {
    ItemsEntity& knife = Item("Knife");
    a->Set(knife.itemInstanceId().Value, 3);
    // Reset clears the cell's side only. The item keeps quantity 3 and its cell id, so cell and
    // item disagree until the next Set on this cell.
    a->Reset();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(knife.quantity().Value, 3);
    EXPECT_EQ(knife.cellId().Id, a->Id());
}

TEST_F(EntityCell, ClearAndDestroyItemTakesTheItemOutAndMarksItDestroyed) {
    ItemsEntity& knife = Item("Knife");
    a->ClearAndDestroyItem(); // empty: nothing happens
    a->Set(knife.itemInstanceId().Value, 3);
    // Unlike Remove down to zero, this also marks the entity destroyed. The cell and container ids
    // come off as well, so the indices no longer lead to the item.
    a->ClearAndDestroyItem();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(knife.isDestroyed());
    EXPECT_FALSE(knife.hasCellId());
    EXPECT_FALSE(knife.hasContainerId());
}

TEST_F(EntityCell, SetOverAnotherBoundItemUnbindsItFirst) {
    ItemsEntity& knife = Item("Knife");
    ItemsEntity& rope = Item("Rope");
    a->Set(knife.itemInstanceId().Value, 1);
    // Set replaces without a prior Remove. The knife has to lose its marks, otherwise two items
    // would carry the id of one cell and the lookup by cell id would be ambiguous.
    a->Set(rope.itemInstanceId().Value, 2);
    EXPECT_FALSE(knife.hasCellId());
    EXPECT_FALSE(knife.hasContainerId());
    EXPECT_EQ(GetEntityWithCellId(world.items, a->Id()), &rope);

    // An item the cell let go of by Reset still carries the cell's id: the next Set takes it off too.
    a->Reset();
    a->Set(knife.itemInstanceId().Value, 1);
    EXPECT_FALSE(rope.hasCellId());
    EXPECT_EQ(GetEntityWithCellId(world.items, a->Id()), &knife);
}

TEST_F(EntityCell, MisuseThrowsAndChangesNothing) {
    // An id built by hand: its kind is known, but no entity in this world was made for it. Set
    // must refuse it before binding anything, so the cell is still empty afterwards.
    const Store::ItemInstanceId stranger(Store::ItemId("Knife"), 424242);
    EXPECT_THROW(a->Set(stranger, 1), Platform::Exception);
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_THROW(a->Add(1), Platform::Exception);
    EXPECT_THROW(a->Remove(1), Platform::Exception);

    ItemsEntity& knife = Item("Knife");
    a->Set(knife.itemInstanceId().Value, 2);
    EXPECT_THROW(a->Remove(3), Platform::Exception);
    // 2 plus 0x7fffffff does not fit into a signed 32-bit quantity. Add has to throw before
    // writing, which the unchanged quantity of 2 confirms.
    EXPECT_THROW(a->Add(0x7fffffff), Platform::Exception);
    EXPECT_EQ(knife.quantity().Value, 2);
    EXPECT_EQ(a->Entity(), &knife);
}

TEST_F(EntityCell, ADestroyedItemLeavesTheCellEmpty) {
    ItemsEntity& knife = Item("Knife");
    a->Set(knife.itemInstanceId().Value, 2);
    // The entity is destroyed directly, without telling the cell. The cell must therefore notice
    // by itself that its item is gone and not answer from a remembered binding.
    knife.Destroy();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(a->Quantity(), 0);
    // The slot may come back as another item: the cell does not take it for its own.
    ItemsEntity& rope = Item("Rope");
    EXPECT_TRUE(a->IsEmpty()) << rope.ToString();
}

TEST(StorekeeperContainerFactory, CreateGivesRisingCellIdsThenContainerCellsAndKind) {
    EntityContainerWorld world;
    std::vector<std::string> added;
    StorekeeperEntity* probe = nullptr;
    // The listener runs while Create is still at work and records what the entity has at the
    // moment the Container component arrives. The result \"--\" means neither cells nor type were
    // there yet, so code listening to this group can't read them on arrival.
    world.storekeeper.GetGroup(StorekeeperMatcher::Container())
        .OnEntityAdded.Subscribe([&](auto&, auto* added_, int, auto*) {
            auto* entity = static_cast<StorekeeperEntity*>(added_);
            probe = entity;
            added.push_back(std::string(entity->hasCells() ? "cells" : "-") +
                            (entity->hasContainerType() ? "type" : "-"));
        });
    StorekeeperEntity* pockets = world.factory.Create(3, EContainerType::Pockets);
    ASSERT_EQ(probe, pockets);
    EXPECT_EQ(added, std::vector<std::string>{"--"}) << "Container comes first";
    EXPECT_EQ(pockets->container().Id, Store::ContainerId(100));
    EXPECT_EQ(pockets->containerType().Value, EContainerType::Pockets);
    const auto& cells = *pockets->cells().Array;
    ASSERT_EQ(cells.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->Id(), Store::CellId(i));
        EXPECT_EQ(cells[i]->Index(), i);
        EXPECT_EQ(cells[i]->Container(), Store::ContainerId(100));
        // The cell in the container and the one in the cell database are the same object. A change
        // made through either is seen by both.
        EXPECT_EQ(world.cells.Get(Store::CellId(i)), cells[i]);
    }
    EXPECT_FALSE(pockets->isDynamic());
    EXPECT_FALSE(pockets->hasOwner());
    EXPECT_FALSE(pockets->hasName());
}

TEST(StorekeeperContainerFactory, RefusedSizesTakeNoIdAndMakeNoEntity) {
    EntityContainerWorld world;
    EXPECT_THROW(world.factory.Create(-1, EContainerType::Virtual), Platform::Exception);
    EXPECT_THROW(world.factory.CreateDynamic(51, 50, EContainerType::Backpack), Platform::Exception);
    EXPECT_THROW(world.factory.CreateDynamic(-1, 50, EContainerType::Backpack), Platform::Exception);
    // A refusal must come before anything is created. The next line shows that no id was used up
    // either: the first container that succeeds still gets 100. It also shows that a size of 0 is
    // allowed.
    EXPECT_EQ(world.storekeeper.count(), 0);
    EXPECT_EQ(world.factory.Create(0, EContainerType::Backpack)->container().Id, Store::ContainerId(100));
}

TEST(StorekeeperContainerFactory, ADynamicContainerShowsAPrefixOfItsPool) {
    EntityContainerWorld world;
    // The first number is how many cells show, the second how many the pool holds. With 0 and 50
    // all fifty cells exist from the start, but none is visible.
    StorekeeperEntity* backpack = world.factory.CreateDynamic(0, 50, EContainerType::Backpack);
    EXPECT_TRUE(backpack->isDynamic());
    ASSERT_EQ(backpack->cellsPool().Array->size(), 50u);
    EXPECT_EQ(backpack->cellsPool().Array->back()->Index(), 49);
    EXPECT_TRUE(backpack->cells().Array->empty());

    StorekeeperEntity* chest = world.factory.CreateDynamic(3, 5, EContainerType::Chest);
    ASSERT_EQ(chest->cells().Array->size(), 3u);
    // Compares pointers: the visible cells are the first ones of the pool themselves and not
    // copies, so an item set through one list is found through the other.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*chest->cells().Array)[i], (*chest->cellsPool().Array)[i]);
}

TEST(StorekeeperContainerFactory, ACompoundSharesItsChildrensCellsAndTakesItsIdLast) {
    EntityContainerWorld world;
    StorekeeperEntity* pockets = world.factory.Create(2, EContainerType::Pockets);
    StorekeeperEntity* backpack = world.factory.CreateDynamic(1, 4, EContainerType::Backpack);
    const std::vector<Store::ContainerId> children{pockets->container().Id, backpack->container().Id};
    StorekeeperEntity* compound = world.factory.CreateCompound(children);
    // The children took 100 and 101, so the compound gets 102. Below, a compound with an unknown
    // child fails, and the next container gets 103, without a gap.
    EXPECT_EQ(compound->container().Id, Store::ContainerId(102));
    EXPECT_EQ(compound->containerType().Value, EContainerType::Compound);
    EXPECT_EQ(*compound->compound().Children, children);
    const auto& cells = *compound->cells().Array;
    // Two cells of the pockets plus the one visible cell of the backpack. The other three of its
    // pool of 4 don't count, so cells[2] is the first cell of the backpack.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (*pockets->cells().Array)[0]);
    EXPECT_EQ(cells[2], (*backpack->cells().Array)[0]);

    // Put through the compound, the item lands in the child's cell with the child's id and kind.
    ItemsEntity& rope = world.itemFactory.Make(Store::ItemId("Rope"));
    cells[2]->Set(rope.itemInstanceId().Value, 1);
    EXPECT_EQ(rope.containerId().Id, backpack->container().Id);
    EXPECT_EQ(rope.containerType().Value, EContainerType::Backpack);

    const std::vector<Store::ContainerId> missing{Store::ContainerId(999)};
    EXPECT_THROW(world.factory.CreateCompound(missing), Platform::Exception);
    EXPECT_EQ(world.factory.Create(0, EContainerType::Loot)->container().Id, Store::ContainerId(103))
        << "a refused compound takes no id";
}

TEST(StorekeeperContainerFactory, LinkToNamesTheContainerAfterItsOwnerAndKindOnce) {
    EntityContainerWorld world;
    StorekeeperEntity* pockets = world.factory.Create(1, EContainerType::Pockets);
    // The name is put together from the owner's id and the container's kind, here \"#12.Pockets\".
    // A second link throws even for another owner, so a container can't be handed over this way.
    StorekeeperContextExtension::LinkTo(*pockets, InstanceId(12));
    EXPECT_EQ(pockets->name().Value, "#12.Pockets");
    EXPECT_EQ(pockets->owner().Id, InstanceId(12));
    EXPECT_THROW(StorekeeperContextExtension::LinkTo(*pockets, InstanceId(8)), Platform::Exception);
    EXPECT_EQ(ToString(EContainerType{99}), "99") << "a kind without a name prints as its number";
}

TEST(EntityContainersDatabase, WrapsEachContainerOnceAndReadsItsCellsAtEveryCall) {
    EntityContainerWorld world;
    StorekeeperEntity* backpack = world.factory.CreateDynamic(1, 4, EContainerType::Backpack);
    const Store::ContainerId id = backpack->container().Id;
    const Store::ContainerPtr& wrapper = world.containers.Get(id);
    // Compares addresses and not values: the second Get must return the same stored pointer, so
    // one wrapper serves all callers.
    EXPECT_EQ(&world.containers.Get(id), &wrapper);
    EXPECT_EQ(wrapper->Id(), id);
    EXPECT_EQ(wrapper->Cells().size(), 1u);
    // The wrapper was fetched while one cell was visible. It reports 4 now without being fetched
    // again, because it reads the entity's list at every call and keeps no copy.
    world.resize.Resize(*backpack, 4);
    EXPECT_EQ(wrapper->Cells().size(), 4u);

    // A copy of the pointer, not a reference into the database, so the wrapper can still be asked
    // once its entity is destroyed.
    const Store::ContainerPtr keep = wrapper;
    backpack->Destroy();
    EXPECT_TRUE(keep->Cells().empty()) << "a destroyed container reads as having no cells";
}

TEST(EntityContainersDatabase, AnUnknownIdFailsAndCachesNothing) {
    EntityContainerWorld world;
    // The failed lookup uses the very id that the next container will get. Had the miss been
    // remembered, the last check would fail although container 100 exists by then.
    EXPECT_THROW(world.containers.Get(Store::ContainerId(100)), Platform::Exception);
    StorekeeperEntity* made = world.factory.Create(2, EContainerType::Loot);
    ASSERT_EQ(made->container().Id, Store::ContainerId(100));
    EXPECT_EQ(world.containers.Get(Store::ContainerId(100))->Cells().size(), 2u);
}

TEST(EntityContainersDatabase, RefusesAddedContainersAndForgetsRemovedOnes) {
    EntityContainerWorld world;
    try {
        world.containers.Add(std::make_shared<Store::Container>(Store::ContainerId(5), Store::CellList{}));
        ADD_FAILURE() << "Add must throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "You can't add any container here! Create StorekeeperEntity instead!");
    }
    StorekeeperEntity* loot = world.factory.Create(1, EContainerType::Loot);
    // Held by value so that the old wrapper stays alive after Remove. Its address can't be reused,
    // and a different pointer therefore proves that a new wrapper was made.
    const Store::ContainerPtr first = world.containers.Get(loot->container().Id);
    world.containers.Remove(loot->container().Id);
    EXPECT_NE(world.containers.Get(loot->container().Id), first);
}

// The library's manipulators run unchanged over entity containers: after each operation every
// item's marks match its cell and the Items indices agree.
class ManipulatorsOnEntities : public ::testing::Test {
protected:
    EntityContainerWorld world;
    // Stack limits of 10 for Wood and 5 for Rope. They decide how Put and Compact spread an amount
    // over the cells in the test below.
    Support::Items::CountingItemsDatabase kinds{{Support::Items::Kind("Wood", 10), Support::Items::Kind("Rope", 5)}};
    Store::StackManipulator stacks{{kinds, world.itemFactory, world.containers}};
    Store::CellsManipulator cellOps{kinds, world.itemFactory, world.cells, world.containerManipulator};
    StorekeeperEntity* chest = world.factory.Create(5, EContainerType::Chest);
    const Store::ContainerId id = chest->container().Id;

    // Checks both directions. Each cell's item must carry the marks of that cell, and an empty
    // cell must not be found on any item. The final count catches items that still carry the
    // container's id without lying in one of its cells.
    void ExpectMarksMatch() {
        int held = 0;
        for (const Store::CellPtr& cell : *chest->cells().Array) {
            auto* entityCell = dynamic_cast<Store::CellEntityModel*>(cell.get());
            ASSERT_NE(entityCell, nullptr);
            ItemsEntity* item = entityCell->Entity();
            if (item == nullptr) {
                EXPECT_EQ(GetEntityWithCellId(world.items, cell->Id()), nullptr);
                continue;
            }
            ++held;
            EXPECT_EQ(item->cellId().Id, cell->Id());
            EXPECT_EQ(item->containerId().Id, id);
            EXPECT_EQ(item->containerType().Value, EContainerType::Chest);
            EXPECT_EQ(GetEntityWithCellId(world.items, cell->Id()), item);
        }
        EXPECT_EQ(GetEntitiesWithContainerId(world.items, id).Count(), held);
    }
};

TEST_F(ManipulatorsOnEntities, PutsSwapsSplitsAndCompactsKeepEveryItemsMarks) {
    // 23 pieces with a limit of 10 fill two cells and leave 3 in the third. The 4 ropes take the
    // next cell, and the last one stays empty.
    ASSERT_TRUE(stacks.Put(id, Store::ItemId("Wood"), 23));
    ASSERT_TRUE(stacks.Put(id, Store::ItemId("Rope"), 4));
    EXPECT_EQ(EntityContainerWorld::Describe(*chest), "Wood:10 Wood:10 Wood:3 Rope:4 _");
    ExpectMarksMatch();

    const auto& cells = *chest->cells().Array;
    cellOps.Swap(cells[0]->Id(), cells[3]->Id());
    EXPECT_EQ(EntityContainerWorld::Describe(*chest), "Rope:4 Wood:10 Wood:3 Wood:10 _");
    ExpectMarksMatch();

    // Half of the 10 stays and 5 go to cell 4, the only free one. The 3 in cell 2 could take more,
    // but a split makes a new stack and does not top up an old one.
    cellOps.Split(cells[1]->Id());
    EXPECT_EQ(EntityContainerWorld::Describe(*chest), "Rope:4 Wood:5 Wood:3 Wood:10 Wood:5");
    ExpectMarksMatch();

    // The wood adds up to 5 + 3 + 10 + 5 = 23, so 15 remain. With the rope gone as well, Compact
    // merges them into 10 and 5 at the front, whichever stacks the 8 were taken from.
    stacks.Remove(id, Store::ItemId("Wood"), 8);
    cells[0]->Remove(4);
    ExpectMarksMatch();
    world.containerManipulator.Compact(id);
    EXPECT_EQ(EntityContainerWorld::Describe(*chest), "Wood:10 Wood:5 _ _ _");
    ExpectMarksMatch();
}

// Resizing shows a prefix of the pool, compacting first and refreshing the owner's compounds.
class Resize : public ::testing::Test {
protected:
    EntityContainerWorld world;
    StorekeeperEntity* backpack = world.factory.CreateDynamic(0, 50, EContainerType::Backpack);

    std::size_t Visible(const StorekeeperEntity& container) const { return container.cells().Array->size(); }
};

TEST_F(Resize, ShowsTheFirstCellsOfThePoolAndFlagsTheChange) {
    world.resize.Resize(*backpack, 20);
    ASSERT_EQ(Visible(*backpack), 20u);
    EXPECT_EQ(backpack->cells().Array->back()->Index(), 19);
    EXPECT_TRUE(backpack->isChanged());
}

TEST_F(Resize, RefreshesTheOwnersCompoundPocketsFirst) {
    StorekeeperEntity* pockets = world.factory.Create(10, EContainerType::Pockets);
    const std::vector<Store::ContainerId> children{pockets->container().Id, backpack->container().Id};
    StorekeeperEntity* compound = world.factory.CreateCompound(children);
    for (StorekeeperEntity* container : {pockets, backpack, compound}) {
        // Compound and backpack need the same owner here, because resizing refreshes the compounds
        // of the owner of the container that changed.
        StorekeeperContextExtension::LinkTo(*container, InstanceId(7));
    }
    ASSERT_EQ(Visible(*compound), 10u);
    world.resize.Resize(*backpack, 20);
    // 10 pockets plus 20 backpack cells. The children keep the order given to CreateCompound, so
    // index 10 is the first cell of the backpack.
    ASSERT_EQ(Visible(*compound), 30u);
    EXPECT_EQ((*compound->cells().Array)[0], (*pockets->cells().Array)[0]);
    EXPECT_EQ((*compound->cells().Array)[10], (*backpack->cells().Array)[0]);
}

TEST_F(Resize, ShrinkingCompactsFirstAndKeepsSurplusItemsOnHiddenCells) {
    world.resize.Resize(*backpack, 10);
    world.Put(*backpack, 0, "Wood", 1);
    world.Put(*backpack, 5, "Rope", 2);
    ItemsEntity& last = world.Put(*backpack, 9, "Cloth", 3);
    // The first resize raised the flag. It is lowered here so that the check at the end can only
    // be met by the shrinking.
    backpack->isChanged(false);

    // Compacting moves the items from cells 0, 5 and 9 to 0, 1 and 2. Two cells stay visible, so
    // the cloth ends up on the hidden pool cell 2, with its cell and container ids intact.
    world.resize.Resize(*backpack, 2);
    EXPECT_EQ(EntityContainerWorld::Describe(*backpack), "Wood:1 Rope:2");
    const Store::CellPtr& hidden = (*backpack->cellsPool().Array)[2];
    EXPECT_EQ(last.cellId().Id, hidden->Id());
    EXPECT_EQ(last.containerId().Id, backpack->container().Id);
    EXPECT_TRUE(backpack->isChanged());

    world.resize.Resize(*backpack, 3);
    EXPECT_EQ(EntityContainerWorld::Describe(*backpack), "Wood:1 Rope:2 Cloth:3") << "it comes back on growing";
}

TEST_F(Resize, TheSameSizeNeitherCompactsNorFlags) {
    world.resize.Resize(*backpack, 4);
    // The item lies behind three empty cells on purpose: any compacting would pull it to cell 0
    // and show in the description.
    world.Put(*backpack, 3, "Wood", 1);
    backpack->isChanged(false);
    world.resize.Resize(*backpack, 4);
    EXPECT_EQ(EntityContainerWorld::Describe(*backpack), "_ _ _ Wood:1");
    EXPECT_FALSE(backpack->isChanged());
}

TEST_F(Resize, SizesOutsideThePoolOrNoPoolAreLoggedAndChangeNothing) {
    StorekeeperEntity* pockets = world.factory.Create(3, EContainerType::Pockets);
    struct Case {
        StorekeeperEntity* container;
        std::int32_t size;
    };
    // One above the pool of 50, one below zero, and a container made without a pool, for which
    // even a smaller size is refused.
    for (const Case& c : {Case{backpack, 51}, Case{backpack, -1}, Case{pockets, 2}}) {
        SCOPED_TRACE(c.container->ToString() + " to " + std::to_string(c.size));
        Platform::LogCapture capture;
        const auto before = c.container->cells().Array;
        world.resize.Resize(*c.container, c.size);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        // The list must be the same one as before, not an equal replacement. Here a refusal is one
        // logged error and not an exception, unlike the factory's refusals.
        EXPECT_EQ(c.container->cells().Array, before);
        EXPECT_FALSE(c.container->isChanged());
    }
}

} // namespace
