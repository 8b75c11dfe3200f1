#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Platform::Vector2;
using Platform::Vector3;

TEST(Vector3, NormalizedHasUnitLengthOrIsZeroForTinyVectors) {
    EXPECT_VECTOR_NEAR(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f), 1e-6f);
    EXPECT_EQ(Vector3().Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0.000005f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_VECTOR_NEAR(Vector3(0.00002f, 0, 0).Normalized(), Vector3(1, 0, 0), 1e-6f);
}

TEST(Vector2, NormalizedOfZeroIsZero) {
    EXPECT_EQ(Vector2().Normalized(), Vector2::Zero());
    EXPECT_VECTOR_NEAR(Vector2(0, -2).Normalized(), Vector2(0, -1), 1e-6f);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // x right, y up, z forward: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
}

struct AngleCase {
    Vector3 a;
    Vector3 b;
    float degrees;
};

TEST(Vector3, AngleIsUnsignedDegreesAndZeroForZeroVectors) {
    const AngleCase cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90.0f}, {{1, 0, 0}, {-1, 0, 0}, 180.0f}, {{1, 0, 0}, {3, 0, 0}, 0.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f},    {{1e-9f, 0, 0}, {1e-9f, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        const float angle = Vector3::Angle(c.a, c.b);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.degrees, 1e-3f) << c.a << " " << c.b;
    }
}

TEST(Vector2, AngleIsUnsignedDegrees) {
    EXPECT_NEAR(Vector2::Angle({0, 1}, {1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({0, -1}, {1, 0}), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle({}, {1, 0}), 0.0f);
}

TEST(Vector3, ArithmeticIsComponentWise) {
    const Vector3 v = Vector3(1, 2, 3) * 2.0f - Vector3(1, 1, 1) + -Vector3(0, 0, 1);
    EXPECT_EQ(v, Vector3(1, 3, 4));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1.5f, 2.0f));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

} // namespace
