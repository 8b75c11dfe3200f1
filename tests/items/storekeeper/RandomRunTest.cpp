/*
 * Runs long random sequences of operations and keeps a separate tally of what each kind's total
 * should be. After every step it recounts all cells and compares them with the tally, and it also
 * checks that no item instance sits in two cells or comes back after being destroyed. The seeds
 * are fixed, so a failure repeats with the same steps, and the trace names the seed.
 */
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "support/core/SeededRandom.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace RandomRunTest {
namespace {

using namespace Zelk::Storekeeper;
using Support::Items::Kind;

// Random puts, removes, swaps and splits over two containers: every cell stays within the
// contract and each kind's total is what was placed less what was removed. Exchanges with the
// roomy cell leave over-full stacks behind, which the later puts and swaps must not lose items to.
TEST(InventoryRandomRun, KeepsCellsValidAndTotalsExact) {
    for (std::uint32_t seed : {1u, 2u, 3u, 42u}) {
        SCOPED_TRACE(seed);
        Support::Items::CountingItemsDatabase items(
            {Kind("Stone", 10), Kind("Wood", 10, true), Kind("Knife", 1), Kind("Clay", 3)});
        Support::Items::CountingItemsFactory factory;
        Support::Items::ContainerWorld world;
        ContainerManipulator containerManipulator(world.containers);
        CellsManipulator cells(items, factory, world.cells, containerManipulator);
        StackManipulator stacks({items, factory, world.containers});
        const std::vector<std::shared_ptr<Container>> containers = {
            world.AddContainer({"_", "_", "#", "_", "+4", "_"}, factory), world.AddContainer({"_", "!", "_"}, factory)};
        const std::vector<ItemId> kinds = {ItemId("Stone"), ItemId("Wood"), ItemId("Knife"), ItemId("Clay")};
        // Holds the same shared cells as the containers, so swaps and splits can pick from both
        // and the recount sees every change.
        CellList all;
        for (const auto& container : containers)
            all.insert(all.end(), container->Cells().begin(), container->Cells().end());

        Support::Core::SeededRandom random(seed);
        // The tally is kept from the results the calls report, never from the cells, so the two
        // sides can disagree when items are lost or made up.
        std::map<std::string, long> expected;
        // Grows over the whole run for one seed, so an instance that comes back many steps after
        // its destruction is still caught.
        std::set<int> destroyed;
        for (int step = 0; step < 2000; ++step) {
            // The upper bound of Range is exclusive: 0 to 2 picks index 0 or 1 here, and the
            // amount below runs from 0 to 24.
            const auto& container = containers[static_cast<std::size_t>(random.Range(0, 2))];
            const ItemId& kind = kinds[static_cast<std::size_t>(random.Range(0, 4))];
            const int amount = random.Range(0, 25);
            switch (random.Range(0, 5)) {
            case 0:
                // Put places everything or nothing, so the full amount is counted only on success.
                if (stacks.Put(container->Id(), kind, amount)) expected[kind.Value()] += amount;
                break;
            case 1:
                // The second value is what did not fit: of 10 with 4 left over, 6 are added to the
                // tally.
                expected[kind.Value()] += amount - stacks.PutAny(container->Id(), kind, amount).second;
                break;
            case 2: {
                // Has to be read before the removal, which takes what is there without reporting a
                // shortfall. With 5 held and 12 asked for, the tally drops by 5.
                const int held = stacks.Count(container->Id(), kind);
                stacks.Remove(container->Id(), kind, amount);
                expected[kind.Value()] -= std::min(held, amount);
                break;
            }
            case 3: {
                // Both cells are drawn from the whole list, so a swap can cross containers, meet
                // the broken cell or name the same cell twice; none of these may change a total.
                const auto& from = all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))];
                const auto& to = all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))];
                cells.Swap(from->Id(), to->Id());
                break;
            }
            default:
                cells.Split(all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))]->Id());
                break;
            }
            // Moved into the lasting set at each step, before the cells are checked, so an
            // instance destroyed in this very step already counts.
            for (const auto& instance : factory.destroyed) destroyed.insert(instance.Id);
            factory.destroyed.clear();

            std::map<std::string, long> totals;
            std::set<int> live;
            for (const auto& cell : all) {
                ASSERT_GE(cell->Quantity(), 0);
                ASSERT_EQ(cell->IsEmpty(), cell->Quantity() == 0);
                if (cell->IsEmpty()) continue;
                // Inserting fails if the number was already seen in this pass, which would mean
                // two cells share one instance.
                ASSERT_TRUE(live.insert(cell->Item().Id).second) << "one instance in two cells at step " << step;
                ASSERT_FALSE(destroyed.contains(cell->Item().Id)) << "a destroyed instance in a cell at step " << step;
                totals[cell->Item().Target.Value()] += cell->Quantity();
            }
            // Goes through the kinds and not through the totals, so a kind that has vanished from
            // the cells reads as 0 and is still compared.
            for (const ItemId& each : kinds) ASSERT_EQ(totals[each.Value()], expected[each.Value()]) << step;
        }
    }
}

} // namespace

} // namespace RandomRunTest
