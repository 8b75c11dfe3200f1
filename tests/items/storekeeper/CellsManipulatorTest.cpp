/*
 * Checks the operations that work on single cells by id, and the container helper they rely on.
 * Each table case builds a container from layout strings, runs one operation and compares the
 * described cells along with the instances created or destroyed. In a layout, "_" is an empty
 * cell, "#" a broken one, "!" a blocked one, "+2" an empty cell with room for 2 more than the
 * stack size, and "Stone:7" a filled one. The description prints an empty cell as "_" whatever its
 * flags are.
 */
#include "items/storekeeper/CellsManipulator.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CellsManipulatorTest {
namespace {

using namespace Zelk::Storekeeper;
using Support::Items::Describe;
using Support::Items::Kind;

const ItemId Stone("Stone"); // 10 a stack
const ItemId Wood("Wood");   // 10 a stack, mergeable
const ItemId Knife("Knife"); // does not stack

// Members are initialised in the order of declaration, so the database, factory and world must
// stay above the two manipulators built from them.
class CellsManipulatorTest : public ::testing::Test {
protected:
    Support::Items::CountingItemsDatabase items{{Kind("Stone", 10), Kind("Wood", 10, true), Kind("Knife", 1)}};
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    ContainerManipulator containers{world.containers};
    CellsManipulator cells{items, factory, world.cells, containers};

