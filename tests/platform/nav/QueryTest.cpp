/*
 * Asks a built graph the questions that movement code has: the nearest node, whether two nodes are
 * joined, whether a straight line stays on the mesh, and how a node path turns into points. The
 * floors are small rectangles, so the expected answers can be worked out by hand from their edges
 * and the agent radius. Tables of cases cover the plain answers, and single checks after them
 * cover the details of a hit or a constraint. The last test follows one path from StartPath and
 * Step through parts and portals to the funnel.
 */
#include "NavWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NavTests {
namespace {

constexpr float Radius = 0.35f; // default agent radius: the mesh keeps this far from its border
// The mesh is built from cells, so its borders and heights come out near the floor's own and not
// exactly on them.
constexpr float Tolerance = 0.15f;

struct NearestCase {
    const char* name;
    Vector3 point;
    bool found;
    Vector3 expected;
};

TEST(NavQueryTest, NearestNodeOnASquare) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    // The square ends at x = 10 and the mesh 0.35 before it, so a point at x = 12 is answered with
    // x = 9.65. The point at y = 4 drops straight down onto the floor.
    const NearestCase cases[] = {
        {"inside", {5.0f, 0.0f, 5.0f}, true, {5.0f, 0.0f, 5.0f}},
        {"beside an edge", {12.0f, 0.0f, 5.0f}, true, {10.0f - Radius, 0.0f, 5.0f}},
        {"above", {3.0f, 4.0f, 6.0f}, true, {3.0f, 0.0f, 6.0f}},
        {"out of range", {250.0f, 0.0f, 5.0f}, false, {}},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Nav::NNInfo info = nav.service->GetNearest(c.point);
        ASSERT_EQ(info.Found(), c.found);
        // The rest reads the node, and the expected position of such a case is just a filler.
        if (!c.found) continue;
        EXPECT_NEAR(info.position.x, c.expected.x, 0.1f + Tolerance);
        EXPECT_NEAR(info.position.y, c.expected.y, Tolerance);
        EXPECT_NEAR(info.position.z, c.expected.z, Tolerance);
        // The distance is the full one in three dimensions, measured from the point asked for and
        // not from its place on the floor.
        EXPECT_NEAR(info.distance, (info.position - c.point).Magnitude(), 1e-4f);
        std::array<Vector3, 3> corners;
        ASSERT_TRUE(nav.service->GetCorners(info.node, corners));
        EXPECT_EQ(nav.service->GraphOf(info.node), 0);
        const Vector3 centroid = (corners[0] + corners[1] + corners[2]) / 3.0f;
        // A node's position is the mean of its corners. It is compared exactly, so the service has
        // to reach it by the same arithmetic.
        EXPECT_EQ(*nav.service->Position(info.node), centroid);
    }
}

TEST(NavQueryTest, NearestNodeIsTheNearestInThreeDimensions) {
    NavWorld nav;
    nav.Floor("Low", 0.0f, 0.0f, 10, 10);
    nav.Floor("High", 0.0f, 0.0f, 10, 10, 3.0f); // a floor above, e.g. a second storey with no ground under it
    nav.Scan();
    // 2.4 is 0.6 m below the upper floor and 2.4 m above the lower one, so the answer is the floor
    // overhead and not the one underfoot. At 0.5 the lower floor is nearer.
    EXPECT_NEAR(nav.service->GetNearest({5.0f, 2.4f, 5.0f}).position.y, 3.0f, Tolerance);
    EXPECT_NEAR(nav.service->GetNearest({5.0f, 0.5f, 5.0f}).position.y, 0.0f, Tolerance);
}

