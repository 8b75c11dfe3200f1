/*
 * Compares two vectors axis by axis within an absolute tolerance, so a failure names the axis that
 * is off.
 */
#pragma once

#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

namespace CameraTests {

inline void ExpectNear(const Platform::Vector3& actual, const Platform::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace CameraTests
