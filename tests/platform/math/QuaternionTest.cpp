#include "platform/math/Quaternion.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

namespace {

using Platform::Quaternion;
using Platform::Vector3;

struct RotationCase {
    float angle;
    Vector3 axis;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, AngleAxisTurnsByDegreesAboutTheNormalizedAxis) {
    const RotationCase cases[] = {
        // A positive turn about up takes forward to right (clockwise seen from above).
        {90.0f, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},    {90.0f, {0, 5, 0}, {0, 0, 1}, {1, 0, 0}},
        {90.0f, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},    {90.0f, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {180.0f, {0, 1, 0}, {1, 2, 3}, {-1, 2, -3}}, {-90.0f, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {0.0f, {0, 1, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_VECTOR_NEAR(Quaternion::AngleAxis(c.angle, c.axis) * c.input, c.expected, 1e-5f);
}

TEST(Quaternion, ZeroAxisGivesNoTurnInsteadOfScaling) {
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::Zero()), Quaternion::Identity());
    EXPECT_VECTOR_NEAR(Quaternion::AngleAxis(90.0f, Vector3::Zero()) * Vector3(1, 2, 3), Vector3(1, 2, 3), 0.0f);
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
    const Quaternion aboutY = Quaternion::AngleAxis(90.0f, Vector3::Up());
    const Quaternion aboutX = Quaternion::AngleAxis(90.0f, Vector3::Right());
    // forward -> (x first) down -> (then y) still down.
    EXPECT_VECTOR_NEAR((aboutY * aboutX) * Vector3::Forward(), Vector3(0, -1, 0), 1e-5f);
    // forward -> (y first) right -> (then x) still right.
    EXPECT_VECTOR_NEAR((aboutX * aboutY) * Vector3::Forward(), Vector3(1, 0, 0), 1e-5f);
    EXPECT_VECTOR_NEAR((aboutY * aboutX) * Vector3::Forward(), aboutY * (aboutX * Vector3::Forward()), 1e-6f);
}

TEST(Quaternion, IdentityLeavesVectorsAlone) {
    EXPECT_EQ(Quaternion::Identity() * Vector3(1, -2, 3), Vector3(1, -2, 3));
    EXPECT_EQ(Quaternion::Identity() * Quaternion::AngleAxis(30.0f, Vector3::Up()),
              Quaternion::AngleAxis(30.0f, Vector3::Up()));
}

} // namespace
