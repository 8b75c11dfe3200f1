/*
 * Checks the stores that look cells and containers up by id, the filters that can veto selecting a
 * cell or moving into it, and the handler that empties a cell on a drop. Store and filter tests
 * build bare models by hand, since they depend on ids and container membership alone. The drop
 * test wires a populated world through the container and cell manipulators to a factory that
 * records destroyed instances. Filter chains are asked in registration order, so the scripted
 * filter's counter shows where a chain stopped.
 */
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/DropItemToEarthHandler.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace StoresAndFiltersTest {
namespace {

using namespace Zelk::Storekeeper;
using Support::Items::ContainerWorld;

TEST(CellsFactory, MakesPlainCellsWithTheNextIdAndFilesThem) {
    CellIdGenerator ids;
    CellsDatabase cells;
    CellsFactory factory(ids, cells);
    const CellPtr first = factory.Create(ContainerId(100), 0);
    const CellPtr second = factory.Create(ContainerId(100), 1);
    EXPECT_EQ(first->Id(), CellId(0));
    EXPECT_EQ(second->Id(), CellId(1));
    EXPECT_EQ(second->Container(), ContainerId(100));
    EXPECT_EQ(second->Index(), 1);
    EXPECT_TRUE(second->IsEmpty());
    // Compares pointers: the database hands back the very object the factory returned.
    EXPECT_EQ(cells.Get(CellId(1)), second);
}

TEST(CellsDatabase, GetFailsNamingTheIdAndTryGetDoesNot) {
    CellsDatabase cells;
    auto cell = std::make_shared<CellModel>(CellId(7), ContainerId(100), 0);
    cells.Add(cell);
    CellPtr found;
    EXPECT_TRUE(cells.TryGet(CellId(7), found));
    EXPECT_EQ(found, cell);
    EXPECT_FALSE(cells.TryGet(CellId(8), found));
    // A failed TryGet clears the output. It still held cell 7 from the lookup above, so a stale
    // result cannot pass for a hit.
    EXPECT_EQ(found, nullptr);
    try {
        (void)cells.Get(CellId(8));
        // FAIL records the failure and returns from the test, so a Get that does not throw cannot
        // pass unnoticed.
        FAIL() << "no exception";
    } catch (const Platform::Exception& exception) {
        EXPECT_STREQ(exception.what(), "The given key '8' was not present in the dictionary.");
    }

    // Adding an id that is already present replaces the old entry instead of failing.
    auto replacement = std::make_shared<CellModel>(CellId(7), ContainerId(101), 3);
    cells.Add(replacement);
    EXPECT_EQ(cells.Get(CellId(7)), replacement);
}

TEST(ContainersDatabase, StoresReplacesRemovesAndEmptiesOnDispose) {
    ContainersDatabase containers;
    containers.Add(std::make_shared<Container>(ContainerId(100), CellList{}));
    auto replacement = std::make_shared<Container>(ContainerId(100), CellList{});
    containers.Add(replacement);
    EXPECT_EQ(containers.Get(ContainerId(100)), replacement);

    // Removing an id that was never added must be silent; an exception here would fail the test.
    containers.Remove(ContainerId(555));
    containers.Add(std::make_shared<Container>(ContainerId(101), CellList{}));
    containers.Remove(ContainerId(101));
    EXPECT_THROW((void)containers.Get(ContainerId(101)), Platform::Exception);

    // Container 100 is still stored here, so the failed lookup below shows that Dispose emptied
    // the store.
    Platform::Di::IDisposable& disposable = containers;
    disposable.Dispose();
    try {
        (void)containers.Get(ContainerId(100));
        FAIL() << "no exception";
    } catch (const Platform::Exception& exception) {
        EXPECT_STREQ(exception.what(), "The given key 'C100' was not present in the dictionary.");
    }
}

// Answers as told and counts how often it was asked.
class ScriptedFilter final : public ICellFilterPut, public ICellFilterSelect {
public:
    explicit ScriptedFilter(bool blocks) : _blocks(blocks) {}
    bool IsBlocked(const ICell&) const override { return ++asked, _blocks; }
    bool IsBlocked(const ICell&, const ICell&) const override { return ++asked, _blocks; }
    // Mutable because both overrides are const; they share this one count.
    mutable int asked = 0;

private:
    bool _blocks;
};

TEST(CellFiltersPut, TheFirstBlockingFilterDecidesAndTheRestAreNotAsked) {
    const CellModel from(CellId(0), ContainerId(100), 0);
    const CellModel to(CellId(1), ContainerId(101), 0);
    EXPECT_FALSE(CellFiltersPut({}).IsBlocked(from, to));

    struct Case {
        bool first, second, blocked;
        // 0 when the first filter blocks, because the chain stops there; otherwise 1.
        int secondAsked;
    };
    for (const Case& c : {Case{true, false, true, 0}, Case{false, true, true, 1}, Case{false, false, false, 1}}) {
        ScriptedFilter first(c.first), second(c.second);
        CellFiltersPut filters({{&first, &second}});
        EXPECT_EQ(filters.IsBlocked(from, to), c.blocked);
        EXPECT_EQ(first.asked, 1);
        EXPECT_EQ(second.asked, c.secondAsked);
    }
}

TEST(CellFiltersSelect, UnregisterRemovesTheFirstRegistrationOnly) {
    const CellModel cell(CellId(0), ContainerId(100), 0);
    CellFiltersSelect filters;
    EXPECT_FALSE(filters.IsBlocked(cell));
    ScriptedFilter blocking(true), passing(false);
    filters.Register(blocking);
    filters.Register(passing);
    filters.Register(blocking);
    // The list goes from blocking, passing, blocking to passing, blocking. The next query
    // therefore asks the passing filter once before the remaining one blocks.
    filters.Unregister(blocking);
    EXPECT_TRUE(filters.IsBlocked(cell));
    EXPECT_EQ(passing.asked, 1) << "the passing filter now comes first";
    filters.Unregister(blocking);
    // Both registrations are gone by now, so this extra call must be harmless.
    filters.Unregister(blocking);
    EXPECT_FALSE(filters.IsBlocked(cell));
}

TEST(ContainerFilterBlocked, BlocksMovesIntoItsContainerButNotOutOfIt) {
    const CellModel inZero(CellId(0), ContainerId(0), 0);
    const CellModel inC(CellId(1), ContainerId(100), 0);
    const CellModel alsoInC(CellId(2), ContainerId(100), 1);
    const CellModel elsewhere(CellId(3), ContainerId(101), 0);
    ContainerFilterBlocked filter;
    const ICellFilterSelect& select = filter;
    const ICellFilterPut& put = filter;
    EXPECT_TRUE(select.IsBlocked(inZero)) << "container 0 until Register";

    // Register replaces the blocked container rather than adding one: container 0 is free again
    // afterwards.
    filter.Register(ContainerId(100));
    EXPECT_FALSE(select.IsBlocked(inZero));
    EXPECT_TRUE(select.IsBlocked(inC));
    EXPECT_FALSE(select.IsBlocked(elsewhere));
    EXPECT_TRUE(put.IsBlocked(elsewhere, inC));
    // The destination decides, so even a move within the blocked container is refused.
    EXPECT_TRUE(put.IsBlocked(alsoInC, inC));
    EXPECT_FALSE(put.IsBlocked(inC, elsewhere));
}

TEST(DefaultDropItemToEarthHandler, ClearsTheCellWhateverDropSays) {
    for (bool drop : {false, true}) {
        ContainerWorld world;
        Support::Items::CountingItemsDatabase items({Support::Items::Kind("Wood", 10)});
        Support::Items::CountingItemsFactory factory;
        const auto container = world.AddContainer({"Wood:4"}, factory);
        ContainerManipulator containerManipulator(world.containers);
        CellsManipulator cells(items, factory, world.cells, containerManipulator);
        DefaultDropItemToEarthHandler handler(cells);

        // Read before Drop, because the emptied cell no longer holds the id to compare with.
        const ItemInstanceId held = container->Cells()[0]->Item();
        handler.Drop(container->Cells()[0]->Id(), drop);
        EXPECT_TRUE(container->Cells()[0]->IsEmpty());
        ASSERT_EQ(factory.destroyed.size(), 1u);
        EXPECT_EQ(factory.destroyed[0], held);
    }
}

} // namespace

} // namespace StoresAndFiltersTest
