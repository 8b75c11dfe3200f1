/*
 * Checks GetNearest against two reference searches that must give the same answer to the last bit.
 * ExpectAsBefore is the centre of it: it asks the service twice, compares with GrownBoxNearest,
 * and compares with LinearNearest too where that finds a node within the distance limit. The tests
 * feed it chosen points, random points, a shipped location and a graph that has just been rebuilt.
 * Asking in turn with different constraints, and again after a rebuild, would show up an answer
 * that was remembered too long.
 */
#include "NavWorld.h"
#include "support/nav/NearestScans.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace NavTests {
namespace {

// Up to this distance the linear scan is binding as well. A node farther away may lie outside the
// grown box, so beyond it the box search alone decides.
constexpr float Limit = Nav::NNConstraint::MaxNearestNodeDistance;
using Support::Nav::GrownBoxNearest;
using Support::Nav::LinearNearest;

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Same node, same point and distance to the bit.
void ExpectSame(const Nav::NNInfo& actual, const Nav::NNInfo& expected, const Vector3& at) {
    SCOPED_TRACE("at " + Text(at));
    ASSERT_EQ(actual.Found(), expected.Found());
    // When neither side found a node there is no position or distance to compare.
    if (!expected.Found()) return;
    EXPECT_EQ(actual.node, expected.node);
    // Compared as bits because == is too loose and too strict at once: it takes 0.0 and -0.0 for
    // equal and a NaN for different from itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.distance), std::bit_cast<std::uint32_t>(expected.distance));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.position.x), std::bit_cast<std::uint32_t>(expected.position.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.position.y), std::bit_cast<std::uint32_t>(expected.position.y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.position.z), std::bit_cast<std::uint32_t>(expected.position.z));
}

// Within the search limit the nearest node is the nearest of all; beyond it, what the box holds.
void ExpectAsBefore(Nav::NavigationService& service, const Vector3& at,
                    const Nav::NNConstraint& constraint = Nav::NNConstraint::Default()) {
    const Nav::NNInfo answer = service.GetNearest(at, constraint);
    ExpectSame(answer, GrownBoxNearest(service, at, constraint), at);
    ExpectSame(service.GetNearest(at, constraint), answer, at); // asked again
    const Nav::NNInfo linear = LinearNearest(service, at, constraint);
    if (linear.Found() && linear.distance <= Limit) ExpectSame(answer, linear, at);
}

// A square, a second storey over part of it, an island cut off from both and a second graph.
class NearestFixture : public ::testing::Test {
protected:
    // The storey covers x 2 to 6 and z 4 to 8, 3 m above the square. The second graph must be
    // added before its floor, which needs the index, and the one Scan at the end builds both
    // graphs.
    void SetUp() override {
        nav.Floor("Square", 0.0f, 0.0f, 10, 10);
        nav.Floor("Storey", 2.0f, 4.0f, 4, 4, 3.0f);
        nav.Floor("Island", 30.0f, 0.0f, 4, 4);
        second = nav.service->AddGraph({});
        nav.Floor("Other", 0.0f, 20.0f, 6, 6, 0.0f, second);
        nav.Scan();
    }

    NavWorld nav;
    std::int32_t second = -1;
};

TEST_F(NearestFixture, HardPointsAnswerAsTheFullScan) {
    Nav::NavigationService& service = *nav.service;
    const Nav::NNInfo inside = service.GetNearest({5.0f, 0.0f, 5.0f});
    std::array<Vector3, 3> t{};
    ASSERT_TRUE(service.GetCorners(inside.node, t));
    // The midpoint of one side of the triangle, where a neighbour across that side is just as
    // near.
    const Vector3 edge = (t[0] + t[1]) * 0.5f;
    struct Case {
        const char* name;
        Vector3 point;
    };
    // The heights are picked around the storey at y = 3. At 1.4 the square is 1.4 m away and the
    // storey 1.6, so the square wins; at 2.6 the storey is 0.4 away and wins. The storey's border
    // is at x = 2.35, its edge at 2 plus the agent radius of 0.35.
    const Case cases[] = {
        {"on a vertex", t[0]},
        {"on another vertex", t[2]},
        {"on an edge: two triangles tie", edge},
        {"above an edge", edge + Vector3{0.0f, 0.5f, 0.0f}},
        {"over the square, under the storey", {3.5f, 1.4f, 5.5f}},
        {"just under the storey", {3.5f, 2.6f, 5.5f}},
        {"on the storey's border", {2.35f, 3.0f, 6.0f}},
        {"beside the square", {12.0f, 0.0f, 5.0f}},
        {"off a corner", {-3.0f, 0.0f, -3.0f}},
        {"between the square and the island", {20.0f, 0.0f, 5.0f}},
        {"between the two graphs", {3.0f, 0.0f, 15.0f}},
        {"high above", {5.0f, 40.0f, 5.0f}},
        {"far below", {5.0f, -70.0f, 5.0f}},
        {"outside every box but the largest", {95.0f, 0.0f, 5.0f}},
        {"only a corner of the largest box", {104.0f, 0.0f, 104.0f}},
        {"beyond every box", {400.0f, 0.0f, 5.0f}},
    };
    Nav::NNConstraint onlyFirst = Nav::NNConstraint::None();
    // Each bit of the mask admits the graph of that index, so bit 0 is the first graph.
    onlyFirst.graphMask = 1u;
    Nav::NNConstraint onlySecond = Nav::NNConstraint::None();
    onlySecond.graphMask = 1u << static_cast<unsigned>(second);
    Nav::NNConstraint onIsland = Nav::NNConstraint::None();
    onIsland.constrainArea = true;
    // Area numbers are given out by the build, so the test looks them up from a node that is known
    // to lie in the area.
    onIsland.area = service.Area(service.GetNearest({32.0f, 0.0f, 2.0f}).node);
    ASSERT_NE(onIsland.area, 0u);
    // Copied to keep constrainArea set; just the area differs.
    Nav::NNConstraint onSquare = onIsland;
    onSquare.area = service.Area(inside.node);
    // If both areas had one number, the two constraints would be the same and the island's case
    // would prove nothing.
    ASSERT_NE(onSquare.area, onIsland.area);
    // In turn at each point, so an answer remembered for one constraint must not pass for another.
    const Nav::NNConstraint constraints[] = {
        Nav::NNConstraint::Default(), onlyFirst, Nav::NNConstraint::None(), onlySecond, onIsland, onSquare};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Nav::NNConstraint& constraint : constraints) ExpectAsBefore(service, c.point, constraint);
    }
    // The tie on the shared edge goes to the first-made triangle, whichever cell holds which.
    const Nav::NNInfo tie = service.GetNearest(edge);
    EXPECT_EQ(tie.node, LinearNearest(service, edge, Nav::NNConstraint::Default()).node);
}

