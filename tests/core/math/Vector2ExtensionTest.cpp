/*
 * Checks the 2D vector helpers: distances, interpolation, angles, reflection, and the tests for
 * sides, triangles and segments. The inputs are small enough to verify by hand, and many sit on a
 * boundary where a point lies on a line, a shape has no area or a vector has no direction. Angles
 * are in degrees except in LerpAngle, which works in radians. The random draw goes through a
 * scripted source, so the requested bounds can be checked as well as the result.
 */
#include "core/math/Vector2Extension.h"
#include "support/core/ScriptedRandom.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Zelk::Extensions::Vector2Extension;

// The 2D y becomes z and the height is 0.
TEST(Vector2Extension, ProjectionPutsThePointOnTheGround) {
    EXPECT_EQ(Vector2Extension::Projection({2, -3}), Vector3(2, 0, -3));
}

TEST(Vector2Extension, DistancesAndClampedLerp) {
    EXPECT_FLOAT_EQ(Vector2Extension::Distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2Extension::DistanceSqr({1, 1}, {4, 5}), 25.0f);
    EXPECT_EQ(Vector2Extension::Lerp({0, 0}, {10, 20}, 0.5f), Vector2(5, 10));
    EXPECT_EQ(Vector2Extension::Lerp({0, 0}, {10, 20}, -1.0f), Vector2(0, 0));
    EXPECT_EQ(Vector2Extension::Lerp({0, 0}, {10, 20}, 2.0f), Vector2(10, 20));
}

