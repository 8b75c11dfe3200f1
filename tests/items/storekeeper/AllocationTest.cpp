/*
 * Repeats one fixed round of puts, packing and removals on a stack manipulator and counts the
 * allocations made after the first round. The round ends with its kinds removed, so every repeat
 * starts from the same empty container and does the same work.
 */
#include "items/storekeeper/StackManipulator.h"
#include "support/core/CountingAllocator.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Zelk::Storekeeper;
using Support::Items::Kind;

// The test's item factory makes its ids without allocating, so after warm-up the puts and the
// packing allocate nothing at all.
TEST(StackManipulatorAllocations, PutPutAnyAndPackedItemsAllocateNothingAfterWarmUp) {
    Support::Items::CountingItemsDatabase items({Kind("Stone", 10), Kind("Wood", 10, true), Kind("Clay", 3)});
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    StackManipulator stacks(items, factory, world.containers);
    const auto container = world.AddContainer(std::vector<std::string>(24, "_"), factory);
    const ItemId stone("Stone"), wood("Wood"), clay("Clay");
    std::vector<ItemAmount> packed;
    // Reserved up front, as is the factory's list of destroyed items, so that growth of the test's
    // own vectors isn't counted.
    packed.reserve(16);
    factory.destroyed.reserve(64);

    auto round = [&] {
        (void)stacks.Put(container->Id(), stone, 35);
        (void)stacks.PutAny(container->Id(), wood, 27);
        (void)stacks.Put(container->Id(), clay, 10);
        (void)stacks.PutAny(container->Id(), clay, 2);
        packed.clear();
        stacks.PackedItems(container->Id(), packed, true);
        stacks.RemoveAll(container->Id(), stone);
        stacks.RemoveAll(container->Id(), wood);
        stacks.RemoveAll(container->Id(), clay);
        factory.destroyed.clear();
    };
    // The warm-up round runs before the counting scope opens, so buffers that grow on first use
    // are not counted.
    round();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(scope.Count(), 0u);
    // Shows that the rounds did real work: one packed entry for each of the three kinds, though
    // clay was put in twice.
    EXPECT_EQ(packed.size(), 3u);
}

} // namespace