TEST_F(NearestFixture, RandomPointsAnswerAsTheFullScan) {
    // The seed is fixed, so a failing point comes up again on the next run with the same standard
    // library.
    std::mt19937 random(7);
    // The ranges reach well past the floors, which cover x 0 to 34 and z 0 to 26, so points on,
    // between and outside them all occur.
    std::uniform_real_distribution<float> x(-15.0f, 45.0f);
    std::uniform_real_distribution<float> y(-2.0f, 5.0f);
    std::uniform_real_distribution<float> z(-15.0f, 40.0f);
    // Values in braces are evaluated from left to right, so the draws go to x, y and z in that
    // order.
    for (int i = 0; i < 2000; ++i) ExpectAsBefore(*nav.service, {x(random), y(random), z(random)});
}

TEST_F(NearestFixture, ANewFloorIsFoundOnceTheGraphIsRebuilt) {
    const Vector3 there{52.0f, 0.0f, 2.0f};
    // Asked before the change on purpose: the same point is asked again after the rebuild, when
    // this answer is out of date. The nearest mesh is then the island, some 18 m away.
    const Nav::NNInfo before = nav.service->GetNearest(there);
    nav.Floor("Annexe", 50.0f, 0.0f, 4, 4);
    nav.service->UpdateGraphs({{52.0f, 0.0f, 2.0f}, {3.0f, 1.0f, 3.0f}});
    nav.service->Step();
    const Nav::NNInfo after = nav.service->GetNearest(there);
    ASSERT_TRUE(after.Found());
    EXPECT_GT(before.distance, 10.0f);
    EXPECT_LT(after.distance, 0.5f);
    ExpectAsBefore(*nav.service, there);
    // A cut through the square leaves holes the index must know of.
    Nav::CutShape hole;
    hole.size = {2.0f, 2.0f, 2.0f};
    nav.Cut("Hole", {5.0f, 0.0f, 5.0f}, hole);
    nav.service->Step();
    EXPECT_GT(nav.service->GetNearest({5.0f, 0.0f, 5.0f}).distance, 0.5f);
    // Crosses the hole at x 4 to 6 and goes on to the mesh at both sides. Steps of 0.25 are exact
    // in a float, so the last point at 7 is reached.
    for (float px = 3.0f; px <= 7.0f; px += 0.25f) ExpectAsBefore(*nav.service, {px, 0.0f, 5.0f});
}

TEST(NavNearestTest, CityPointsAnswerAsTheFullScan) {
    NavWorld nav;
    ASSERT_TRUE(nav.service->LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json"));
    nav.service->Step();
    // On an empty graph all searches would agree on finding nothing, and the comparisons below
    // would pass without testing anything.
    ASSERT_GT(nav.service->Graph(0).PolygonCount(), 0u);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-130.0f, 40.0f);
    std::uniform_real_distribution<float> y(-3.0f, 3.0f);
    std::uniform_real_distribution<float> z(-30.0f, 40.0f);
    for (int i = 0; i < 3000; ++i) {
        const Vector3 at{x(random), y(random), z(random)};
        ExpectAsBefore(*nav.service, at);
        // Asked without a constraint as well, which can find a node where the default refuses one
        // as too far.
        ExpectAsBefore(*nav.service, at, Nav::NNConstraint::None());
    }
}

TEST(NavNearestTest, NoGraphNoNode) {
    NavWorld nav;
    nav.Scan();
    EXPECT_FALSE(nav.service->GetNearest({1.0f, 0.0f, 1.0f}, Nav::NNConstraint::None()).Found());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    nav.Floor("Square", 0.0f, 0.0f, 4, 4);
    nav.Scan();
    // Comparisons with a NaN are false, so no distance can be ranked in the usual way. The test
    // asks for no particular answer, just the one that the box search gives.
    ExpectAsBefore(*nav.service, {nan, 0.0f, 1.0f}, Nav::NNConstraint::None());
}

} // namespace
} // namespace NavTests
