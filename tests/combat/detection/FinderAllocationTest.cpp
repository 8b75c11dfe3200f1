// The enemy finder allocates nothing per frame once its lists have grown.

#include "FinderWorld.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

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

// A crowd closing in one by one, each frame one more creature within reach than ever before: the
// finder's lists and the player's target list were sized for everyone with a team, so none grows.
TEST(FinderAllocationTest, ACrowdClosingInAllocatesNothing) {
    FinderWorld world;
    GameEntity& player = world.Player();
    constexpr int Count = 40;
    std::vector<GameEntity*> crowd;
    for (int i = 0; i < Count; ++i) crowd.push_back(&world.Creature(10 + i, Vector3{0, 0, 50}));
    const auto closeIn = [&](int i) {
        crowd[static_cast<std::size_t>(i)]->ReplacePosition(Vector3{0.05f * static_cast<float>(i), 0, 1});
        world.finder.Execute(player);
    };
    closeIn(0);

    Support::Counting::Scope scope;
    for (int i = 1; i < Count; ++i) closeIn(i);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(player.attackTargetsInRadius().List.size(), static_cast<std::size_t>(Count));
}

} // namespace
} // namespace DetectionTests
