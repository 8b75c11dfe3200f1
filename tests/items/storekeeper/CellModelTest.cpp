/*
 * Runs the shared cell contract against CellModel and adds tests for what is particular to this
 * class. The maker hands the typed suite its cells and item instances, and the remaining tests
 * build cells directly to check ids, flags, selection and a swap with itself.
 */
#include "items/storekeeper/CellModel.h"
#include "support/items/CellContract.h"

#include <gtest/gtest.h>

#include <memory>

namespace CellModelTest {
namespace {

using namespace Zelk::Storekeeper;

// Plain cells of container C100, numbered in creation order.
class CellModelMaker {
public:
    // The id and the index come from one counter, so the first cell is CellId(0) at index 0.
    CellPtr NewCell() {
        const auto index = _next++;
        return std::make_shared<CellModel>(CellId(index), ContainerId(100), index);
    }
    ItemInstanceId NewInstance(const ItemId& kind) { return ItemInstanceId(kind, _instance++); }

private:
    std::int32_t _next = 0;
    std::int32_t _instance = 1000;
};

} // namespace
} // namespace CellModelTest

namespace Support::Items {
// The suite has to be instantiated in the namespace that defines it, which is why the test
// namespace is closed here and reopened below.
INSTANTIATE_TYPED_TEST_SUITE_P(CellModel, CellContract, ::testing::Types<CellModelTest::CellModelMaker>);
}

namespace CellModelTest {
namespace {

using namespace Zelk::Storekeeper;

// A cell that was never filled and a cell that was emptied read differently: the first gives the
// default id, numbered 0, the second gives None, numbered -10000. Code that looks for an empty
// cell should ask IsEmpty and not compare against one of the two.
TEST(CellModel, ReadsTheDefaultIdUntilFilledAndNoneOnceEmptied) {
    CellModel cell(CellId(3), ContainerId(101), 2);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.Quantity(), 0);
    EXPECT_EQ(cell.Item(), ItemInstanceId());
    EXPECT_FALSE(cell.Item().Target.HasValue());
    EXPECT_EQ(cell.Id(), CellId(3));
    EXPECT_EQ(cell.Container(), ContainerId(101));
    EXPECT_EQ(cell.Index(), 2);
    EXPECT_EQ(cell.AdditionalStackSize(), 0);

    cell.Set(ItemInstanceId(ItemId("Wood"), 1000), 2);
    cell.Reset();
    EXPECT_EQ(cell.Item(), ItemInstanceId::None());
}

// Selection belongs to the held item and goes with it, while blocked and broken belong to the cell
// and outlast its contents.
TEST(CellModel, ResetClearsTheSelectionButKeepsBlockedAndBroken) {
    CellModel cell(CellId(0), ContainerId(100), 0);
    cell.Set(ItemInstanceId(ItemId("Wood"), 1000), 2);
    cell.IsSelected(true);
    cell.IsBlocked(true);
    cell.IsBroken(true);
    cell.Reset();
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_TRUE(cell.IsBlocked());
    EXPECT_TRUE(cell.IsBroken());
}

// Of two items the first removal leaves one, so the selection stays; the second removal empties
// the cell and clears it.
TEST(CellModel, SelectionStaysWhenSomeItemsRemain) {
    CellModel cell(CellId(0), ContainerId(100), 0);
    cell.Set(ItemInstanceId(ItemId("Wood"), 1000), 2);
    cell.IsSelected(true);
    cell.Remove(1);
    EXPECT_TRUE(cell.IsSelected());
    cell.Remove(1);
    EXPECT_FALSE(cell.IsSelected());
}

// A swap that reset one side before reading the other would lose the stack here.
TEST(CellModel, SwapWithItselfChangesNothing) {
    CellModel cell(CellId(0), ContainerId(100), 0);
    cell.Set(ItemInstanceId(ItemId("Wood"), 1000), 4);
    cell.Swap(cell);
    EXPECT_EQ(cell.Item(), ItemInstanceId(ItemId("Wood"), 1000));
    EXPECT_EQ(cell.Quantity(), 4);
}

} // namespace
} // namespace CellModelTest