TEST(NavQueryTest, UnconstrainedAndGraphMaskConstraints) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    const std::int32_t second = nav.service->AddGraph({});
    nav.Floor("Other", 20.0f, 0.0f, 5, 5, 0.0f, second);
    nav.Scan();
    Nav::NNConstraint onlySecond;
    // The point asked for next lies on the square itself, yet the mask skips that graph and the
    // answer is the near edge of the other one, at 20 + 0.35.
    onlySecond.graphMask = 1u << static_cast<unsigned>(second);
    const Nav::NNInfo info = nav.service->GetNearest({5.0f, 0.0f, 5.0f}, onlySecond);
    ASSERT_TRUE(info.Found());
    EXPECT_EQ(nav.service->GraphOf(info.node), second);
    EXPECT_NEAR(info.position.x, 20.0f + Radius, 0.1f + Tolerance);
    // 135 m away, inside the 100 m box: the default constraint refuses it, none takes it.
    EXPECT_FALSE(nav.service->GetNearest({105.0f, 0.0f, 105.0f}).Found());
    // The mesh's corner is near (9.65, 9.65), so each axis is about 95.35 m away, inside the box,
    // and the diagonal is 95.35 * 1.414, about 135 m.
    EXPECT_TRUE(nav.service->GetNearest({105.0f, 0.0f, 105.0f}, Nav::NNConstraint::None()).Found());
}

struct ReachCase {
    const char* name;
    Vector3 a;
    Vector3 b;
    bool possible;
};

TEST(NavQueryTest, PathPossibleOnTinyMeshes) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Floor("CorridorA", 30.0f, 0.0f, 10, 2);
    nav.Floor("CorridorB", 38.0f, 0.0f, 2, 10);
    nav.Floor("Island", 60.0f, 0.0f, 5, 5);
    const std::int32_t second = nav.service->AddGraph({});
    // Lies exactly over the square but in another graph, to show that sharing a place does not
    // join two graphs.
    nav.Floor("OtherGraph", 0.0f, 0.0f, 10, 10, 0.0f, second);
    nav.Scan();
    Nav::NNConstraint inSecond;
    inSecond.graphMask = 1u << static_cast<unsigned>(second);
    // The corridors overlap at x 38 to 40 and z 0 to 2 and form an L, so its two ends are joined
    // although no straight line runs between them.
    const ReachCase cases[] = {
        {"square", {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f}, true},
        {"around the corner", {31.0f, 0.0f, 1.0f}, {39.0f, 0.0f, 9.0f}, true},
        {"two islands", {1.0f, 0.0f, 1.0f}, {62.0f, 0.0f, 2.0f}, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nav.Reachable(c.a, c.b), c.possible);
    }
    const Nav::NodeHandle otherGraph = nav.service->GetNearest({5.0f, 0.0f, 5.0f}, inSecond).node;
    ASSERT_FALSE(otherGraph.IsEmpty());
    EXPECT_FALSE(nav.service->IsPathPossible(nav.Node({5.0f, 0.0f, 5.0f}), otherGraph));
    // An empty handle is a valid argument and reaches nothing.
    EXPECT_FALSE(nav.service->IsPathPossible({}, nav.Node({5.0f, 0.0f, 5.0f})));
}

