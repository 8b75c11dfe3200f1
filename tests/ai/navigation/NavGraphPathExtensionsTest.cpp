// Questions about walkable space: the closest point of the mesh, reachability, line casts on one
// graph or across two, the rebuild around a removed obstacle, and the range helpers.

#include "ai/navigation/NavGraphPathExtensions.h"

#include "NavigationFixture.h"
#include "core/extensions/FloatRange.h"
#include "core/extensions/SortListByDistanceComparer.h"
#include "support/core/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Extensions::NavGraphPathExtensions;
using NavigationTests::NavigationWorld;
using Platform::Vector3;

// A behaviour with no code of its own, attached further down to an object without a collider so
// that the disable call gets a component to start from but nothing to switch off.
class Marker final : public Platform::Engine::ABehaviour {};

// The triangle lies flat at y = 0 with its right angle at a and legs of 4, so each expected point
// can be worked out by hand. The cases cover the inside, the three corners and the three edges.
TEST(NavGraphPathExtensions, ClosestPointOnTriangleByRegion) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{4, 0, 0};
    const Vector3 c{0, 0, 4};
    struct Case {
        const char* what;
        Vector3 p;
        Vector3 expected;
    };
    // For the slanted edge, where x + z = 4, the point (3, 0, 3) overshoots by 2. Moving square to
    // the edge takes 1 off each axis and gives (2, 0, 2).
    for (const Case& k : {Case{"inside", {1, 0, 1}, {1, 0, 1}}, Case{"beyond corner a", {-1, 0, -1}, a},
                          Case{"beyond corner b", {6, 0, -1}, b}, Case{"beyond corner c", {-1, 0, 6}, c},
                          Case{"beside edge ab", {2, 0, -3}, {2, 0, 0}}, Case{"beside edge ac", {-3, 0, 2}, {0, 0, 2}},
                          Case{"beside edge bc", {3, 0, 3}, {2, 0, 2}}}) {
        const Vector3 result = NavGraphPathExtensions::ClosestPointOnTriangle(k.p, a, b, c);
        EXPECT_NEAR(result.x, k.expected.x, 1e-5f) << k.what;
        EXPECT_NEAR(result.z, k.expected.z, 1e-5f) << k.what;
    }
}

TEST(NavGraphPathExtensions, ClosestPointOnNavmeshProjectsInsideAndClampsOutside) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();

    // Above the floor and inside a triangle: straight down onto its plane.
    const Vector3 inside = nav.queries.ClosestPointOnNavmesh(nav.service.get(), {3.3f, 1.5f, 4.7f});
    EXPECT_NEAR(inside.x, 3.3f, 1e-4f);
    EXPECT_NEAR(inside.z, 4.7f, 1e-4f);
    EXPECT_NEAR(inside.y, 0.0f, 0.2f);
    // The query object remembers its last answer: the second of Points() is the point just
    // returned.
    EXPECT_EQ(nav.queries.Points().second, inside);

    // Off the floor: the border of the nearest triangle, not the projection.
    const Vector3 outside = nav.queries.ClosestPointOnNavmesh(nav.service.get(), {-3.0f, 0.0f, 5.0f});
    // The clamped x falls a little inside the floor's own edge at x = 0, so it is checked as a
    // range and not as an exact number.
    EXPECT_GT(outside.x, 0.0f);
    EXPECT_LT(outside.x, 1.0f);
    EXPECT_NE(nav.queries.Points().first, nav.queries.Points().second);
    const auto& t = nav.queries.Triangle();
    // A point already on a triangle is its own closest point, so a distance near 0 shows that the
    // answer lies on the triangle the query remembered.
    const Vector3 onTriangle = NavGraphPathExtensions::ClosestPointOnTriangle(outside, t[0], t[1], t[2]);
    EXPECT_NEAR((onTriangle - outside).Magnitude(), 0.0f, 1e-4f);

    // Reset must come after the checks above, because they read the state it clears.
    nav.queries.Reset();
    EXPECT_EQ(nav.queries.Points().second, Vector3{});
}

