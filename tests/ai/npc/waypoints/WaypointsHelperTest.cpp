// The plane geometry of route generation and the Halton sequence beside it.

#include "ai/npc/waypoints/WaypointsHelper.h"
#include "ai/npc/waypoints/HaltonSequence.h"
#include "ai/npc/waypoints/WaypointsSetter.h"
#include "platform/engine/SeededRandom.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using Ecs::Npc::Behaviours::HaltonSequence;
using Ecs::Npc::Behaviours::WaypointsHelper;
using Ecs::Npc::Behaviours::WaypointsSetter;
using Platform::Vector3;

// Mirrors the digits of n in the base behind the point, lowest digit first: 6 in base 2 is 110, so
// the sum is 0 * 0.5 + 1 * 0.25 + 1 * 0.125 = 0.375. An n of zero or less gives 0. The sum runs in
// double, so rounding to float happens once, at the return.
float RadicalInverse(std::int64_t n, int base) {
    double result = 0.0;
    double weight = 1.0 / base;
    while (n > 0) {
        result += static_cast<double>(n % base) * weight;
        n /= base;
        weight /= base;
    }
    return static_cast<float>(result);
}

TEST(HaltonSequence, FirstPointsAreTheRadicalInversesInBasesTwoThreeAndFive) {
    HaltonSequence sequence;
    // Row 3 is the first carry in base 3: 3 is written 10 there, so y falls from 2/3 to 1/9 while
    // x and z go on rising.
    const Vector3 expected[] = {{0.5f, 1.0f / 3.0f, 0.2f}, {0.25f, 2.0f / 3.0f, 0.4f}, {0.75f, 1.0f / 9.0f, 0.6f}};
    for (std::int64_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(sequence.Increment(), n);
        const Vector3& point = sequence.CurrentPosition;
        EXPECT_NEAR(point.x, expected[n - 1].x, 1e-6f) << n;
        EXPECT_NEAR(point.y, expected[n - 1].y, 1e-6f) << n;
        EXPECT_NEAR(point.z, expected[n - 1].z, 1e-6f) << n;
    }
    // Reset must take back both the position and the counter: the next Increment returns 1 and
    // gives the first point again.
    sequence.Reset();
    EXPECT_EQ(sequence.CurrentPosition, Vector3{});
    EXPECT_EQ(sequence.Increment(), 1);
    EXPECT_NEAR(sequence.CurrentPosition.y, 1.0f / 3.0f, 1e-6f);
}

TEST(HaltonSequence, IncrementalStepsFollowTheDirectRadicalInverseThroughManyCarries) {
    HaltonSequence sequence;
    // 3^6 and 5^4 lie below the end, so carries run over several digits of every base.
    for (std::int64_t n = 1; n <= 4000; ++n) {
        // ASSERT ends the test at the first wrong step, since one missed carry could otherwise
        // report thousands of later failures. The tolerance is 1e-4, against 1e-6 for the first
        // three points, which leaves room for rounding that gathers over 4000 steps.
        ASSERT_EQ(sequence.Increment(), n);
        ASSERT_NEAR(sequence.CurrentPosition.x, RadicalInverse(n, 2), 1e-4f) << n;
        ASSERT_NEAR(sequence.CurrentPosition.y, RadicalInverse(n, 3), 1e-4f) << n;
        ASSERT_NEAR(sequence.CurrentPosition.z, RadicalInverse(n, 5), 1e-4f) << n;
    }
}

struct TriangleCase {
    const char* name;
    Vector3 point;
    bool inside;
};

TEST(WaypointsHelper, PointInTriangleCountsEdgesAndCornersAsInsideInEitherWinding) {
    // The corners have the heights 5, -3 and 0 while most of the points have 0, so the cases pass
    // only if y is ignored. Seen from above, the edge bc is x + z = 4: (2, 2) lies on it, and
    // (2.1, 2.1) sums to 4.2 and lies outside.
    const Vector3 a{0, 5, 0}, b{4, -3, 0}, c{0, 0, 4};
    const TriangleCase cases[] = {
        {"inside", {1, 0, 1}, true},
        {"corner a", a, true},
        {"corner c", c, true},
        {"edge ab", {2, 0, 0}, true},
        {"edge bc", {2, 0, 2}, true},
        {"edge ca", {0, 0, 3}, true},
        {"beyond bc", {2.1f, 0, 2.1f}, false},
        {"behind a", {-0.1f, 0, 1}, false},
        {"below ab", {1, 0, -0.1f}, false},
        {"far away", {40, 0, 40}, false},
    };
    for (const TriangleCase& test : cases) {
        EXPECT_EQ(WaypointsHelper::IsPointInTriangle(a, b, c, test.point), test.inside) << test.name;
        // Swapping b and c reverses the winding, which must not change the answer.
        EXPECT_EQ(WaypointsHelper::IsPointInTriangle(a, c, b, test.point), test.inside) << test.name << " reversed";
        EXPECT_EQ(WaypointsHelper::IsPointInTriangle(std::array<Vector3, 3>{a, b, c}, test.point), test.inside)
            << test.name << " as array";
    }
}