TEST(NavQueryTest, LineCastsClearAndHit) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Floor("CorridorA", 30.0f, 0.0f, 10, 2);
    nav.Floor("CorridorB", 38.0f, 0.0f, 2, 10);
    nav.Scan();

    struct CastCase {
        const char* name;
        Vector3 from;
        Vector3 to;
        bool hit;
    };
    // The diagonal case must pass where the line meets vertices, which belong to several triangles
    // at once. In the last case both ends are on the mesh, but the line leaves the first corridor
    // near x = 32, where z passes 2.
    const CastCase cases[] = {
        {"inside", {2.0f, 0.0f, 5.0f}, {8.0f, 0.0f, 5.0f}, false},
        {"through vertices on the diagonal", {1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f}, false},
        {"out of the square", {2.0f, 0.0f, 5.0f}, {15.0f, 0.0f, 5.0f}, true},
        {"across the inner corner", {31.0f, 0.0f, 1.0f}, {39.0f, 0.0f, 9.0f}, true},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Nav::GraphHitInfo hit;
        EXPECT_EQ(nav.service->Linecast(c.from, c.to, {}, &hit), c.hit);
    }

    Nav::GraphHitInfo hit;
    ASSERT_TRUE(nav.service->Linecast({2.0f, 0.0f, 5.0f}, {15.0f, 0.0f, 5.0f}, {}, &hit));
    EXPECT_NEAR(hit.point.x, 10.0f - Radius, 0.1f + Tolerance);
    EXPECT_NEAR(hit.point.z, 5.0f, 1e-3f);
    // The tangent may point either way along the edge, so its sign is left open.
    EXPECT_NEAR(std::fabs(hit.tangent.z), 1.0f, 1e-3f); // the east edge runs along z
    EXPECT_NEAR(hit.tangent.Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(nav.service->IsValid(hit.node));
    // A step slid onto the boundary passes.
    EXPECT_FALSE(nav.service->Linecast({2.0f, 0.0f, 5.0f}, hit.point));
    // The start is projected onto its node first, so a start above the mesh still casts.
    EXPECT_FALSE(nav.service->Linecast({2.0f, 1.0f, 5.0f}, {8.0f, 0.0f, 5.0f}));
}

TEST(NavQueryTest, SubdivideAndFunnel) {
    std::vector<Vector3> out;
    // The 3 is the number of pieces for each segment: two segments give 2 * 3 + 1 = 7 points, and
    // the corner between them stays as out[3].
    Nav::NavigationService::Subdivide({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, out, 3);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[1], (Vector3{1, 0, 0}));
    EXPECT_EQ(out[3], (Vector3{3, 0, 0}));
    EXPECT_EQ(out.back(), (Vector3{3, 0, 3}));

    NavWorld nav;
    nav.Floor("CorridorA", 0.0f, 0.0f, 10, 2);
    nav.Floor("CorridorB", 8.0f, 0.0f, 2, 10);
    nav.Scan();
    // Neither pooled nor claimed: the service fills a path that the caller owns directly, which
    // must then outlive the Step that finishes it.
    AgentPath path;
    path.Setup({1.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 9.0f});
    nav.service->StartPath(path);
    nav.service->Step();
    ASSERT_EQ(path.PipelineState(), Nav::EPathState::Returned);
    ASSERT_FALSE(path.error());
    std::vector<Nav::PathPart> parts;
    Nav::NavigationService::SplitIntoParts(path, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0].isLink);
    std::vector<Vector3> left;
    std::vector<Vector3> right;
    ASSERT_TRUE(nav.service->GetPortals(path.path(), left, right));
    // One portal for each pair of neighbouring nodes, so n nodes give n - 1.
    EXPECT_EQ(left.size(), path.path().size() - 1);
    std::vector<Vector3> straight;
    // Takes the start and end as they were asked for, so the line begins and ends there and not at
    // the middle of a triangle.
    ASSERT_TRUE(nav.service->Funnel(path.path(), path.originalStartPoint(), path.originalEndPoint(), straight));
    // Around one corner: the start, the corner's one or two mesh vertices, the end.
    ASSERT_GE(straight.size(), 3u);
    ASSERT_LE(straight.size(), 4u);
    EXPECT_NEAR(straight.front().x, 1.0f, 1e-3f);
    EXPECT_NEAR(straight.back().z, 9.0f, 1e-3f);
    // Looks at the points between the ends. The L's inner corner is at (8, 2) and the mesh keeps
    // 0.35 away from it, so a tight turn passes near (8.35, 1.65), within these bounds.
    for (std::size_t i = 1; i + 1 < straight.size(); ++i) {
        EXPECT_GT(straight[i].x, 7.5f);
        EXPECT_LT(straight[i].z, 2.5f);
    }
}

} // namespace
} // namespace NavTests
