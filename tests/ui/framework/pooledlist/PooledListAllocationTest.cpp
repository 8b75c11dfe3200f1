// Scrolling a long grid back and forth, once warm, allocates nothing: elements are moved and
// redrawn, spacers come from the pool.

#include "PooledListFixture.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace PooledListAllocationTest {
namespace {

using namespace Tests::PooledList;

struct LongGrid : ScrollView {};

TEST_F(LongGrid, ScrollingTenThousandItemsBackAndForthAllocatesNothingOnceWarm) {
    View(400.0f, 300.0f, true);
    auto& grid = contentObject->AddBehaviour<Platform::Ui::GridLayoutGroup>();
    grid.CellSize({90.0f, 90.0f});
    grid.Spacing({10.0f, 10.0f});
    grid.Constraint(Platform::Ui::EGridConstraint::FixedColumnCount);
    grid.ConstraintCount(4);
    auto& list = viewObject->AddBehaviour<Grid>();
    list.ScrollRect(*scroll);
    list.Grid(grid);
    Mediator& data = Data(10000);
    data.record = false;
    list.Initialize(data);

    // The first tenth of the list, 250 rows, in steps of one to three rows; the far end of a long
    // grid only adds spacers, which the pool test counts.
    const auto sweep = [this] {
        for (int step = 0; step <= 100; ++step) ScrollTo(static_cast<float>(step) / 1000.0f);
        for (int step = 100; step >= 0; --step) ScrollTo(static_cast<float>(step) / 1000.0f);
    };
    // Warm-up: the deepest scroll makes every spacer once, and the frames' layout queues, which
    // take turns, reach their size.
    for (int round = 0; round < 2; ++round) {
        sweep();
        engine.loop.RunFrame();
    }
    const Support::Counting::Scope scope;
    sweep();
    engine.loop.RunFrame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(data.Shown().size(), 16u);
    EXPECT_LE(data.Created(), 16u) << "one screen of elements and one row, whatever the count";
}

} // namespace

} // namespace PooledListAllocationTest