TEST(WaypointsHelper, ADegenerateTriangleHoldsNoPointNotEvenItsCorners) {
    // Collinear in x and z; the y differences do not count.
    const Vector3 a{0, 0, 0}, b{1, 3, 1}, c{2, -1, 2};
    // The first three points lie on the line of the triangle and the last one beside it. Edges
    // normally count as inside, so a test of side signs alone would accept points on the line;
    // zero area has to be refused separately.
    for (const Vector3& point : {a, b, Vector3{0.5f, 0, 0.5f}, Vector3{0.5f, 0, 0.7f}}) {
        EXPECT_FALSE(WaypointsHelper::IsPointInTriangle(a, b, c, point));
    }
    EXPECT_FALSE(WaypointsHelper::IsPointInTriangle(a, a, a, a));
}

TEST(WaypointsHelper, PointInMeshTestsEveryTriangleAndSkipsOnesWithBadIndices) {
    Platform::Engine::Mesh mesh;
    // A 2 x 2 square cut along the diagonal from (0, 0) to (2, 2): (1.5, 0.5) falls in the first
    // triangle and (0.5, 1.5) in the second.
    mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    EXPECT_TRUE(WaypointsHelper::IsPointInMesh(mesh, {1.5f, 0, 0.5f}));
    EXPECT_TRUE(WaypointsHelper::IsPointInMesh(mesh, {0.5f, 0, 1.5f})); // second triangle
    EXPECT_FALSE(WaypointsHelper::IsPointInMesh(mesh, {2.5f, 0, 1}));
    // Index 9 is past the four vertices. Only that triangle drops out: its former point is now
    // outside, while the triangle after it still answers.
    mesh.triangles = {0, 1, 9, 0, 2, 3};
    EXPECT_FALSE(WaypointsHelper::IsPointInMesh(mesh, {1.5f, 0, 0.5f}));
    EXPECT_TRUE(WaypointsHelper::IsPointInMesh(mesh, {0.5f, 0, 1.5f}));
    EXPECT_FALSE(WaypointsHelper::IsPointInMesh(Platform::Engine::Mesh{}, {}));
}

TEST(WaypointsHelper, RandomPointsInATriangleStayInsideAtHeightZero) {
    Platform::Engine::SeededRandom random(7);
    // The corners are at height 4, so the zero height of the results can't come from the input.
    const std::array<Vector3, 3> triangle{Vector3{1, 4, 1}, Vector3{5, 4, 2}, Vector3{2, 4, 6}};
    int nearB = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 point = WaypointsHelper::GetRandomPointInTriangle(triangle, random);
        EXPECT_EQ(point.y, 0.0f);
        // Inside up to rounding.
        const Vector3 shrunk = point * 0.999f + Vector3{2.667f, 0, 3.0f} * 0.001f;
        ASSERT_TRUE(WaypointsHelper::IsPointInTriangle(triangle, shrunk)) << point.x << " " << point.z;
        if ((point - Vector3{5, 0, 2}).Magnitude() < 1.5f) ++nearB;
    }
    // Uniform: the corner region around B gets a share, not nothing and not most.
    EXPECT_GT(nearB, 50);
    EXPECT_LT(nearB, 600);
}

TEST(WaypointsHelper, HeadingsAreYawDegreesFromPlusZTowardsPlusX) {
    const struct {
        float degrees;
        Vector3 direction;
    } cases[] = {
        {0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {-90, {-1, 0, 0}}, {45, {0.70710678f, 0, 0.70710678f}}};
    for (const auto& test : cases) {
        const Vector3 v = WaypointsHelper::GetVectorFromAngle(test.degrees);
        EXPECT_NEAR(v.x, test.direction.x, 1e-5f) << test.degrees;
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_NEAR(v.z, test.direction.z, 1e-5f) << test.degrees;
    }
}

TEST(WaypointsSetterMesh, AreaDataKeepsEachTriangleInOrderAndBadOnesAsZero) {
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}, {0, 3, 0}};
    // The triangles have the areas 4, 4 and 6, and the last one names vertex 12 of only five. It
    // keeps its slot with area 0, so that entry i of the areas still belongs to triangle i of the
    // mesh; dropping it would shift the entries of later triangles.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 1, 4, 0, 1, 12};
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(mesh);
    ASSERT_EQ(data.TrianglesArea.size(), 4u);
    EXPECT_FLOAT_EQ(data.TrianglesArea[0], 4.0f);
    EXPECT_FLOAT_EQ(data.TrianglesArea[1], 4.0f);
    EXPECT_FLOAT_EQ(data.TrianglesArea[2], 6.0f); // upright: area in 3D, not in the plane
    EXPECT_FLOAT_EQ(data.TrianglesArea[3], 0.0f);
    EXPECT_FLOAT_EQ(data.AreaTotal, 14.0f);
    // The result refers to the very mesh passed in, not to a copy.
    EXPECT_EQ(data.Mesh, mesh);
}

} // namespace
