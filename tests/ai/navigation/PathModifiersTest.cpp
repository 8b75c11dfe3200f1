// The post-processing of found paths: line-of-sight shortcuts (greedy and dynamic programming),
// fixed ends, smoothing, and the whole chain on a real search.

#include "ai/navigation/PathModifiers.h"

#include "NavigationFixture.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Games::Agents::AgentPathModifier;
using Ecs::Games::Agents::FixStartAndEndPathModifier;
using Ecs::Games::Agents::RaycastPathModifier;
using Ecs::Games::Agents::SimpleSmoothPathModifier;
using NavigationTests::HandPath;
using NavigationTests::LengthOf;
using NavigationTests::NavigationWorld;
using NavigationTests::Sampled;
using Platform::Vector3;

constexpr RaycastPathModifier::EQuality Qualities[] = {
    RaycastPathModifier::EQuality::Low, RaycastPathModifier::EQuality::Medium, RaycastPathModifier::EQuality::High,
    RaycastPathModifier::EQuality::Highest};

// A zig-zag path round the L corridor's corner, a point every metre, as a search leaves it.
std::vector<Vector3> RoundTheCorner() {
    return Sampled({{1, 0, 1.5f}, {5, 0, 0.5f}, {9, 0, 1.5f}, {8.6f, 0, 5}, {9.4f, 0, 9}}, 1.0f);
}

TEST(RaycastPathModifier, EndsThatSeeEachOtherLeaveTwoPoints) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    for (const auto quality : Qualities) {
        HandPath path({1, 0, 1}, {8, 0, 8}, Sampled({{1, 0, 1}, {5, 0, 2}, {3, 0, 7}, {8, 0, 8}}, 0.5f));
        RaycastPathModifier modifier(nav.active, nav.buffers);
        modifier.Quality = quality;
        modifier.Apply(path);
        EXPECT_EQ(path.vectorPath(), (std::vector<Vector3>{{1, 0, 1}, {8, 0, 8}})) << static_cast<int>(quality);
    }
}

TEST(RaycastPathModifier, DpNeverTestsNeighbours) {
    NavigationWorld nav;
    nav.LCorridor();
    nav.Scan();
    RaycastPathModifier modifier(nav.active, nav.buffers);
    // Two points that do not see each other stay as they are, with no line cast at all.
    HandPath two({1, 0, 1}, {9, 0, 9}, {{1, 0, 1}, {9, 0, 9}});
    const auto before = nav.service->Counters().linecasts;
    modifier.ApplyDp(two, two.vectorPath());
    EXPECT_EQ(nav.service->Counters().linecasts, before);
    EXPECT_EQ(two.vectorPath(), (std::vector<Vector3>{{1, 0, 1}, {9, 0, 9}}));

    // Three points round the corner: only the line from the first to the last is tried.
    HandPath three({1, 0, 1}, {9, 0, 9}, {{1, 0, 1}, {9, 0, 1}, {9, 0, 9}});
    modifier.ApplyDp(three, three.vectorPath());
    EXPECT_EQ(nav.service->Counters().linecasts, before + 1);
    EXPECT_EQ(three.vectorPath().size(), 3u);
}

TEST(RaycastPathModifier, GreedyAndDpCutTheCornerOfTheL) {
    for (const auto quality : Qualities) {
        SCOPED_TRACE(static_cast<int>(quality));
        NavigationWorld nav;
        nav.LCorridor();
        nav.Scan();
        HandPath path({1, 0, 1.5f}, {9.4f, 0, 9}, RoundTheCorner());
        const float before = LengthOf(path.vectorPath());
        RaycastPathModifier modifier(nav.active, nav.buffers);
        modifier.Quality = quality;
        modifier.Apply(path);
        const std::vector<Vector3>& points = path.vectorPath();
        ASSERT_GE(points.size(), 3u);
        EXPECT_LE(points.size(), 5u);
        EXPECT_EQ(points.front(), (Vector3{1, 0, 1.5f}));
        EXPECT_EQ(points.back(), (Vector3{9.4f, 0, 9}));
        EXPECT_LT(LengthOf(points), before);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            EXPECT_TRUE(nav.queries.VisibleByRaycast(nav.service.get(), points[i], points[i + 1])) << i;
        }
    }
}

