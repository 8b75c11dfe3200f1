#include "NavWorld.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace NavTests {
namespace {

// One frame of a creature's use: a request, its reading and release, and the five casts and the
// snap of root motion.
void Frame(Nav::NavigationService& service, Nav::PathPool<AgentPath>& pool, float offset) {
    AgentPath& path = pool.Get();
    path.agent = 3;
    path.Setup({1.0f + offset, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f - offset});
    path.Claim(&path);
    service.StartPath(path);
    service.Step();
    std::vector<Vector3>& copy = service.Lists().Claim(path.vectorPath().size());
    copy.assign(path.vectorPath().begin(), path.vectorPath().end());
    ASSERT_TRUE(service.Lists().Release(copy));
    path.Release(&path);
    Nav::GraphHitInfo hit;
    for (int i = 0; i < 5; ++i) service.Linecast({2.0f, 0.0f, 1.0f}, {2.0f + 3.0f * i, 0.0f, 1.0f + i}, {}, &hit);
    service.GetNearest({5.0f + offset, 0.1f, 1.0f});
}

TEST(NavAllocationTest, RequestsCastsAndSnapsAllocateNothingAfterWarmUp) {
    NavWorld nav;
    nav.Floor("CorridorA", 0.0f, 0.0f, 10, 2);
    nav.Floor("CorridorB", 8.0f, 0.0f, 2, 10);
    nav.Scan();
    Nav::PathPool<AgentPath> pool;
    Frame(*nav.service, pool, 0.0f);
    Frame(*nav.service, pool, 0.5f);
    Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) Frame(*nav.service, pool, 0.1f * static_cast<float>(i % 5));
    EXPECT_EQ(scope.Count(), 0u);
}

// Once the pool has handed out a long list, every list it makes or grows takes that room: many paths
// of that length out at once then need no list to grow, whichever lists they are given.
TEST(NavAllocationTest, ListsTakeTheRoomOfTheLongestClaimedOnce) {
    Nav::ListPool lists;
    std::array<std::vector<Vector3>*, 10> out{};
    const auto claimAll = [&lists, &out](std::size_t count, std::size_t points) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = &lists.Claim(points);
            out[i]->assign(points, Vector3{static_cast<float>(i), 0.0f, 0.0f});
        }
        for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(lists.Release(*out[i]));
    };
    claimAll(1, 100); // one long path
    claimAll(10, 4);  // then many short ones out at once: the pool makes nine more lists
    ASSERT_EQ(lists.TotalCreated(), 10u);
    {
        const Support::Counting::Scope counted;
        claimAll(10, 100);
        claimAll(10, 60);
        EXPECT_EQ(counted.Count(), 0u);
    }
    EXPECT_EQ(lists.TotalCreated(), 10u);
}

// Paths that get a point longer now and then must not regrow a list every time: a list that
// grows takes the next power of two, from a first size that holds a short walk.
TEST(NavAllocationTest, ListsThatCreepLongerRegrowOnlyAtPowersOfTwo) {
    Nav::ListPool lists;
    const auto claim = [&lists](std::size_t points) {
        std::vector<Vector3>& list = lists.Claim(points);
        list.assign(points, Vector3{1.0f, 0.0f, 0.0f});
        EXPECT_TRUE(lists.Release(list));
    };
    claim(3);
    {
        const Support::Counting::Scope counted;
        for (std::size_t points = 4; points <= Nav::ListPool::FirstCapacity; ++points) claim(points);
        EXPECT_EQ(counted.Count(), 0u);
    }
    {
        const Support::Counting::Scope counted;
        for (std::size_t points = Nav::ListPool::FirstCapacity + 1; points <= 2 * Nav::ListPool::FirstCapacity;
             ++points)
            claim(points);
        EXPECT_EQ(counted.Count(), 1u);
    }
    EXPECT_EQ(lists.TotalCreated(), 1u);
}

} // namespace
} // namespace NavTests
