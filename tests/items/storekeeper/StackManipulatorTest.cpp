/*
 * Checks the operations that spread a quantity over many cells: putting, removing, counting,
 * finding, packing and asking for room. Most tests work on a whole container by id, and the last
 * one runs the same operations on a free list of cells. Layout strings set up the cells and the
 * described cells give the result, while the factory's counters show how many instances were
 * created or destroyed. A put that cannot succeed must leave both cells and counters as they were.
 */
#include "items/storekeeper/StackManipulator.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace StackManipulatorTest {
namespace {

using namespace Zelk::Storekeeper;
using Support::Items::Describe;
using Support::Items::Kind;

const ItemId Stone("Stone"); // 10 a stack
const ItemId Wood("Wood");   // 10 a stack, mergeable
const ItemId Clay("Clay");   // 10 a stack
const ItemId Knife("Knife"); // does not stack
const ItemId Dust("Dust");   // stack size 0

class StackManipulatorTest : public ::testing::Test {
protected:
    // The kinds cover the cases that the room calculation tells apart: mergeable or not, one item
    // to a cell, and no item to a cell at all.
    Support::Items::CountingItemsDatabase items{
        {Kind("Stone", 10), Kind("Wood", 10, true), Kind("Clay", 10), Kind("Knife", 1), Kind("Dust", 0)}};
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    StackManipulator stacks{{items, factory, world.containers}};

