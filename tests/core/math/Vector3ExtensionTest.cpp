/*
 * Checks the 3D vector helpers, from distances and interpolation to intersections, ordering on the
 * ground and rotation about a point. Many cases feed in input without a usable direction, such as
 * equal points, zero vectors, parallel lines or a zero axis, and pin the fallback that is returned
 * instead of NaN. Where a function reports a miss, the tests also pin what its result points hold.
 * Angles are in degrees, and y is the height.
 */
#include "core/math/Vector3Extension.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Support::Math::Finite;
using Zelk::Extensions::Vector3Extension;

// The offset is measured from the destination along the direction of travel: 10 + 2 = 12, while a
// negative offset stops short of it at 8.
TEST(Vector3Extension, GetPositionWithOffsetGoesBeyondTheDestination) {
    EXPECT_VECTOR_NEAR(Vector3Extension::GetPositionWithOffset({0, 0, 0}, {0, 0, 10}, 2.0f), Vector3(0, 0, 12), 1e-5f);
    EXPECT_VECTOR_NEAR(Vector3Extension::GetPositionWithOffset({0, 0, 0}, {0, 0, 10}, -2.0f), Vector3(0, 0, 8), 1e-5f);
    // Standing on the destination there is no direction to go beyond it.
    EXPECT_EQ(Vector3Extension::GetPositionWithOffset({1, 2, 3}, {1, 2, 3}, 5.0f), Vector3(1, 2, 3));
}

TEST(Vector3Extension, DistancesProjectionsAndGround) {
    EXPECT_FLOAT_EQ(Vector3Extension::Distance({1, 2, 3}, {1, 5, 7}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::SqrDistance(Vector3{1, 2, 3}, Vector3{1, 5, 7}), 25.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::SqrDistance(Vector2{1, 1}, Vector2{4, 5}), 25.0f);
    // Height is dropped and z becomes the 2D y. Ground and WithYZero below keep three components
    // and give the same result for this input.
    EXPECT_EQ(Vector3Extension::Projection({1, 2, 3}), Vector2(1, 3));
    EXPECT_EQ(Vector3Extension::Ground({1, 2, 3}), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extension::WithYZero({1, 2, 3}), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extension::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Extension::Lerp({0, 0, 0}, {2, 4, 6}, 9.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3Extension::PointBehindScreen, Vector3(-5000, -5000, 0));
}

// Holds length and turned angle instead of a full vector, because between opposite directions the
// plane of the turn is free and only these two are fixed.
struct SlerpCase {
    Vector3 a;
    Vector3 b;
    float t;
    float length;
    float angleFromA;
};

TEST(Vector3Extension, SlerpTurnsAlongTheShorterArcAndLerpsTheLength) {
    // Halfway from length 1 to 3 the length is 2, at half of the 90 degree turn. Nearly parallel
    // vectors have an angle close to 0, whose sine is no good divisor. Opposite ones have a zero
    // cross product and so give no axis, which means another one has to be chosen.
    const SlerpCase cases[] = {
        {{1, 0, 0}, {0, 0, 3}, 0.5f, 2.0f, 45.0f},
        {{1, 0, 0}, {0, 0, 3}, 0.0f, 1.0f, 0.0f},
        {{1, 0, 0}, {0, 0, 3}, 1.0f, 3.0f, 90.0f},
        {{1, 0, 0}, {0, 0, 3}, -1.0f, 1.0f, 0.0f},
        {{1, 0, 0}, {2, 0, 0}, 0.5f, 1.5f, 0.0f},
        {{1, 0, 0}, {1, 0.00001f, 0}, 0.5f, 1.0f, 0.0f},
        // Opposite directions: any half turn, but a real one of the right length.
        {{1, 0, 0}, {-1, 0, 0}, 0.5f, 1.0f, 90.0f},
        {{0, 2, 0}, {0, -2, 0}, 0.25f, 2.0f, 45.0f},
    };
    for (const auto& c : cases) {
        const Vector3 result = Vector3Extension::Slerp(c.a, c.b, c.t);
        // Checked first and fatally, so that a NaN is reported as such and not as a wrong length.
        ASSERT_TRUE(Finite(result)) << c.a << c.b;
        EXPECT_NEAR(result.Magnitude(), c.length, 1e-4f) << c.a << c.b << c.t;
        // The margin is wide because an angle taken from a cosine is coarse near 0: one float step
        // below 1 already reads as about 0.02 degrees.
        EXPECT_NEAR(Vector3::Angle(c.a, result), c.angleFromA, 0.05f) << c.a << c.b << c.t;
    }
}

// A zero vector gives no direction to turn from or to, so the components are interpolated: a
// quarter of the way from 4 to 0 is 3.
TEST(Vector3Extension, SlerpWithAZeroVectorFallsBackToLerp) {
    EXPECT_EQ(Vector3Extension::Slerp({0, 0, 0}, {0, 0, 4}, 0.5f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3Extension::Slerp({4, 0, 0}, {0, 0, 0}, 0.25f), Vector3(3, 0, 0));
}

// Angle has no sign, while SignedAngle measures about the up axis: from +z toward +x is positive,
// toward -x negative. Exactly opposite directions give +180.
TEST(Vector3Extension, SignedAngleIsNegativeCounterClockwiseSeenFromAbove) {
    EXPECT_NEAR(Vector3Extension::Angle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::SignedAngle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::SignedAngle({0, 0, 1}, {-1, 0, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::SignedAngle({0, 0, 1}, {0, 0, -1}), 180.0f, 1e-4f);
}

struct LineCase {
    Vector3 a1, a2, b1, b2;
    bool crosses;
    Vector3 intersection;
};

// Unlike the 2D LineSegmentsIntersect, meeting at an end counts as a crossing. The segment of
// length 0.04 passes through the other one at (0.02, 0, 0) and is still reported as a miss, so
// callers working at a very small scale must expect that.
TEST(Vector3Extension, LineLineIntersectionOfSegments) {
    const LineCase cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, true, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, false, {}},             // beyond the first segment
        {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, false, {}},              // beyond the second segment
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0.1f}, {1, 1, 0.1f}, false, {}},       // not in one plane
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, {}},              // parallel
        {{0, 0, 0}, {0.04f, 0, 0}, {0.02f, -1, 0}, {0.02f, 1, 0}, false, {}}, // too short to tell
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, false, {}},              // points
        {{0, 0, 0}, {2, 0, 0}, {2, -1, 0}, {2, 1, 0}, true, {2, 0, 0}},       // meeting at an end counts
    };
    for (const auto& c : cases) {
        // Filled with 9s, so the misses show that the output is overwritten with zero and not left
        // as it was.
        Vector3 intersection{9, 9, 9};
        EXPECT_EQ(Vector3Extension::LineLineIntersection(c.a1, c.a2, c.b1, c.b2, intersection), c.crosses)
            << c.a1 << c.a2 << " / " << c.b1 << c.b2;
        EXPECT_VECTOR_NEAR(intersection, c.intersection, 1e-5f);
    }
}