    // Filling the layout creates instances through the same factory, so the counters are cleared
    // afterwards and the tests see only what the tested call did.
    std::shared_ptr<Container> Make(const std::vector<std::string>& layout) {
        auto container = world.AddContainer(layout, factory);
        factory.creates = 0;
        factory.destroyed.clear();
        return container;
    }
    static CellId IdOf(const std::shared_ptr<Container>& container, std::size_t index) {
        return container->Cells()[index]->Id();
    }
};

// Each refusal has its own message, with the numbers that were compared. A kind that does not
// stack is refused above 1 even where the cell has room: in "+2" the capacity is 1 + 2 = 3, yet 2
// knives fail and the text reads 2>3. For a mergeable kind only a full cell is an error, so
// Wood:10 plus 12 reports 22>10.
TEST_F(CellsManipulatorTest, PutThatDoesNotFitThrowsItsMessageAndChangesNothing) {
    struct Case {
        std::string cell;
        ItemId kind;
        int amount;
        std::string message;
    };
    const Case cases[] = {
        {"_", Stone, 0, "Trying to put a zero or less items. Stone 0<=0"},
        {"Wood:3", Wood, -1, "Trying to put a zero or less items. Wood -1<=0"},
        {"_", Knife, 2, "Trying to put a stack of items, that not a stackable. Knife 2>1"},
        {"+2", Knife, 2, "Trying to put a stack of items, that not a stackable. Knife 2>3"},
        {"_", Stone, 12, "Trying to put a stack, that exceeds a stackSize of cell. Stone 12>10"},
        {"Knife:1", Knife, 1, "Cell not empty and don't contains a same item. Knife Knife"},
        {"Stone:3", Wood, 1, "Cell not empty and don't contains a same item. Wood Stone"},
        {"Stone:8", Stone, 5, "Result stack is exceeds a stackSize of cell. Stone 13>10"},
        {"Wood:10", Wood, 12, "Result stack is exceeds a stackSize of cell. Wood 22>10"},
        // Above its capacity a mergeable stack is as full as can be: no negative room is added.
        {"Wood:12", Wood, 1, "Result stack is exceeds a stackSize of cell. Wood 13>10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto container = Make({c.cell});
        const std::string before = Describe(container->Cells());
        try {
            cells.Put(IdOf(container, 0), c.kind, c.amount);
            // Reached only when Put returns normally, so a missing exception fails the case
            // instead of passing unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const CellsManipulator::InventoryException& exception) {
            EXPECT_EQ(exception.Message(), c.message);
            // The message must also be readable by callers that catch only the base exception
            // type.
            const Platform::Exception& asProjectException = exception;
            EXPECT_EQ(asProjectException.Message(), c.message);
        }
        EXPECT_EQ(Describe(container->Cells()), before);
        EXPECT_EQ(factory.creates, 0);
    }
}

// The excess of a mergeable kind is lost and not reported: Wood:8 plus 12 takes 2 and the other 10
// are gone. A new instance is created only when the cell was empty; a top-up keeps the one already
// held. The "#" case shows that Put by id does fill a broken cell, unlike Swap, which refuses one
// as its destination.
TEST_F(CellsManipulatorTest, PutFillsOneCellAndAMergeableKindDropsTheExcess) {
    struct Case {
        std::string cell;
        ItemId kind;
        int amount;
        std::string after;
        int created;
    };
    const Case cases[] = {
        {"_", Wood, 12, "Wood:10", 1},   {"Wood:8", Wood, 12, "Wood:10", 0},  {"Wood:8", Wood, 2, "Wood:10", 0},
        {"_", Stone, 10, "Stone:10", 1}, {"Stone:4", Stone, 3, "Stone:7", 0}, {"_", Knife, 1, "Knife:1", 1},
        {"#", Stone, 2, "Stone:2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell + " + " + std::to_string(c.amount));
        const auto container = Make({c.cell});
        cells.Put(IdOf(container, 0), c.kind, c.amount);
        EXPECT_EQ(Describe(container->Cells()), c.after);
        EXPECT_EQ(factory.creates, c.created);
    }
}

// Both the kind and the cell are looked up before an instance is created, so a failed lookup
// leaves the factory unused.
TEST_F(CellsManipulatorTest, PutOfAMissingKindOrCellFailsBeforeAnyChange) {
    const auto container = Make({"_"});
    EXPECT_THROW(cells.Put(IdOf(container, 0), ItemId("Ghost"), 1), Platform::Exception);
    EXPECT_THROW(cells.Put(CellId(777), Stone, 1), Platform::Exception);
    EXPECT_EQ(Describe(container->Cells()), "_");
    EXPECT_EQ(factory.creates, 0);
}

// Stacks of the same kind merge while the destination has room: 7 onto 6 moves 4 and leaves 3.
// Without room they change places, as 7 onto 10 does. When the whole stack goes over, as 7 onto 2
// giving 9, the moved instance is destroyed because the destination keeps its own; moving into an
// empty cell carries the instance along and destroys nothing. Only a broken destination stops the
// swap, so a broken source can still receive the other stack.
TEST_F(CellsManipulatorTest, SwapMergesFillsOrExchanges) {
    struct Case {
        std::string moved, destination;
        std::string after; // moved, then destination
        bool movedDestroyed;
    };
    const Case cases[] = {
        {"Stone:7", "Stone:6", "Stone:3 Stone:10", false},
        {"Stone:7", "Stone:10", "Stone:10 Stone:7", false},
        {"Stone:7", "Stone:2", "_ Stone:9", true},
        {"Stone:7", "_", "_ Stone:7", false},
        {"Stone:7", "Wood:2", "Wood:2 Stone:7", false},
        {"Knife:1", "Knife:1", "Knife:1 Knife:1", false},
        {"Stone:7", "#", "Stone:7 _", false},
        {"#", "Stone:4", "Stone:4 _", false},
        // An over-full destination exchanges rather than give items back.
        {"Stone:7", "Stone:12", "Stone:12 Stone:7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved + " onto " + c.destination);
        const auto container = Make({c.moved, c.destination});
        // Taken before the swap, since a merge can leave this cell empty and the instance could no
        // longer be read from it.
        const ItemInstanceId moved = container->Cells()[0]->Item();
        cells.Swap(IdOf(container, 0), IdOf(container, 1));
        EXPECT_EQ(Describe(container->Cells()), c.after);
        EXPECT_EQ(factory.destroyed, c.movedDestroyed ? std::vector{moved} : std::vector<ItemInstanceId>{});
    }
}

// The broken flag is checked whether the destination is filled or empty, so neither a merge nor a
// plain move gets through.
TEST_F(CellsManipulatorTest, SwapOntoABrokenCellOrItselfDoesNothing) {
    const auto container = Make({"Stone:7", "Stone:2", "_"});
    container->Cells()[1]->IsBroken(true);
    container->Cells()[2]->IsBroken(true);
    cells.Swap(IdOf(container, 0), IdOf(container, 1));
    cells.Swap(IdOf(container, 0), IdOf(container, 2));
    cells.Swap(IdOf(container, 0), IdOf(container, 0));
    EXPECT_EQ(Describe(container->Cells()), "Stone:7 Stone:2 _");
}

// Clearing an empty cell must not reach the factory, as there is no instance to give back.
TEST_F(CellsManipulatorTest, ClearCellDestroysTheInstance) {
    const auto container = Make({"Stone:7", "_"});
    const ItemInstanceId held = container->Cells()[0]->Item();
    cells.ClearCell(IdOf(container, 1));
    EXPECT_TRUE(factory.destroyed.empty());
    cells.ClearCell(IdOf(container, 0));
    EXPECT_EQ(Describe(container->Cells()), "_ _");
    EXPECT_EQ(factory.destroyed, std::vector{held});
}

// Half is rounded down, so 7 splits into 4 that stay and 3 that move, and a single item has
// nothing to move. The target is the first empty cell that is not broken, and without one the
// source stays whole. The moved part gets an instance of its own, hence one creation for each
// split that happens.
TEST_F(CellsManipulatorTest, SplitMovesHalfIntoTheFirstFreeCell) {
    struct Case {
        std::vector<std::string> layout;
        std::string after;
        int created;
    };
    const Case cases[] = {
        {{"Stone:7", "#", "_", "_"}, "Stone:4 _ Stone:3 _", 1},
        {{"Stone:1", "_"}, "Stone:1 _", 0},
        {{"Stone:8", "Wood:1"}, "Stone:8 Wood:1", 0},
        // The free cell takes only its capacity; the rest stays in the source, nothing is dropped.
        {{"+20", "_"}, "Wood:20 Wood:10", 1},
        // A kind that does not stack moves one, as an empty cell takes no more of it.
        {{"+5", "_"}, "Knife:5 Knife:1", 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.after);
        const auto container = Make(c.layout);
        // Cases 3 and 4 are picked by position, so a change to the order of the table must be
        // matched here. Half of 30 wood is 15, but the free cell takes 10, so 20 stay; half of 6
        // knives is 3, but the free cell takes 1, so 5 stay.
        if (i == 3) container->Cells()[0]->Set(factory.Create(Wood), 30);
        if (i == 4) container->Cells()[0]->Set(factory.Create(Knife), 6);
        // The stacks set by hand above also count as creations and must not show up in the result.
        factory.creates = 0;
        cells.Split(IdOf(container, 0));
        EXPECT_EQ(Describe(container->Cells()), c.after);
        EXPECT_EQ(factory.creates, c.created);
    }
}

// The result counts the stacks that changed cell, not the cells looked at. Broken and blocked
// flags do not matter here: in the third case A lands in the broken first cell and B in the next,
// which gives three moves.
TEST(ContainerManipulator, CompactMovesStacksToTheFrontInOrder) {
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    ContainerManipulator manipulator(world.containers);
    struct Case {
        std::vector<std::string> layout;
        std::string after;
        int moved;
    };
    const Case cases[] = {
        {{"_", "A:1", "_", "B:2"}, "A:1 B:2 _ _", 2},
        {{"A:1", "B:2", "_"}, "A:1 B:2 _", 0},
        {{"#", "A:1", "!", "B:2", "C:3"}, "A:1 B:2 C:3 _ _", 3},
        {{}, "", 0},
    };
    for (const Case& c : cases) {
        const auto container = world.AddContainer(c.layout, factory);
        EXPECT_EQ(manipulator.Compact(container->Id()), c.moved);
        EXPECT_EQ(Describe(container->Cells()), c.after);
    }
}

// FindEmpty passes over the broken first cell and returns the next empty one, and FindItem returns
// the first stack of the kind, so A:1 and not A:2. Both give null when nothing matches.
TEST(ContainerManipulator, FindsAndEmptiness) {
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    ContainerManipulator manipulator(world.containers);
    const auto container = world.AddContainer({"#", "A:1", "_", "B:1", "A:2"}, factory);
    EXPECT_EQ(manipulator.FindEmpty(container->Id()), container->Cells()[2].get());
    EXPECT_EQ(manipulator.FindItem(container->Id(), ItemId("A")), container->Cells()[1].get());
    EXPECT_EQ(manipulator.FindItem(container->Id(), ItemId("C")), nullptr);
    EXPECT_FALSE(manipulator.IsEmpty(container->Id()));

    const auto full = world.AddContainer({"#", "A:1"}, factory);
    EXPECT_EQ(manipulator.FindEmpty(full->Id()), nullptr);
    // IsEmpty asks about contents, not about usable room, so a broken empty cell does not count
    // against it and a container without cells is empty too. An unknown container throws instead
    // of reading as empty.
    EXPECT_TRUE(manipulator.IsEmpty(world.AddContainer({"_", "#"}, factory)->Id()));
    EXPECT_TRUE(manipulator.IsEmpty(world.AddContainer(0)->Id()));
    EXPECT_THROW(manipulator.IsEmpty(ContainerId(5)), Platform::Exception);
}

} // namespace

} // namespace CellsManipulatorTest