// Angles above the x axis are positive and those below it negative, with -x itself at +180. The
// zero vector has no direction and gives 0.
TEST(Vector2Extension, AngleDegreesIsCounterClockwiseFromX) {
    EXPECT_NEAR(Vector2Extension::AngleDegrees({0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2Extension::AngleDegrees({-1, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector2Extension::AngleDegrees({0, -1}), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2Extension::AngleDegrees({0, 0}), 0.0f);
}

struct AngleCase {
    Vector2 a;
    Vector2 b;
    float expected;
};

// Measures the direction of a - b with the sign opposite to AngleDegrees: (3, 4) - (2, 3) is (1,
// 1), which gives -45 here and would give +45 there.
TEST(Vector2Extension, AngleIsNegativeWhenTheDifferencePointsUp) {
    const AngleCase cases[] = {
        {{0, 1}, {0, 0}, -90.0f},  {{0, -1}, {0, 0}, 90.0f}, {{1, 0}, {0, 0}, 0.0f},
        {{-1, 0}, {0, 0}, 180.0f}, {{3, 4}, {2, 3}, -45.0f}, {{2, 2}, {2, 2}, 0.0f}, // no difference, no angle
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector2Extension::Angle(c.a, c.b), c.expected, 1e-3f) << c.a << c.b;
}

TEST(Vector2Extension, SlerpTurnsTheShortWayWhileTheLengthGoesLinearly) {
    const Vector2 half = Vector2Extension::Slerp({1, 0}, {0, 2}, 0.5f);
    // Length and direction are interpolated separately: halfway from length 1 to 2 is 1.5, at half
    // of the 90 degree turn. A plain Lerp would give (0.5, 1), which is shorter and points
    // elsewhere.
    EXPECT_NEAR(half.Magnitude(), 1.5f, 1e-5f);
    EXPECT_NEAR(Vector2Extension::AngleDegrees(half), 45.0f, 1e-3f);

    // From just above -x to just below it crosses -x, not +x.
    const Vector2 across = Vector2Extension::Slerp({-1, 0.1f}, {-1, -0.1f}, 0.5f);
    EXPECT_LT(across.x, 0.0f);
    EXPECT_NEAR(across.y, 0.0f, 1e-5f);

    EXPECT_VECTOR_NEAR(Vector2Extension::Slerp({1, 0}, {0, 2}, 3.0f), Vector2(0, 2), 1e-5f);
    // Zero vectors have no direction, and the margin of 0 demands an exact zero back, so a NaN
    // would fail.
    EXPECT_VECTOR_NEAR(Vector2Extension::Slerp({0, 0}, {0, 0}, 0.5f), Vector2(0, 0), 0.0f);
}

TEST(Vector2Extension, LerpAngleGoesTheShortWayThroughPi) {
    // From 3 to -3 the short way is about 0.283 forward through pi, and half of it ends at 3.1416.
    // Interpolating the plain numbers would give 0, the opposite direction.
    EXPECT_NEAR(Vector2Extension::LerpAngle(3.0f, -3.0f, 0.5f), 3.1416f, 1e-3f);
    EXPECT_NEAR(Vector2Extension::LerpAngle(0.0f, 1.0f, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(Vector2Extension::LerpAngle(0.0f, 1.0f, 4.0f), 1.0f, 1e-6f);
    // 2 pi + 1 is the same direction as 1.
    EXPECT_NEAR(Vector2Extension::LerpAngle(0.0f, 6.2831855f + 1.0f, 1.0f), 1.0f, 1e-5f);
}

// The argument itself is changed. With the unit normal (0, 1) the dot product is -1, so twice the
// normal is added: (1, -1) becomes (1, 1).
TEST(Vector2Extension, ReflectMirrorsInPlace) {
    Vector2 v{1, -1};
    Vector2Extension::Reflect(v, {0, 1});
    EXPECT_VECTOR_NEAR(v, Vector2(1, 1), 1e-6f);
}

TEST(Vector2Extension, RandomDrawsFromTheInjectedSourceBetweenTheComponents) {
    Support::Core::ScriptedRandom random({}, {2.5f});
    // The vector serves as a range, with x as the lower and y as the upper bound. The scripted 2.5
    // comes back unchanged.
    EXPECT_EQ(Vector2Extension::Random({1, 4}, random), 2.5f);
    EXPECT_EQ(random.LastMin(), 1.0f);
    EXPECT_EQ(random.LastMax(), 4.0f);
}

TEST(Vector2Extension, SideOfLineCountsThePointOnTheLineAsLeft) {
    EXPECT_EQ(Vector2Extension::SideOfLine({0, 0}, {1, 0}, {0.5f, 1}), 1);
    EXPECT_EQ(Vector2Extension::SideOfLine({0, 0}, {1, 0}, {0.5f, -1}), -1);
    // The line is endless: (3, 0) lies on it beyond the second point and still gets 1. There is no
    // separate answer for a point on the line.
    EXPECT_EQ(Vector2Extension::SideOfLine({0, 0}, {1, 0}, {3, 0}), 1);
}

struct TriangleCase {
    Vector2 p;
    bool inside;
};

TEST(Vector2Extension, PointInTriangleIncludesEdgesAndVerticesInEitherWinding) {
    // The slanted side is x + y = 4, so (2, 2) lies on it and (3, 3) is outside.
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    const TriangleCase cases[] = {
        {{1, 1}, true}, {{0, 0}, true},  {{4, 0}, true},   {{2, 2}, true}, // vertex, hypotenuse
        {{2, 0}, true}, {{3, 3}, false}, {{-1, 1}, false}, {{1, -0.01f}, false},
    };
    for (const auto& c2 : cases) {
        EXPECT_EQ(Vector2Extension::PointInTriangle(a, b, c, c2.p), c2.inside) << c2.p;
        // Swapping b and c turns the winding around, and the answer must not change with it.
        EXPECT_EQ(Vector2Extension::PointInTriangle(a, c, b, c2.p), c2.inside) << c2.p << " reversed";
    }
}

// Without area, a point on the line is on the edge of both sides, so a test that includes edges
// would accept it. Such triangles are refused even for their own corner.
TEST(Vector2Extension, DegenerateTriangleContainsNothing) {
    EXPECT_FALSE(Vector2Extension::PointInTriangle({0, 0}, {1, 1}, {2, 2}, {1, 1}));
    EXPECT_FALSE(Vector2Extension::PointInTriangle({1, 1}, {1, 1}, {1, 1}, {1, 1}));
}

struct SegmentsCase {
    Vector2 a, b, c, d;
    bool crosses;
};

// Touching does not count, not even at an end point or along a shared line. In the sixth case the
// lines meet at (1.5, 1.5), past the end of both segments. Parallel segments and single points
// have no unique crossing to divide out and must answer false.
TEST(Vector2Extension, LineSegmentsIntersectOnlyStrictlyInsideBoth) {
    const SegmentsCase cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},  {{0, 0}, {2, 0}, {2, 0}, {2, 2}, false}, // shared end point
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, false},                                          // touches at c
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},                                          // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},                                          // overlapping on one line
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false}, // the lines cross beyond the segments
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, false}, // points, no division
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vector2Extension::LineSegmentsIntersect(c.a, c.b, c.c, c.d), c.crosses)
            << c.a << c.b << " / " << c.c << c.d;
}

} // namespace