// A miss expects both points to be zero, so the hit flag has to be read before them.
struct SphereCase {
    Vector3 start, end;
    bool hit;
    Vector3 first, second;
};

// A hit needs at least one crossing of the surface on the segment itself. A segment wholly inside
// the sphere has none, so a miss does not mean that it lies outside. The points are ordered from
// start to end, and the second may lie past the end: from -2 to 0 it is still reported at 1.
TEST(Vector3Extension, LineSphereIntersection) {
    const Vector3 center{0, 0, 0};
    const SphereCase cases[] = {
        {{-2, 0, 0}, {2, 0, 0}, true, {-1, 0, 0}, {1, 0, 0}},
        // Only the way in lies on the segment; the way out is still reported.
        {{-2, 0, 0}, {0, 0, 0}, true, {-1, 0, 0}, {1, 0, 0}},
        {{-0.5f, 0, 0}, {0.5f, 0, 0}, false, {}, {}}, // starts and ends inside
        {{-2, 2, 0}, {2, 2, 0}, false, {}, {}},       // passes above
        {{2, 0, 0}, {3, 0, 0}, false, {}, {}},        // the line would hit, the segment lies beyond
        {{0.5f, 0, 0}, {0.5f, 0, 0}, false, {}, {}},  // a segment of no length
    };
    for (const auto& c : cases) {
        const auto result = Vector3Extension::LineSphereIntersection(c.start, c.end, center, 1.0f);
        EXPECT_EQ(result.hit, c.hit) << c.start << c.end;
        EXPECT_VECTOR_NEAR(result.first, c.first, 1e-5f);
        EXPECT_VECTOR_NEAR(result.second, c.second, 1e-5f);
    }
}

