/*
 * Lets tests compare vectors within a tolerance and print readable values when they differ.
 * EXPECT_VECTOR_NEAR hands its arguments and their source text to VectorNear, whose overloads pick
 * the two- or three-component check, and a failure message is built with the stream operators.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Platform {

// Printers so failed expectations show the values.
inline std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << "(" << v.x << ", " << v.y << ")"; }

// The operators sit in Platform, the namespace of the types, so that argument-dependent lookup
// finds them from inside GoogleTest.
inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace Platform

namespace Support::Math {

// False as soon as one component is NaN or infinite.
inline bool Finite(const Platform::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Use as EXPECT_PRED_FORMAT3(VectorNear, actual, expected, tolerance).
inline testing::AssertionResult VectorNear(const char* actualText, const char* expectedText, const char*,
                                           const Platform::Vector3& actual, const Platform::Vector3& expected,
                                           float tolerance) {
    // Each component is checked by itself and the limit is included: a difference of (1, 1, 1)
    // passes with tolerance 1, although the distance is about 1.73. A NaN component fails, since
    // comparisons with NaN are false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actualText << " is " << actual << ", expected " << expectedText << " = "
                                       << expected << " within " << tolerance;
}

inline testing::AssertionResult VectorNear(const char* actualText, const char* expectedText, const char*,
                                           const Platform::Vector2& actual, const Platform::Vector2& expected,
                                           float tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actualText << " is " << actual << ", expected " << expectedText << " = "
                                       << expected << " within " << tolerance;
}

} // namespace Support::Math

// The full path from the global namespace lets the macro work in any namespace. A mismatch is
// recorded and the test goes on.
#define EXPECT_VECTOR_NEAR(actual, expected, tolerance)                                                                \
    EXPECT_PRED_FORMAT3(::Support::Math::VectorNear, actual, expected, tolerance)
