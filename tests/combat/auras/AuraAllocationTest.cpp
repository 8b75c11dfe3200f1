// A frame of 200 running auras allocates nothing once warmed up: the update asks every kind, the
// lifetimes grow, and the walks reuse their pooled lists.

#include "AuraWorld.h"

#include "platform/ecs/EntityIndex.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace AurasTests {
namespace {

TEST(AuraAllocation, AFrameOfTwoHundredRunningAurasAllocatesNothingAfterWarmUp) {
    AuraWorld world;
    for (int id = 1; id <= 100; ++id) world.Character(id);
    const AuraId* kinds[] = {&Root, &Bleeding, &Slowdown};
    for (int i = 0; i < 200; ++i) world.Hit(*kinds[i % 3], 1 + i % 100, 1 + (i * 7) % 100, 1000.0f, 0.2f);
    // One aura that ends and one that starts keep the pooled lists of both walks warm.
    for (int frame = 0; frame < 5; ++frame) {
        world.Hit(Slowdown, 1, 2, 0.0f, 0.1f);
        world.Frame(0.02f);
    }
    for (int frame = 0; frame < 3; ++frame) world.Frame(0.02f);
    ASSERT_EQ(world.Count(), 200);

    std::size_t allocations = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Support::Counting::Scope counting;
        world.update.Execute();
        world.added.Execute();
        world.lifetime.Execute();
        world.destroyed.Cleanup();
        allocations += counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(GetEntitiesWithAuraState(world.auras, EAuraState::Running).Count(), 200);
    EXPECT_NEAR(world.auras.GetEntities().front()->lifetime().Time, 28 * 0.02f, 1e-4f);
}

} // namespace
} // namespace AurasTests
