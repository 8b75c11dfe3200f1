// The project frame's play-time systems allocate nothing once warm while no reward unlocks: the
// count, the statuses walked, the bar written every frame.

#include "PlayTimeRewards.h"
#include "ecs/Shared/PlayTimeUpdateSystem.h"
#include "support/core/CountingScope.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace RewardsTests {
namespace {

TEST(PlayTimeRewardAllocation, AFrameWithNothingUnlockingAllocatesNothing) {
    PlayTimeRewardsWorld world(700.0f, {600.0f, 1800.0f, 3600.0f});
    CoreTests::ManualTime time;
    time.SetUnscaledDelta(1.0f / 60.0f);
    Ecs::Shared::PlayTimeUpdateSystem count({world.provider, time});
    const auto frame = [&] {
        count.Execute();
        world.Frame();
    };
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(world.CurrentState(), PlayTimeRewardsWorld::State::HasRewards);
    const float before = world.Progress();
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        for (int i = 0; i < 600; ++i) frame();
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The frames did run: ten more seconds on the bar.
    EXPECT_GT(world.Progress(), before);
    EXPECT_NEAR(world.shared.playTime().Value, 700.0f + 603.0f / 60.0f, 1e-3f);
}

} // namespace
} // namespace RewardsTests
