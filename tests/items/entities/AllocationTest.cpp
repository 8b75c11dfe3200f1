// The allocation checks of the item library and the item layer, in the one file of the program that
// counts the allocator.

#include "items/storekeeper/StackManipulator.h"
#include "support/core/CountingScope.h"
#include "support/items/ConsumablesWorld.h"
#include "support/items/FakeItems.h"
// After the support headers, whose item alias would hide the game's item namespace from them.
#include "TransferScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace AllocationTest {
namespace {

using namespace Zelk::Storekeeper;
using Support::Items::Kind;

// The test's item factory makes its ids without allocating, so after warm-up the puts and the
// packing allocate nothing at all.
TEST(StackManipulatorAllocations, PutPutAnyAndPackedItemsAllocateNothingAfterWarmUp) {
    Support::Items::CountingItemsDatabase items({Kind("Stone", 10), Kind("Wood", 10, true), Kind("Clay", 3)});
    Support::Items::CountingItemsFactory factory;
    Support::Items::ContainerWorld world;
    StackManipulator stacks({items, factory, world.containers});
    const auto container = world.AddContainer(std::vector<std::string>(24, "_"), factory);
    const ItemId stone("Stone"), wood("Wood"), clay("Clay");
    std::vector<ItemAmount> packed;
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
    round();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(packed.size(), 3u);
}

// The consumables' per-frame tick walks its entries and hands out slices into the characters'
// pending lists, which the character rules empty in place each frame.
TEST(ConsumableTickAllocations, TwoHundredRunningEntriesAllocateNothingAfterWarmUp) {
    using Storekeeper::EConsumableParameter;
    Support::Items::ConsumablesWorld world;
    const Storekeeper::ConsumableParameter mixed[] = {{EConsumableParameter::Health, 30},
                                                      {EConsumableParameter::Hunger, 20},
                                                      {EConsumableParameter::Thirst, 10},
                                                      {EConsumableParameter::Stamina, 5}};
    for (int i = 0; i < 50; ++i) world.evaluator.Evaluate(world.Player, 1000, mixed);
    ASSERT_EQ(world.evaluator.Entries().size(), 200U);
    world.Frame();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 100; ++i) world.Frame();
    EXPECT_EQ(scope.Count(), 0U);
    EXPECT_EQ(world.evaluator.Entries().size(), 200U);
}

// Whole items moving back and forth between two boxes, the room question and the count over the
// player's goods, chests and mailbox reuse their buffers: nothing is allocated once they have grown.
TEST(TransferAllocations, MovesRoomAndCountsAllocateNothingAfterWarmUp) {
    TransferWorld::Scene scene;
    scene.Box("crate", 4);
    scene.Box("box", 4);
    scene.Box("chest1", 4).isSharedContainer(true);
    scene.Fill("crate", 0, 3, "Knife");
    scene.Give("chest1", 0, "Wood", 3);
    scene.Give("belt", 0, "Wood", 2);
    std::vector<StorekeeperEntity*> crate{&scene.At("crate")};
    std::vector<StorekeeperEntity*> box{&scene.At("box")};
    const ItemId wood("Wood");

    std::int32_t count = 0;
    auto round = [&] {
        (void)scene.transfer.Transfer(crate, box);
        (void)scene.transfer.CanTransfer(box, crate);
        (void)scene.transfer.Transfer(box, crate);
        count = scene.inventoryAndChest.Count(wood);
    };
    round();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(scene.Describe("crate"), "Knife:1 Knife:1 Knife:1 _");
    EXPECT_EQ(count, 5);
}

} // namespace

} // namespace AllocationTest