TEST(NavGraphPathExtensions, WithoutServiceOrNodeThePositionComesBack) {
    NavigationWorld nav;
    const Vector3 p{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(nav.queries.ClosestPointOnNavmesh(nullptr, p), p);
    EXPECT_EQ(nav.queries.ClosestPointOnNavmesh(nav.service.get(), p), p); // nothing scanned: no node
    EXPECT_FALSE(nav.queries.AreDestinationReachable(nullptr, p, p));
    EXPECT_FALSE(nav.queries.VisibleByRaycast(nullptr, p, p));
    // The first of the pair means clear, so without a service Raycast answers true where
    // VisibleByRaycast answers false. The two can't be swapped for each other.
    EXPECT_TRUE(nav.queries.Raycast(nullptr, p, p).first);
}

// Both floors belong to graph 0 with a 20 m gap between them, so reachability has to tell separate
// areas of one graph apart.
TEST(NavGraphPathExtensions, IslandsAreNotReachable) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Floor("Island", 30.0f, 0.0f, 5, 5);
    nav.Scan();
    EXPECT_TRUE(nav.queries.AreDestinationReachable(nav.service.get(), {1, 0, 1}, {9, 0, 9}));
    EXPECT_FALSE(nav.queries.AreDestinationReachable(nav.service.get(), {1, 0, 1}, {32, 0, 2}));
}

TEST(NavGraphPathExtensions, LineCastsOnOneGraphAndAcrossTwo) {
    NavigationWorld nav;
    nav.LCorridor();
    // The graph is added first because its index has to be handed to the floor, and both must be
    // in place before the scan.
    const std::int32_t second = nav.service->AddGraph({});
    nav.Floor("Other", 30.0f, 0.0f, 5, 5, second);
    nav.Scan();
    Platform::Nav::NavigationService* service = nav.service.get();

    EXPECT_TRUE(nav.queries.VisibleByRaycast(service, {1, 0, 1}, {7, 0, 1}));
    EXPECT_TRUE(nav.queries.Raycast(service, {1, 0, 1}, {7, 0, 1}).first);

    // Round the corner of the L: the line leaves the mesh.
    EXPECT_FALSE(nav.queries.VisibleByRaycast(service, {1, 0, 1}, {9, 0, 9}));
    const auto [clear, hit] = nav.queries.Raycast(service, {1, 0, 1}, {9, 0, 9});
    EXPECT_FALSE(clear);
    EXPECT_GT(hit.point.x, 1.0f);
    EXPECT_LT(hit.point.x, 9.0f);
    // NavigationRaycast takes no service and works through the active one, which the fixture has
    // set to this same service.
    EXPECT_TRUE(nav.queries.NavigationRaycast({1, 0, 1}, {7, 0, 1}));

    // Ends on different graphs: not visible, yet Raycast reports clear with an empty record.
    EXPECT_FALSE(nav.queries.VisibleByRaycast(service, {1, 0, 1}, {32, 0, 2}));
    const auto [across, record] = nav.queries.Raycast(service, {1, 0, 1}, {32, 0, 2});
    EXPECT_TRUE(across);
    // A clear result across graphs carries a zero point, so the record must not be read as a place
    // on the line.
    EXPECT_EQ(record.point, Vector3{});

    // No node at one end behaves the same way.
    nav.service->ForceNearest(Platform::Nav::NNInfo{});
    // These are the ends of the first clear cast, so the changed answer comes from the missing
    // node alone.
    EXPECT_FALSE(nav.queries.VisibleByRaycast(service, {1, 0, 1}, {7, 0, 1}));
    EXPECT_TRUE(nav.queries.Raycast(service, {1, 0, 1}, {7, 0, 1}).first);
}