TEST(RaycastPathModifier, ScratchArraysGrowForLongPaths) {
    NavigationWorld nav;
    nav.LCorridor();
    nav.Scan();
    RaycastPathModifier modifier(nav.active, nav.buffers);
    modifier.Quality = RaycastPathModifier::EQuality::High;
    HandPath path({1, 0, 1}, {9, 0, 9}, Sampled({{1, 0, 1}, {9, 0, 1}, {9, 0, 9}}, 0.25f));
    ASSERT_GT(path.vectorPath().size(), Ecs::Games::Agents::RaycastPathModifierBuffers::InitialSize);
    modifier.Apply(path);
    EXPECT_EQ(path.vectorPath().back(), (Vector3{9, 0, 9}));
    // Shorter paths after a long one still start from clean arrays.
    HandPath shorter({1, 0, 1}, {9, 0, 9}, {{1, 0, 1}, {9, 0, 1}, {9, 0, 9}});
    modifier.Apply(shorter);
    EXPECT_EQ(shorter.vectorPath().size(), 3u);
}

TEST(FixStartAndEndPathModifier, PinsTheEndsAndKeepsAPartialEnd) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Floor("Island", 30.0f, 0.0f, 5, 5);
    nav.Scan();
    FixStartAndEndPathModifier modifier(nav.active, nav.queries);

    HandPath reachable({1.2f, 0.5f, 1.3f}, {8.4f, 2.0f, 8.6f}, {{1, 0, 1}, {5, 0, 5}, {8, 0, 8}});
    modifier.Apply(reachable);
    EXPECT_EQ(reachable.vectorPath().front(), (Vector3{1.2f, 0.5f, 1.3f}));
    EXPECT_EQ(reachable.vectorPath().back(), nav.queries.ClosestPointOnNavmesh(nav.service.get(), {8.4f, 2.0f, 8.6f}));

    // The goal lies on an island: the last point stays where the search ended.
    HandPath island({1, 0, 1}, {32, 0, 2}, {{1, 0, 1}, {5, 0, 5}, {9, 0, 5}});
    modifier.Apply(island);
    EXPECT_EQ(island.vectorPath().back(), (Vector3{9, 0, 5}));

    HandPath empty({1, 0, 1}, {2, 0, 2}, {});
    modifier.Apply(empty);
    EXPECT_TRUE(empty.vectorPath().empty());
}

// A search that stays in one polygon leaves a single point. Pinning both ends on it would lose the
// start, and a creature handed the one-point path would stand where it is, counted as arrived.
TEST(FixStartAndEndPathModifier, ASinglePointPathKeepsBothEnds) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    FixStartAndEndPathModifier modifier(nav.active, nav.queries);
    HandPath within({1, 0, 1}, {4, 0, 3}, {{2.5f, 0, 2.5f}});
    modifier.Apply(within);
    ASSERT_EQ(within.vectorPath().size(), 2u);
    EXPECT_EQ(within.vectorPath().front(), (Vector3{1, 0, 1}));
    EXPECT_EQ(within.vectorPath().back(), nav.queries.ClosestPointOnNavmesh(nav.service.get(), {4, 0, 3}));

    // Through the whole chain the walk still runs from the start to the goal.
    AgentPathModifier chain({nav.active, nav.queries, nav.buffers});
    HandPath chained({1, 0, 1}, {4, 0, 3}, {{2.5f, 0, 2.5f}});
    chain.ApplyModifiers(chained);
    ASSERT_GE(chained.vectorPath().size(), 2u);
    EXPECT_EQ(chained.vectorPath().front(), (Vector3{1, 0, 1}));
    EXPECT_EQ(chained.vectorPath().back(), within.vectorPath().back());
}