    // Only the creation counter is reset, so a test that compares destroyed instances clears that
    // list itself.
    std::shared_ptr<Container> Make(const std::vector<std::string>& layout) {
        auto container = world.AddContainer(layout, factory);
        factory.creates = 0;
        return container;
    }
    std::string Cells(const std::shared_ptr<Container>& container) const { return Describe(container->Cells()); }
};

// Room for Stone is 3 + 10 + 1 + 10 = 24, the limit that the put tests below work around.
const std::vector<std::string> SevenEmptyNineEmpty = {"Stone:7", "_", "Stone:9", "_"};

// 24 fills every cell, and 25 is refused whole instead of placing the 24 that would fit. A
// quantity of 0 counts as placed and changes nothing. Topping up 7 and 9 needs no new instance, so
// at most two are created.
TEST_F(StackManipulatorTest, PutIsAllOrNothing) {
    struct Case {
        int quantity;
        bool placed;
        std::string cells;
        int created;
    };
    const Case cases[] = {
        {3, true, "Stone:10 _ Stone:9 _", 0},
        {15, true, "Stone:10 Stone:10 Stone:10 Stone:1", 2},
        {24, true, "Stone:10 Stone:10 Stone:10 Stone:10", 2},
        {25, false, "Stone:7 _ Stone:9 _", 0},
        {30, false, "Stone:7 _ Stone:9 _", 0},
        {0, true, "Stone:7 _ Stone:9 _", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const auto container = Make(SevenEmptyNineEmpty);
        // Asked before the put, because afterwards the room is already used up.
        EXPECT_EQ(stacks.IsEnoughSpace(container->Id(), Stone, c.quantity), c.placed) << "agrees with Put";
        EXPECT_EQ(stacks.Put(container->Id(), Stone, c.quantity), c.placed);
        EXPECT_EQ(Cells(container), c.cells);
        EXPECT_EQ(factory.creates, c.created);
    }
}

// The two stacks of the layout took numbers 1000 and 1001, so the new ones begin at 1002 and go to
// the empty cells from front to back. The topped-up cell keeps the instance it had.
TEST_F(StackManipulatorTest, PutGivesNewInstancesInCellOrder) {
    const auto container = Make(SevenEmptyNineEmpty);
    const ItemInstanceId heldFirst = container->Cells()[0]->Item();
    ASSERT_TRUE(stacks.Put(container->Id(), Stone, 15));
    EXPECT_EQ(container->Cells()[0]->Item(), heldFirst);
    EXPECT_EQ(container->Cells()[1]->Item().Id, 1002);
    EXPECT_EQ(container->Cells()[3]->Item().Id, 1003);
    EXPECT_EQ(container->Cells()[3]->Item().Target, Stone);
}

// The room is worked out before any instance is created. If a refused put had created some first,
// the next stack would not get 1002.
TEST_F(StackManipulatorTest, AFailedPutTouchesNoInstanceNumber) {
    const auto container = Make(SevenEmptyNineEmpty);
    ASSERT_FALSE(stacks.Put(container->Id(), Stone, 30));
    ASSERT_TRUE(stacks.Put(container->Id(), Stone, 11));
    EXPECT_EQ(container->Cells()[1]->Item().Id, 1002) << "the failed put took no number";
}

// Of 30 stones 24 fit, so the result is false with 6 left over. The leftover is the caller's to
// deal with, as nothing else records it.
TEST_F(StackManipulatorTest, PutAnyPlacesWhatFitsAndReportsTheRest) {
    struct Case {
        int quantity;
        std::pair<bool, int> result;
        std::string cells;
        int created;
    };
    const Case cases[] = {
        {3, {true, 0}, "Stone:10 _ Stone:9 _", 0},
        {15, {true, 0}, "Stone:10 Stone:10 Stone:10 Stone:1", 2},
        {30, {false, 6}, "Stone:10 Stone:10 Stone:10 Stone:10", 2},
        {0, {true, 0}, "Stone:7 _ Stone:9 _", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const auto container = Make(SevenEmptyNineEmpty);
        EXPECT_EQ(stacks.PutAny(container->Id(), Stone, c.quantity), c.result);
        EXPECT_EQ(Cells(container), c.cells);
        EXPECT_EQ(factory.creates, c.created);
    }
}

TEST_F(StackManipulatorTest, NonStackableKindsTakeOneACellUnlessTheCellHasExtraRoom) {
    const auto container = Make({"_", "_", "+2", "_"});
    container->Cells()[0]->Set(factory.Create(Knife), 1);
    // Cell 1 takes one knife. The "+2" cell could hold 1 + 2 = 3, so the remaining two both go
    // there and the last cell stays empty.
    EXPECT_TRUE(stacks.Put(container->Id(), Knife, 3));
    EXPECT_EQ(Cells(container), "Knife:1 Knife:1 Knife:2 _");

    // A partly filled cell of a kind that does not stack is never topped up, extra room or not.
    const auto roomy = Make({"+5", "_"});
    roomy->Cells()[0]->Set(factory.Create(Knife), 1);
    // The first cell has room for 5 more but already holds a knife, so only the empty one is used:
    // one knife placed, two left over.
    EXPECT_EQ(stacks.PutAny(roomy->Id(), Knife, 3), (std::pair{false, 2}));
    EXPECT_EQ(Cells(roomy), "Knife:1 Knife:1");
}

// Being blocked does not matter to the manipulator, so the stack goes into the "!" cell and not
// the free one after it. Room is counted by the same rule: "#" adds nothing and "!" adds 10.
TEST_F(StackManipulatorTest, BrokenEmptyCellsAreNeverFilledBlockedOnesAre) {
    const auto container = Make({"#", "!", "_"});
    EXPECT_TRUE(stacks.Put(container->Id(), Stone, 5));
    EXPECT_EQ(Cells(container), "_ Stone:5 _");
    EXPECT_FALSE(stacks.Put(Make({"#", "#"})->Id(), Stone, 1));
    EXPECT_EQ(stacks.GetAvailableSpace(Make({"#", "!"})->Id(), Stone), 10);
}

// For a mergeable kind the question is whether any of it fits: Wood:9 has room for 1, so 5 count
// as enough, although a put of 5 is refused. For Clay, which is not mergeable, all of it must fit,
// so 5 is too many and 1 is enough. A true answer for a mergeable kind is therefore no promise
// that Put will succeed.
TEST_F(StackManipulatorTest, IsEnoughSpaceCountsAPartialFitOfAMergeableKind) {
    const auto wood = Make({"Wood:9", "Stone:10"});
    EXPECT_TRUE(stacks.IsEnoughSpace(wood->Id(), Wood, 5));
    EXPECT_FALSE(stacks.Put(wood->Id(), Wood, 5)) << "Put does not look at IsMergeable";
    EXPECT_EQ(Cells(wood), "Wood:9 Stone:10");

    const auto clay = Make({"Clay:9", "Stone:10"});
    EXPECT_FALSE(stacks.IsEnoughSpace(clay->Id(), Clay, 5));
    EXPECT_TRUE(stacks.IsEnoughSpace(clay->Id(), Clay, 1));
    EXPECT_FALSE(stacks.IsEnoughSpace(Make({"Stone:10"})->Id(), Wood, 1)) << "nothing of it fits";
}

// With at least as many free cells as entries, the answer is true at once, without looking at
// amounts or kinds. That is why 500 stones pass here, and a kind missing from the table does not
// throw.
TEST_F(StackManipulatorTest, IsEnoughSpaceForEntriesWithEnoughFreeCellsFetchesNoKind) {
    const auto container = Make({"_", "_", "_", "Stone:3"});
    const std::vector<ItemAmount> entries = {{Stone, 500}, {Knife, 9}, {ItemId("NotInTheTable"), 1}};
    // Cleared so that only lookups made by the call below are counted.
    items.gets = 0;
    EXPECT_TRUE(stacks.IsEnoughSpace(container->Id(), entries));
    EXPECT_EQ(items.gets, 0);
}

// Used when there are fewer free cells than entries. Each entry is first judged alone against the
// cells as they are; one that fits, or partly fits if mergeable, the stacks already there costs
// nothing, and the others are charged one free cell each. The answer is an estimate: 20 stones
// need both free cells but are charged one, so the fourth case still passes with Clay.
TEST_F(StackManipulatorTest, IsEnoughSpaceChargesEachEntryOneFreeCellAtMost) {
    struct Case {
        std::vector<std::string> layout;
        std::vector<ItemAmount> entries;
        bool enough;
    };
    const Case cases[] = {
        // Stone fits its stack, Clay takes the free cell.
        {{"Stone:5", "_"}, {{Stone, 3}, {Clay, 1}}, true},
        // Both judged against the one free cell as it is; only one can have it.
        {{"Stone:5", "_"}, {{Clay, 1}, {Knife, 1}}, false},
        // Wood partly fits its stack and is mergeable: it costs no free cell.
        {{"Wood:8", "Stone:9", "_"}, {{Wood, 15}, {Stone, 2}}, true},
        // Stone would fill both free cells but is charged one, so Clay gets the other.
        {{"_", "_", "Wood:1"}, {{Stone, 20}, {Clay, 1}, {Wood, 1}}, true},
        {{"_", "_", "Wood:1"}, {{Stone, 20}, {Clay, 1}, {Knife, 1}}, false},
        // An entry that fits nowhere.
        {{"_", "Wood:1"}, {{Stone, 11}, {Wood, 1}}, false},
    };
    for (const Case& c : cases) {
        // The distance from the start of the table gives the case number, as these cases have no
        // short text to name them.
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        const auto container = Make(c.layout);
        EXPECT_EQ(stacks.IsEnoughSpace(container->Id(), c.entries), c.enough);
    }
}

// Removal runs from front to back: 12 out of three fives empties two cells and takes 2 from the
// third. A cell is cleared, and its instance destroyed, only when more is wanted than it holds.
// For 15 the last cell is asked for exactly its 5 and empties by itself, whereas for 20 it still
// faces 10 and is destroyed like the others.
TEST_F(StackManipulatorTest, RemoveTakesFromTheFirstCellsAndIsSilentOnAShortfall) {
    struct Case {
        int amount;
        std::string cells;
        std::vector<int> destroyedCells;
    };
    const Case cases[] = {
        {12, "_ _ Stone:3", {0, 1}},
        // The last cell empties itself: its instance is not destroyed by the manipulator.
        {15, "_ _ _", {0, 1}},
        {20, "_ _ _", {0, 1, 2}},
        {4, "Stone:1 Stone:5 Stone:5", {}},
        {0, "Stone:5 Stone:5 Stone:5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto container = Make({"Stone:5", "Stone:5", "Stone:5"});
        // Copies of the ids are kept because the removal empties the cells they would be read
        // from.
        std::vector<ItemInstanceId> held;
        for (const auto& cell : container->Cells()) held.push_back(cell->Item());
        // The fixture does not clear this list, and it would still hold the instances of the
        // previous case.
        factory.destroyed.clear();
        stacks.Remove(container->Id(), Stone, c.amount);
        EXPECT_EQ(Cells(container), c.cells);
        std::vector<ItemInstanceId> expected;
        for (int index : c.destroyedCells) expected.push_back(held[static_cast<std::size_t>(index)]);
        EXPECT_EQ(factory.destroyed, expected);
    }
}

TEST_F(StackManipulatorTest, RemoveAllDestroysEveryStackOfTheKind) {
    const auto container = Make({"Stone:2", "Wood:3", "Stone:4"});
    stacks.RemoveAll(container->Id(), Stone);
    EXPECT_EQ(Cells(container), "_ Wood:3 _");
    EXPECT_EQ(factory.destroyed.size(), 2u);
}

// When several ids are given, their order decides before the order of the cells. Asked for Stone
// and then Wood, the search returns the stone in cell 1 although a wood stack comes first. With no
// match the flag is false and the id is the default one, not None.
TEST_F(StackManipulatorTest, FindsGoByTheIdsBeforeTheCells) {
    const auto container = Make({"Wood:2", "Stone:3", "Wood:4"});
    const auto& cells = container->Cells();
    const ContainerId id = container->Id();
    EXPECT_EQ(stacks.Count(id, Wood), 6);
    EXPECT_EQ(stacks.Count(id, Knife), 0);
    EXPECT_TRUE(stacks.Contains(id, Stone));
    EXPECT_FALSE(stacks.Contains(id, Knife));

    const std::vector<ItemId> stoneThenWood = {Stone, Wood};
    const std::vector<ItemId> knifeOnly = {Knife};
    EXPECT_EQ(stacks.ContainsAnyOf(id, stoneThenWood), (std::pair{true, Stone}));
    const auto [found, none] = stacks.ContainsAnyOf(id, knifeOnly);
    EXPECT_FALSE(found);
    EXPECT_FALSE(none.HasValue());

    EXPECT_EQ(stacks.FindAnyInstanceOf(id, Wood).second, cells[0]->Item());
    EXPECT_EQ(stacks.FindAnyInstanceOf(id, stoneThenWood).second, cells[1]->Item());
    const auto missing = stacks.FindAnyInstanceOf(id, knifeOnly);
    EXPECT_FALSE(missing.first);
    EXPECT_EQ(missing.second, ItemInstanceId());

    // Starts with a leftover entry to show that the call empties the buffer first. An id listed
    // twice gives its instances twice, so the two wood stacks appear at both ends.
    std::vector<ItemInstanceId> buffer = {ItemInstanceId::None()};
    const std::vector<ItemId> woodStoneWood = {Wood, Stone, Wood};
    EXPECT_TRUE(stacks.FindAllInstancesOf(id, woodStoneWood, buffer));
    const std::vector<ItemInstanceId> expected = {cells[0]->Item(), cells[2]->Item(), cells[1]->Item(),
                                                  cells[0]->Item(), cells[2]->Item()};
    EXPECT_EQ(buffer, expected);
    // A search without a match still empties the buffer, so results of an earlier call cannot be
    // mistaken for new ones.
    EXPECT_FALSE(stacks.FindAllInstancesOf(id, knifeOnly, buffer));
    EXPECT_TRUE(buffer.empty());
}

// Turns each pair into text such as "a:5", so that a failed comparison prints readable lists.
std::vector<std::string> Names(const std::vector<ItemAmount>& packed) {
    std::vector<std::string> names;
    for (const auto& [id, total] : packed) names.push_back(id.Value() + ":" + std::to_string(total));
    return names;
}

// The two stacks of a add up to 5, which ties with c, and a comes first because it appears first
// in the container. In both directions ties keep this order and are not reversed. Entries already
// in the buffer count as earlier, so y:5 stays ahead of a:5.
TEST_F(StackManipulatorTest, PackedItemsSortsTotalsAndKeepsFirstAppearanceOnTies) {
    const auto container = Make({"a:2", "b:9", "c:5", "_", "a:3"});
    struct Case {
        bool smallToLarge;
        std::vector<ItemAmount> buffer;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {}, {"b:9", "a:5", "c:5"}},
        {true, {}, {"a:5", "c:5", "b:9"}},
        // The buffer is not emptied: what it held is sorted with the rest.
        {false, {{ItemId("z"), 7}, {ItemId("y"), 5}}, {"b:9", "z:7", "y:5", "a:5", "c:5"}},
    };
    for (const Case& c : cases) {
        std::vector<ItemAmount> buffer = c.buffer;
        stacks.PackedItems(container->Id(), buffer, c.smallToLarge);
        EXPECT_EQ(Names(buffer), c.expected);
    }
}

// An unstable sort can leave ties in order by luck when the range is short, so 100 equal entries
// are used. They have to keep their order behind the two larger totals.
TEST_F(StackManipulatorTest, PackedItemsIntoALargeBufferIsStableToo) {
    const auto container = Make({"a:2", "b:9"});
    std::vector<ItemAmount> buffer;
    std::vector<std::string> expected = {"b:9", "a:2"};
    for (int i = 0; i < 100; ++i) {
        std::string name = "e";
        name += std::to_string(i);
        buffer.emplace_back(ItemId(name), 1);
        expected.push_back(name + ":1");
    }
    stacks.PackedItems(container->Id(), buffer, false);
    EXPECT_EQ(Names(buffer), expected);
}

// Empty cells count their whole capacity, so "+3" gives 10 + 3 = 13, while the broken cell and the
// wood add nothing. A stack above its capacity lowers the sum: Stone:12 counts as -2, and with an
// empty cell that makes 8.
TEST_F(StackManipulatorTest, AvailableSpaceCountsOverFullCellsNegative) {
    EXPECT_EQ(stacks.GetAvailableSpace(Make({"Stone:7", "_", "#", "+3", "Wood:4"})->Id(), Stone), 3 + 10 + 13);
    EXPECT_EQ(stacks.GetAvailableSpace(Make({"Stone:12", "_"})->Id(), Stone), 8);
}

// Gives the text of the exception, or a marker that matches none of the expected messages when
// nothing was thrown.
std::string MessageOf(const auto& action) {
    try {
        action();
    } catch (const Platform::Exception& exception) {
        return exception.Message();
    }
    return "<no exception>";
}

// The kind, the container and the sign of the quantity are all checked before a cell is touched,
// which the unchanged layout and the zero creations at the end confirm.
TEST_F(StackManipulatorTest, FailuresComeBeforeAnyChange) {
    const auto container = Make(SevenEmptyNineEmpty);
    const ContainerId id = container->Id();
    EXPECT_EQ(MessageOf([&] { (void)stacks.Put(id, ItemId("Ghost"), 3); }),
              "The given key 'Ghost' was not present in the dictionary.");
    EXPECT_EQ(MessageOf([&] { stacks.PutAny(id, ItemId("Ghost"), 30); }),
              "The given key 'Ghost' was not present in the dictionary.");
    EXPECT_EQ(MessageOf([&] { (void)stacks.Put(ContainerId(999), Stone, 3); }),
              "The given key 'C999' was not present in the dictionary.");
    // The container has two free cells for these two entries, enough for the quick answer, so the
    // error shows that the quantities are checked before it.
    const std::vector<ItemAmount> negativeEntry = {{Stone, 1}, {Wood, -2}};
    for (const auto& message :
         {MessageOf([&] { (void)stacks.Put(id, Stone, -1); }), MessageOf([&] { stacks.PutAny(id, Stone, -1); }),
          MessageOf([&] { stacks.Remove(id, Stone, -1); }), MessageOf([&] { stacks.IsEnoughSpace(id, Stone, -1); })}) {
        EXPECT_EQ(message, "[StackManipulator] Negative quantity -1 of Stone");
    }
    EXPECT_EQ(MessageOf([&] { stacks.IsEnoughSpace(id, negativeEntry); }),
              "[StackManipulator] Negative quantity -2 of Wood");
    EXPECT_EQ(Cells(container), "Stone:7 _ Stone:9 _");
    EXPECT_EQ(factory.creates, 0);
}

// With a stack size of 0 an empty cell has no room, so it must be passed over. Otherwise it would
// receive an instance with a quantity of 0, and the cell would be empty and occupied at once.
TEST_F(StackManipulatorTest, AKindThatFitsNoItemIntoACellGetsNoEmptyStacks) {
    const auto container = Make({"_", "_"});
    EXPECT_EQ(stacks.PutAny(container->Id(), Dust, 3), (std::pair{false, 3}));
    EXPECT_FALSE(stacks.Put(container->Id(), Dust, 3));
    EXPECT_EQ(Cells(container), "_ _");
    EXPECT_EQ(factory.creates, 0);
}

#ifndef NDEBUG
// Starts a put of its own from inside the manipulator's put.
class ReenteringFactory final : public IItemsFactory {
public:
    // Calls back only while both fields are set; with the manipulator cleared it is a plain
    // factory that gives every instance the number 1.
    ItemInstanceId Create(const ItemId& id) override {
        if (manipulator && target) (void)manipulator->Put(*target, id, 1);
        return ItemInstanceId(id, 1);
    }
    void Destroy(const ItemInstanceId&) override {}
    IStackManipulator* manipulator = nullptr;
    std::optional<ContainerId> target;
};

// The factory and the manipulator need each other, so the pointer is set after both exist. Create
// runs in the middle of the outer put, where a second put on the same manipulator has to throw.
TEST_F(StackManipulatorTest, ARecursivePutIsCaughtInDebugBuilds) {
    ReenteringFactory reentering;
    StackManipulator manipulator({items, reentering, world.containers});
    const auto container = Make({"_"});
    reentering.manipulator = &manipulator;
    reentering.target = container->Id();
    EXPECT_THROW((void)manipulator.Put(container->Id(), Stone, 1), Platform::Exception);
    // Stops the callback so that the second put runs normally. It succeeds only if the exception
    // also released the mark that a put is under way.
    reentering.manipulator = nullptr;
    EXPECT_TRUE(manipulator.Put(container->Id(), Stone, 1)) << "usable again afterwards";
}
#endif

// The order of the list decides, not the containers the cells belong to. Room is 2 + 2 + 10 = 14.
// Putting 3 gives 2 to the first listed cell and 1 to the next; of 12 more, 1 + 10 fit and 1 is
// left over. Removing 15 then empties the first cell and takes 5 from the second, which is why the
// final search finds the instance in cells[1].
TEST_F(StackManipulatorTest, TheCellsMemberWorksInListOrderAcrossContainers) {
    const auto first = Make({"Stone:8"});
    const auto second = Make({"Stone:8", "_"});
    StackCellsManipulator cellsManipulator({items, factory});
    // The second container's cell first.
    const CellList cells = {second->Cells()[0], first->Cells()[0], second->Cells()[1]};
    EXPECT_TRUE(cellsManipulator.IsEnoughSpace(cells, Stone, 14));
    EXPECT_TRUE(cellsManipulator.Put(cells, Stone, 3));
    EXPECT_EQ(Describe(cells), "Stone:10 Stone:9 _");
    EXPECT_EQ(cellsManipulator.PutAny(cells, Stone, 12), (std::pair{false, 1}));
    EXPECT_EQ(Describe(cells), "Stone:10 Stone:10 Stone:10");
    EXPECT_EQ(cellsManipulator.Count(cells, Stone), 30);
    cellsManipulator.Remove(cells, Stone, 15);
    EXPECT_EQ(Describe(cells), "_ Stone:5 Stone:10");
    const std::vector<ItemId> ids = {Stone};
    EXPECT_EQ(cellsManipulator.FindAnyInstanceOf(cells, ids).second, cells[1]->Item());
}

} // namespace

} // namespace StackManipulatorTest