TEST(NavGraphPathExtensions, RemovedObstacleOpensTheMeshAroundIt) {
    NavigationWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    // The pillar covers x and z from 4.5 to 5.5 and must stand before the scan. The nearest mesh
    // is then at least about 0.5 from its centre, hence the 0.4 limit.
    Platform::Physics::BoxCollider& pillar = nav.world.Box("Pillar", {5.0f, 1.5f, 5.0f}, {1.0f, 3.0f, 1.0f});
    nav.Scan();
    const Vector3 centre{5.0f, 0.0f, 5.0f};
    EXPECT_GT(nav.service->GetNearest(centre).distance, 0.4f);

    nav.queries.DisableCollidersAndRecalculateNavmesh(pillar);
    // The collider is off as soon as the call returns, while the mesh is looked at only after the
    // service has stepped.
    EXPECT_FALSE(pillar.enabled());
    nav.service->Step();
    EXPECT_LT(nav.service->GetNearest(centre).distance, 0.2f);

    // Nothing to disable: nothing is rebuilt, and no active service is no fault.
    Platform::Engine::SceneObject& bare = nav.world.Object("Bare", {2.0f, 0.0f, 2.0f});
    auto& marker = bare.AddBehaviour<Marker>();
    // Only the active reference is cleared here; the fixture still owns the service until it is
    // destroyed.
    nav.active.Service(nullptr);
    nav.queries.DisableCollidersAndRecalculateNavmesh(marker);
}

TEST(FloatRange, BoundsAndRandomDraws) {
    // Inside leaves out both bounds and InsideOrEqual takes them in: 1 and 3 fail the first and
    // pass the second.
    const GameSettings::FloatRange range{1.0f, 3.0f};
    struct Case {
        float value;
        bool inside;
        bool insideOrEqual;
        float clamped;
    };
    for (const Case& c : {Case{0.5f, false, false, 1.0f}, Case{1.0f, false, true, 1.0f}, Case{2.0f, true, true, 2.0f},
                          Case{3.0f, false, true, 3.0f}, Case{3.5f, false, false, 3.0f}}) {
        EXPECT_EQ(range.Inside(c.value), c.inside) << c.value;
        EXPECT_EQ(range.InsideOrEqual(c.value), c.insideOrEqual) << c.value;
        EXPECT_EQ(range.Clamp(c.value), c.clamped) << c.value;
    }

    // The fixed seed gives the same draws on each run. Either bound is accepted as a drawn value.
    Support::Core::SeededRandom random(7);
    const Extensions::FloatRange draw(2.0f, 2.5f);
    for (int i = 0; i < 200; ++i) {
        const float value = draw.Random(random);
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 2.5f);
    }
    // A range of no width still draws, and gives its single value.
    EXPECT_EQ(Extensions::FloatRange(4.0f, 4.0f).Random(random), 4.0f);
    EXPECT_EQ(Extensions::FloatRange().Max, 0.0f);
}

TEST(SortListByDistanceComparer, NotANumberSortsFirstAndTiesKeepTheirOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<float, int>> list{{2.0f, 0}, {nan, 1}, {-1.0f, 2}, {2.0f, 3}, {nan, 4}, {0.5f, 5}};
    // The sort has to be stable for the two 2.0 entries to stay in the order 0, 3. With a plain
    // less-than, a NaN would count as equal to every number and break the ordering the sort relies
    // on.
    std::stable_sort(list.begin(), list.end(), Extensions::SortListByDistanceComparer<int>{});
    std::vector<int> order;
    for (const auto& entry : list) order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 5, 0, 3}));

    using Comparer = Extensions::SortListByDistanceComparer<int>;
    EXPECT_EQ(Comparer::Compare(nan, nan), 0);
    // Even a hugely negative number comes after NaN, and two NaNs tie, which gives NaN one fixed
    // place ahead of the numbers.
    EXPECT_EQ(Comparer::Compare(nan, -1e30f), -1);
    EXPECT_EQ(Comparer::Compare(1.0f, nan), 1);
    EXPECT_EQ(Comparer::Compare(1.0f, 1.0f), 0);
}

} // namespace
