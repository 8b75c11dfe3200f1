/*
 * Checks turning a rotation about its own axes and stepping along them. Most cases start from a
 * quarter turn about up, because own and world axes then differ: own z points along world +x and
 * own x along world -z.
 */
#include "core/math/QuaternionExtension.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Zelk::Extensions::QuaternionExtension;

TEST(QuaternionExtension, RotateTurnsAboutTheRotationsOwnAxis) {
    // Facing right, the own x axis points backwards in the world; turning about it still tips the nose down.
    const Quaternion facingRight = Quaternion::AngleAxis(90.0f, Vector3::Up());
    EXPECT_VECTOR_NEAR(facingRight * Vector3::Right(), Vector3(0, 0, -1), 1e-5f);
    // Turning about the world's x axis instead would leave the nose at +x.
    const Quaternion tipped = QuaternionExtension::RotateX(facingRight, 90.0f);
    EXPECT_VECTOR_NEAR(tipped * Vector3::Forward(), Vector3(0, -1, 0), 1e-5f);

    // Own y is still world up, so the two quarter turns add to 180 degrees and forward ends at -z.
    EXPECT_VECTOR_NEAR(QuaternionExtension::RotateY(facingRight, 90.0f) * Vector3::Forward(), Vector3(0, 0, -1), 1e-5f);
    EXPECT_VECTOR_NEAR(QuaternionExtension::RotateZ(facingRight, 90.0f) * Vector3::Right(), Vector3(0, 1, 0), 1e-5f);
}

TEST(QuaternionExtension, OffsetsFollowTheRotationsAxes) {
    const Quaternion facingRight = Quaternion::AngleAxis(90.0f, Vector3::Up());
    EXPECT_VECTOR_NEAR(QuaternionExtension::OffsetZ(facingRight, 2.0f), Vector3(2, 0, 0), 1e-5f);
    EXPECT_VECTOR_NEAR(QuaternionExtension::OffsetX(facingRight, 2.0f), Vector3(0, 0, -2), 1e-5f);
    EXPECT_VECTOR_NEAR(QuaternionExtension::OffsetY(facingRight, 2.0f), Vector3(0, 2, 0), 1e-5f);
    EXPECT_EQ(QuaternionExtension::OffsetX(Quaternion::Identity(), 3.0f), Vector3(3, 0, 0));
}

} // namespace