TEST(SimpleSmoothPathModifier, ResamplesAndSmooths) {
    NavigationWorld nav;
    Platform::Nav::ListPool& lists = nav.service->Lists();
    SimpleSmoothPathModifier smooth(nav.active);
    smooth.SegmentLength = 0.5f;
    smooth.Strength = 0.0f;
    // An L of 2 then 3: every 0.5 along each segment, then the last point.
    std::vector<Vector3> l{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    std::vector<Vector3>& resampled = smooth.SmoothSimple(lists, l);
    ASSERT_NE(&resampled, &l);
    EXPECT_EQ(resampled.size(), 11u);
    EXPECT_EQ(resampled[4], (Vector3{2, 0, 0}));
    EXPECT_EQ(resampled.back(), (Vector3{2, 0, 3}));

    // A strength under 0.01 only resamples.
    smooth.Strength = 0.005f;
    std::vector<Vector3> again{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    EXPECT_EQ(smooth.SmoothSimple(lists, again), resampled);

    // Smoothing pulls the corner in and never moves the ends.
    smooth.Strength = 0.5f;
    std::vector<Vector3> pulled{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    const std::vector<Vector3>& result = smooth.SmoothSimple(lists, pulled);
    EXPECT_EQ(result.front(), (Vector3{0, 0, 0}));
    EXPECT_EQ(result.back(), (Vector3{2, 0, 3}));
    EXPECT_LT(result[4].x, 2.0f);
    EXPECT_GT(result[4].z, 0.0f);

    // Too short a segment is raised in the field; fewer than two points are the same list.
    smooth.SegmentLength = 0.001f;
    std::vector<Vector3> line{{0, 0, 0}, {0.0175f, 0, 0}};
    EXPECT_EQ(smooth.SmoothSimple(lists, line).size(), 5u);
    EXPECT_EQ(smooth.SegmentLength, SimpleSmoothPathModifier::MinSegmentLength);
    std::vector<Vector3> single{{1, 0, 1}};
    EXPECT_EQ(&smooth.SmoothSimple(lists, single), &single);
}

TEST(SimpleSmoothPathModifier, FailedPathIsWarnedAboutAndLeft) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    std::vector<std::string> warnings;
    Platform::ScopedLogOutput capture([&](Platform::ELogLevel level, std::string_view text) {
        if (level == Platform::ELogLevel::Warning) warnings.emplace_back(text);
    });
    Platform::Nav::PathPool<HandPath> pool;
    HandPath& failed = pool.Get();
    failed.Setup({1, 0, 1}, {5, 0, 5});
    failed.Claim(&pool);
    nav.service->StartPath(failed);
    nav.service->Fail(failed);
    SimpleSmoothPathModifier smooth(nav.active);
    smooth.Apply(failed);
    EXPECT_EQ(warnings, (std::vector<std::string>{SimpleSmoothPathModifier::NullPathWarning}));
    failed.Release(&pool);
}

TEST(AgentPathModifier, ChainOnASearchKeepsTheFixedEnds) {
    NavigationWorld nav;
    nav.LCorridor();
    nav.Scan();
    Platform::Nav::PathPool<HandPath> pool;
    HandPath& path = pool.Get();
    const Vector3 start{1.1f, 0.3f, 1.2f};
    const Vector3 goal{9.2f, 0.0f, 9.1f};
    path.Setup(start, goal);
    path.Claim(&pool);
    nav.service->StartPath(path);
    nav.service->Step();
    ASSERT_TRUE(path.IsDone());
    ASSERT_FALSE(path.vectorPath().empty());

    AgentPathModifier chain({nav.active, nav.queries, nav.buffers});
    chain.ApplyModifiers(path);
    const std::vector<Vector3>& points = path.vectorPath();
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), nav.queries.ClosestPointOnNavmesh(nav.service.get(), goal));
    // Resampled every half metre along a path of about 16.
    EXPECT_GT(points.size(), 20u);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_LE((points[i + 1] - points[i]).Magnitude(), 0.51f);
    // Every list the smoothing claimed is back in the pool.
    EXPECT_EQ(nav.service->Lists().FreeCount(), nav.service->Lists().TotalCreated());
    path.Release(&pool);
}

} // namespace
