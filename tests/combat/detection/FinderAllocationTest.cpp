// The enemy finder allocates nothing per frame once its lists have grown.

#include "FinderWorld.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace DetectionTests {
namespace {

TEST(FinderAllocationTest, AFrameAllocatesNothingAfterWarmUp) {
    FinderWorld world;
    GameEntity& player = world.Player();
    for (int i = 0; i < 6; ++i) world.Creature(10 + i, Vector3{static_cast<float>(i) * 0.6f, 0, 1});
    world.Creature(30, Vector3{0, 0, 20}); // out of reach
    GameEntity& wanderer = world.Creature(31, Vector3{0, 0, -1});
    world.physics.Wall("Wall", {5, 0, -3}, {5, 0, 3});
    // In and out of reach in turn, so that the list grows, shrinks, empties and the target changes.
    const auto frame = [&](int n) {
        wanderer.ReplacePosition(n % 2 == 0 ? Vector3{0, 0, -1} : Vector3{0, 0, -30});
        if (n % 3 == 0) player.ReplaceAttackTarget(InstanceId(31));
        world.finder.Execute(player);
    };
    for (int n = 0; n < 8; ++n) frame(n);

    Support::Counting::Scope scope;
    for (int n = 0; n < 30; ++n) frame(n);
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
} // namespace DetectionTests
