/*
 * Changes the world under a built graph and checks what the graph then answers. A test scans,
 * makes its change and calls Step, which applies it. Cuts schedule their own rebuild when they are
 * made, moved or switched, while colliders and new floors are read after UpdateGraphs with the
 * bounds to rebuild, or after a new Scan. Most checks ask whether two points are still joined, the
 * others look at node handles and at a search in progress.
 */
#include "NavWorld.h"

#include <gtest/gtest.h>

namespace NavTests {
namespace {

// Near the two ends of a 10 by 2 corridor, on its middle line. Reachable snaps each point to its
// nearest node, so the points must stay well away from a cut at x = 5, or both could snap to the
// same side.
const Vector3 West{1.0f, 0.0f, 1.0f};
const Vector3 East{9.0f, 0.0f, 1.0f};

TEST(NavChangeTest, AClosedDoorCutSplitsTheAreaAndOpeningItRejoins) {
    NavWorld nav;
    nav.Floor("Corridor", 0.0f, 0.0f, 10, 2);
    nav.Scan();
    ASSERT_TRUE(nav.Reachable(West, East));
    Nav::CutShape door;
    // Thin along x and 3 m along z. Centred on z = 1 it covers z -0.5 to 2.5, past both sides of
    // the corridor at 0 and 2, so no gap is left to walk through.
    door.size = {0.3f, 2.0f, 3.0f};
    Nav::NavCutBehaviour& cut = nav.Cut("Door", {5.0f, 1.0f, 1.0f}, door);
    nav.service->Step(); // the new cut schedules its own carve
    EXPECT_FALSE(nav.Reachable(West, East));
    // Switching the cut needs no UpdateGraphs call, just the Step that follows.
    cut.enabled(false);
    nav.service->Step();
    EXPECT_TRUE(nav.Reachable(West, East));
    cut.enabled(true);
    nav.service->Step();
    EXPECT_FALSE(nav.Reachable(West, East));
    // Moving the cut clears its old place and carves the new one.
    cut.Owner().LocalPosition({12.0f, 1.0f, 1.0f});
    // At x = 12 the cut lies past the corridor's end at x = 10, so the way is open while the cut
    // is still enabled.
    nav.service->Step();
    EXPECT_TRUE(nav.Reachable(West, East));
}

TEST(NavChangeTest, TurnedAndRoundCutsCarveTheirFootprint) {
    struct CutCase {
        const char* name;
        Nav::CutShape shape;
        Platform::Quaternion rotation;
    };
    Nav::CutShape circle;
    circle.shape = Nav::ECutShape::Circle;
    circle.radius = 1.5f;
    circle.height = 2.0f;
    Nav::CutShape slab;
    slab.size = {0.3f, 2.0f, 3.0f};
    // Each shape still spans the corridor's 2 m. The circle reaches 1.5 m to either side of z = 1,
    // and the slab turned by 30 degrees reaches about 1.5 * cos 30 = 1.3 m. The roll is about the
    // z axis and leaves the slab's length along z as it was.
    const CutCase cases[] = {
        {"circle", circle, Platform::Quaternion::Identity()},
        {"turned box", slab, Platform::Quaternion::AngleAxis(30.0f, Vector3::Up())},
        {"rolled box", slab, Platform::Quaternion::AngleAxis(20.0f, Vector3::Forward())},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavWorld nav;
        nav.Floor("Corridor", 0.0f, 0.0f, 10, 2);
        nav.Scan();
        Nav::NavCutBehaviour& cut = nav.Cut("Cut", {5.0f, 1.0f, 1.0f}, c.shape);
        // Set before the first Step, so the first carve already has the turned shape.
        cut.Owner().LocalRotation(c.rotation);
        nav.service->Step();
        EXPECT_FALSE(nav.Reachable(West, East));
    }
}

TEST(NavChangeTest, CollidersCountOnlyAtAnUpdateAndOnlyOnObstacleLayers) {
    struct WallCase {
        const char* name;
        const char* layer;
        bool blocks;
    };
    const WallCase cases[] = {
        {"default", "Default", true},
        {"buildings", "Buildings", true},
        {"ignored by the mesh", "IgnoreNavmeshNotIgnoreVisible", false},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavWorld nav;
        nav.Floor("Square", 0.0f, 0.0f, 10, 10);
        nav.Scan();
        // Runs from z -1 to 11, past both sides of the square, so a wall that counts leaves no way
        // around it.
        Platform::Physics::BoxCollider& wall =
            nav.world.Wall("Wall", {5.0f, 0.0f, -1.0f}, {5.0f, 0.0f, 11.0f}, 3.0f, 0.2f, c.layer);
        nav.service->Step();
        EXPECT_TRUE(nav.Reachable({1, 0, 5}, {9, 0, 5})); // no update yet
        nav.service->UpdateGraphs(wall.WorldBounds());
        nav.service->Step();
        // Before this update all three walls were ignored; now the layer decides.
        EXPECT_EQ(nav.Reachable({1, 0, 5}, {9, 0, 5}), !c.blocks);
        // Moved without an update: the graph keeps what it read.
        wall.Owner().LocalPosition({20.0f, 1.5f, 5.0f});
        nav.service->Step();
        EXPECT_EQ(nav.Reachable({1, 0, 5}, {9, 0, 5}), !c.blocks);
    }
}

TEST(NavChangeTest, ATriggerOrACreatureBodyCarvesNothing) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    nav.world.Zone("Room", {5.0f, 1.5f, 5.0f}, {0.5f, 3.0f, 12.0f});
    nav.world.Creature("Wolf", {5.0f, 0.0f, 5.0f});
    const std::size_t before = nav.service->Graph(0).PolygonCount();
    // Without this call the count would stay the same simply because nothing was read again. The
    // zone crosses the whole square and would split it if it were carved.
    nav.service->UpdateGraphs({{5.0f, 1.0f, 5.0f}, {3.0f, 2.0f, 6.0f}});
    nav.service->Step();
    EXPECT_EQ(nav.service->Graph(0).PolygonCount(), before);
    EXPECT_NEAR(nav.service->GetNearest({5.0f, 0.0f, 5.0f}).distance, 0.0f, 0.15f);
}

TEST(NavChangeTest, ABuiltFloorBecomesWalkableAfterAnUpdate) {
    NavWorld nav;
    nav.Floor("Ground", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    // The box covers x 10 to 16 with its top at 0.1 + 0.2 / 2 = 0.2. It touches the ground's edge
    // at x = 10, so reaching it takes a 0.2 m step up. Until the update the nearest mesh is some 3
    // m away.
    const Vector3 onPlatform{13.0f, 0.2f, 5.0f};
    EXPECT_GT(nav.service->GetNearest(onPlatform).distance, 2.0f);
    Platform::Physics::BoxCollider& floor =
        nav.world.Box("Platform", {13.0f, 0.1f, 5.0f}, {6.0f, 0.2f, 6.0f}, "BuildingPlatform");
    nav.service->UpdateGraphs(floor.WorldBounds());
    nav.service->Step();
    const Nav::NNInfo info = nav.service->GetNearest(onPlatform);
    EXPECT_LT(info.distance, 0.15f);
    EXPECT_TRUE(nav.Reachable({5.0f, 0.0f, 5.0f}, onPlatform));

    Nav::PathPool<AgentPath> pool;
    AgentPath& path = pool.Get();
    path.Setup({5.0f, 0.0f, 5.0f}, onPlatform);
    path.Claim(&path);
    nav.service->StartPath(path);
    nav.service->Step();
    ASSERT_FALSE(path.error());
    // The path and the nearest query must agree on the node under the goal.
    EXPECT_EQ(path.endNode(), info.node);
    EXPECT_GT(path.vectorPath().back().x, 10.0f);
}

TEST(NavChangeTest, ASearchThatSpansAChangeRestartsOnTheNewGraph) {
    NavWorld nav;
    nav.Floor("Strip", 0.0f, 0.0f, 60, 2);
    nav.Scan();
    // So small a budget leaves the search over the 60 m strip unfinished after one Step, which the
    // Processing check confirms before the graph is changed under it.
    nav.service->SearchBudget(2);
    Nav::PathPool<AgentPath> pool;
    AgentPath& path = pool.Get();
    path.Setup({1.0f, 0.0f, 1.0f}, {59.0f, 0.0f, 1.0f});
    path.Claim(&path);
    nav.service->StartPath(path);
    nav.service->Step();
    ASSERT_EQ(path.PipelineState(), Nav::EPathState::Processing);
    // The bounds lie around x = 2, next to the start, where the search has already been.
    nav.service->UpdateGraphs({{2.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}});
    // Bounded, so a search that kept restarting would fail the next check and not hang.
    for (int i = 0; i < 200 && !path.IsDone(); ++i) nav.service->Step();
    ASSERT_TRUE(path.IsDone());
    EXPECT_FALSE(path.error());
    EXPECT_EQ(nav.service->Counters().restartedSearches, 1u);
    // A node kept from before the rebuild would read as invalid here.
    for (const Nav::NodeHandle& node : path.path()) EXPECT_TRUE(nav.service->IsValid(node));
}

TEST(NavChangeTest, AStaleNodeHandleReadsAsMissing) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    const Nav::NodeHandle node = nav.Node({5.0f, 0.0f, 5.0f});
    ASSERT_TRUE(nav.service->IsValid(node));
    // Nothing in the scene has changed, yet rebuilding the ground around a node is enough to
    // retire its handle. Code that keeps handles has to check them again after a change.
    nav.service->UpdateGraphs({{5.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}});
    nav.service->Step();
    EXPECT_FALSE(nav.service->IsValid(node));
    EXPECT_FALSE(nav.service->Position(node).has_value());
    EXPECT_EQ(nav.service->Area(node), 0u);
    // Not even a path from the node to itself is possible once its handle is stale.
    EXPECT_FALSE(nav.service->IsPathPossible(node, node));
    EXPECT_TRUE(nav.service->IsValid(nav.Node({5.0f, 0.0f, 5.0f})));
}

TEST(NavChangeTest, RescanReadsEverySourceAgain) {
    NavWorld nav;
    nav.Floor("Square", 0.0f, 0.0f, 10, 10);
    nav.Scan();
    nav.Floor("Annex", 30.0f, 0.0f, 5, 5);
    nav.service->Step();
    // A new floor does not announce itself: after a plain Step the nearest mesh is still the
    // square, more than 20 m away.
    EXPECT_FALSE(nav.service->GetNearest({32.0f, 0.0f, 2.0f}).distance < 1.0f);
    nav.service->Scan();
    nav.service->Step();
    EXPECT_LT(nav.service->GetNearest({32.0f, 0.0f, 2.0f}).distance, 0.15f);
}

} // namespace
} // namespace NavTests