TEST(Vector3Extension, IsClockwiseOnTheGround) {
    // Only x and z matter, so the heights 5 and -5 change nothing: on the ground the points are
    // (0, 0), (0, 1) and (1, 0).
    EXPECT_TRUE(Vector3Extension::IsClockwise({0, 0, 0}, {0, 5, 1}, {1, -5, 0}));
    EXPECT_FALSE(Vector3Extension::IsClockwise({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
    // Points on one line are not clockwise, so false does not prove the opposite winding.
    EXPECT_FALSE(Vector3Extension::IsClockwise({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
}

struct BetweenCase {
    Vector3 point;
    bool between;
};

// The point has to lie ahead of a, toward b, and be no farther from a than b is. (5, 3, 0) is
// about 5.8 away and passes, while (9, 5, 0) is about 10.3 away and fails although its x is below
// 10. The end b counts as between, the start a does not.
TEST(Vector3Extension, IsBetweenNeedsNotLieOnTheLine) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    const BetweenCase cases[] = {
        {{5, 0, 0}, true},   {{5, 3, 0}, true},   {{10, 0, 0}, true}, {{0, 0, 0}, false},
        {{-1, 0, 0}, false}, {{11, 0, 0}, false}, {{9, 5, 0}, false}, // ahead but farther than b
    };
    for (const auto& c : cases) EXPECT_EQ(Vector3Extension::IsBetween(c.point, a, b), c.between) << c.point;
}

TEST(Vector3Extension, FindNearestTakesTheFirstOfATieAndZeroForNone) {
    const std::vector<Vector3> tie{{1, 0, 0}, {-1, 0, 0}};
    EXPECT_EQ(Vector3Extension::FindNearest(tie, {0, 0, 0}), Vector3(1, 0, 0));
    const std::vector<Vector3> list{{5, 0, 0}, {0, 2, 0}, {0, 0, -3}, {0, -2, 0}};
    // Two entries are at distance 2, and the earlier one wins, so the order of the list matters.
    EXPECT_EQ(Vector3Extension::FindNearest(list, {0, 0, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3Extension::FindNearest(list, {0, 0, -4}), Vector3(0, 0, -3));
    // Zero is also a possible position, so callers have to check for an empty list themselves.
    EXPECT_EQ(Vector3Extension::FindNearest({}, {1, 1, 1}), Vector3::Zero());
}

TEST(Vector3Extension, RotateAroundTurnsAboutTheCenterAndReturnsTheRotation) {
    // The offset from the center is (1, 0, 0). Turning it by 90 degrees about the up axis gives
    // (0, 0, -1), and adding the center gives (1, 0, 0).
    const auto [position, rotation] = Vector3Extension::RotateAround({2, 0, 1}, {1, 0, 1}, {0, 1, 0}, 90.0f);
    EXPECT_VECTOR_NEAR(position, Vector3(1, 0, 0), 1e-5f);
    EXPECT_VECTOR_NEAR(rotation * Vector3::Forward(), Vector3(1, 0, 0), 1e-5f);
    // A zero axis defines no turn: the position stays and the rotation is the identity, whatever
    // the angle.
    const auto still = Vector3Extension::RotateAround({2, 0, 1}, {1, 0, 1}, Vector3::Zero(), 90.0f);
    EXPECT_VECTOR_NEAR(still.position, Vector3(2, 0, 1), 1e-6f);
    EXPECT_EQ(still.rotation, Quaternion::Identity());
}

TEST(Vector3Extension, DirectionToAndAreInRadius) {
    EXPECT_VECTOR_NEAR(Vector3Extension::DirectionTo({1, 1, 1}, {1, 1, 5}), Vector3(0, 0, 1), 1e-6f);
    // Equal points have no direction, and the result is zero instead of a division by the length
    // 0.
    EXPECT_EQ(Vector3Extension::DirectionTo({1, 1, 1}, {1, 1, 1}), Vector3::Zero());
    // Without a third argument the radius takes in 2.5 and leaves out 2.6. The bound itself counts
    // as inside, as the distance of exactly 5 below shows.
    EXPECT_TRUE(Vector3Extension::AreInRadius({2.5f, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Vector3Extension::AreInRadius({2.6f, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(Vector3Extension::AreInRadius({3, 0, 4}, {0, 0, 0}, 5.0f));
}

} // namespace
