/*
 * Checks the flight of a point under constant gravity, from a single integration step up to whole
 * paths and launch angles. TrajectoryMath passes its steps to a HeunsIntegration built with the
 * same gravity, so the first tests pin the step that the longer flights repeat. Expected values
 * come from the closed formulas for constant acceleration. Paths are written into buffers owned by
 * the caller, whose sizes limit how far a flight is followed.
 */
#include "core/math/TrajectoryMath.h"
#include "core/math/HeunsIntegration.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Platform::Vector3;
using Zelk::Extensions::Gameplay::Hook::HeunsIntegration;
using Zelk::Extensions::Gameplay::Hook::TrajectoryMath;

constexpr Vector3 EarthGravity{0.0f, -9.81f, 0.0f};

struct StepCase {
    Vector3 gravity;
    float delta;
    Vector3 position;
    Vector3 velocity;
};

// Heun's method averages the slope at both ends of the step. Under constant gravity the velocity
// is linear in time, so that average is exact and even a step of 2 s shows only rounding error. In
// the third case x becomes 0 + 1 * 2 + 1 * 2 = 4 and z becomes 0 + 1 * 2 - 2 * 2 = -2.
TEST(HeunsIntegration, StepIsExactUnderConstantGravity) {
    const StepCase cases[] = {
        {EarthGravity, 0.1f, {0, 1, 0}, {0, 0, 0}},
        {EarthGravity, 0.5f, {1, 2, 3}, {4, 5, -6}},
        {{1, 0, -2}, 2.0f, {0, 0, 0}, {1, 1, 1}},
        {EarthGravity, 0.0f, {1, 2, 3}, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        const HeunsIntegration integration(c.gravity);
        Vector3 position;
        Vector3 velocity;
        integration.Integrate(c.delta, c.position, c.velocity, position, velocity);
        EXPECT_VECTOR_NEAR(position, c.position + c.velocity * c.delta + c.gravity * (c.delta * c.delta / 2), 1e-5f);
        EXPECT_VECTOR_NEAR(velocity, c.velocity + c.gravity * c.delta, 1e-5f);
    }
}

TEST(TrajectoryMath, IntegrateForwardsToItsIntegrationWithTheGivenGravity) {
    const TrajectoryMath math({0, -2, 0});
    Vector3 position;
    Vector3 velocity;
    math.Integrate(1.0f, {0, 0, 0}, {1, 0, 0}, position, velocity);
    EXPECT_VECTOR_NEAR(position, Vector3(1, -1, 0), 1e-6f);
    EXPECT_VECTOR_NEAR(velocity, Vector3(1, -2, 0), 1e-6f);
    Vector3 viaInterface;
    math.Integration().Integrate(1.0f, {0, 0, 0}, {1, 0, 0}, viaInterface, velocity);
    // Compared exactly, since both calls have to run the same arithmetic with the same gravity.
    EXPECT_EQ(viaInterface, position);
}

// One flight and the time it should take in seconds. An expected 30 is the answer for a flight
// that does not land.
struct FlightCase {
    const char* name;
    Vector3 gravity;
    Vector3 origin;
    Vector3 velocity;
    float delta;
    float expected;
};

// The result is a whole number of steps, up to the first one below zero while falling. Dropped
// from 1 m with 0.1 s steps, the height is about 0.22 after four steps and -0.23 after five, so
// the answer is 0.5. The point starting at -5 passes zero on its way up after about 0.27 s, which
// is ignored; it counts only on the way down, at 3.81 s. Steps of zero, below zero or NaN make no
// progress and must still return.
TEST(TrajectoryMath, CalculateTimeToHitTargetCountsStepsUntilComingDownThroughZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FlightCase cases[] = {
        {"dropped from 1 m", EarthGravity, {0, 1, 0}, {0, 0, 0}, 0.1f, 0.5f},
        {"thrown up from the ground", EarthGravity, {0, 0, 0}, {3, 10, 0}, 0.01f, 2.04f},
        {"dropped on the ground", EarthGravity, {0, 0, 0}, {0, 0, 0}, 0.1f, 0.1f},
        {"falling up never lands", {0, 9.81f, 0}, {0, 1, 0}, {0, 0, 0}, 0.1f, 30.0f},
        {"no gravity never lands", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0.5f, 30.0f},
        {"rising below zero does not count", EarthGravity, {0, -5, 0}, {0, 20, 0}, 0.01f, 3.81f},
        {"zero step", EarthGravity, {0, 1, 0}, {0, 0, 0}, 0.0f, 30.0f},
        {"negative step", EarthGravity, {0, 1, 0}, {0, 0, 0}, -0.1f, 30.0f},
        {"no step at all", EarthGravity, {0, 1, 0}, {0, 0, 0}, nan, 30.0f},
    };
    for (const auto& c : cases) {
        const TrajectoryMath math(c.gravity);
        // The margin is smaller than the finest step of 0.01 s, so being one step off fails while
        // accumulated rounding passes.
        EXPECT_NEAR(math.CalculateTimeToHitTarget(c.origin, c.velocity, c.delta), c.expected, 0.006f) << c.name;
    }
}

TEST(TrajectoryMath, CalculateTrajectoryStoresThePathUntilItComesDown) {
    const TrajectoryMath math(EarthGravity);
    std::vector<Vector3> positions(100);
    std::vector<Vector3> velocities(100);
    // The returned number is the index of the last stored point, not how many there are: entry 0
    // holds the start, so 20 means 21 filled entries.
    const int count = math.CalculateTrajectory(positions, velocities, {0, 0, 0}, {1, 10, 0}, 0.1f);
    // Up and down again: 2.04 s of flight, so the 20th step is the last above ground.
    ASSERT_EQ(count, 20);
    EXPECT_EQ(positions[0], Vector3(0, 0, 0));
    EXPECT_EQ(velocities[0], Vector3(1, 10, 0));
    EXPECT_VECTOR_NEAR(positions[20], Vector3(2, 20 - 19.62f, 0), 1e-3f);
    EXPECT_VECTOR_NEAR(velocities[20], Vector3(1, 10 - 19.62f, 0), 1e-3f);
    EXPECT_EQ(positions[21], Vector3()); // the step below ground is not stored
}

TEST(TrajectoryMath, CalculateTrajectoryKeepsRisingPointsBelowTheTargetHeight) {
    const TrajectoryMath math(EarthGravity);
    std::array<Vector3, 100> positions{};
    std::array<Vector3, 100> velocities{};
    // The last argument moves the stopping height from 0 to 3. The height is 16 - 12.56 = 3.44 at
    // step 16 and 17 - 14.18 = 2.82 at step 17, so 16 is the last one stored.
    const int count = math.CalculateTrajectory(positions, velocities, {0, 0, 0}, {0, 10, 0}, 0.1f, 3.0f);
    // Rises through 3 m, then stops once it falls back below 3 m.
    EXPECT_EQ(count, 16);
    EXPECT_LT(positions[1].y, 3.0f);
    EXPECT_GE(positions[16].y, 3.0f);
}

TEST(TrajectoryMath, CalculateTrajectoryIsBoundByTheShorterSpan) {
    const TrajectoryMath math(EarthGravity);
    const Vector3 untouched{7, 7, 7};
    std::vector<Vector3> positions(10, untouched);
    std::vector<Vector3> velocities(4, untouched);
    // Four velocities leave room for the start and three steps, although ten positions would fit.
    // The drop from 100 m is far from over, so only the room ends it.
    EXPECT_EQ(math.CalculateTrajectory(positions, velocities, {0, 100, 0}, {0, 0, 0}, 0.1f), 3);
    EXPECT_EQ(positions[4], untouched);

    std::array<Vector3, 1> onePosition{};
    std::array<Vector3, 1> oneVelocity{};
    // Room for one entry takes the start state alone, and the last index is then 0.
    EXPECT_EQ(math.CalculateTrajectory(onePosition, oneVelocity, {1, 2, 3}, {4, 5, 6}, 0.1f), 0);
    EXPECT_EQ(onePosition[0], Vector3(1, 2, 3));
    EXPECT_EQ(oneVelocity[0], Vector3(4, 5, 6));
}

TEST(TrajectoryMath, CalculateTrajectoryWithNoRoomWritesNothing) {
    const TrajectoryMath math(EarthGravity);
    std::vector<Vector3> positions(3, Vector3{7, 7, 7});
    // Also 0, the same answer as for a path that holds only its start. Callers have to look at the
    // span sizes to tell the two apart.
    EXPECT_EQ(math.CalculateTrajectory(positions, {}, {0, 0, 0}, {0, 1, 0}, 0.1f), 0);
    EXPECT_EQ(positions[0], Vector3(7, 7, 7));
    EXPECT_EQ(math.CalculateTrajectory({}, positions, {0, 0, 0}, {0, 1, 0}, 0.1f), 0);
}

TEST(TrajectoryMath, CalculateAngleToHitTargetIsEmptyOutOfReach) {
    const TrajectoryMath math(EarthGravity);
    const auto angles = math.CalculateAngleToHitTarget(10.0f, {0, 0, 0}, {100, 0, 0});
    EXPECT_FALSE(angles.high.has_value());
    EXPECT_FALSE(angles.low.has_value());
    EXPECT_FALSE(math.CalculateAngleToHitTarget(10.0f, {0, 0, 0}, {0, 50, 0}).high.has_value());
}

TEST(TrajectoryMath, CalculateAngleToHitTargetMirrorsTheElevationsWithDownwardGravity) {
    const TrajectoryMath math(EarthGravity);
    const float speed = 20.0f;
    // The target is 10 m away on the ground, as 6 and 8 are the legs of a right triangle.
    const auto angles = math.CalculateAngleToHitTarget(speed, {0, 0, 0}, {6, 0, 8});
    ASSERT_TRUE(angles.high.has_value());
    ASSERT_TRUE(angles.low.has_value());
    // The elevations follow from sin(2e) = 10 * 9.81 / 400, which gives 7.1 and 82.9 degrees. They
    // come back subtracted from 180, so the high arc has the smaller number: 97.1 against 172.9.
    EXPECT_NEAR(*angles.high, 180.0f - 82.9f, 0.1f);
    EXPECT_NEAR(*angles.low, 180.0f - 7.1f, 0.1f);
    // 180 degrees minus either angle is an elevation that lands on the target, 10 m away.
    for (const float angle : {*angles.high, *angles.low}) {
        const float elevation = (180.0f - angle) * 3.1415927f / 180.0f;
        // Range on level ground, v * v * sin(2e) / g. It applies because start and target have the
        // same height.
        const float range = speed * speed * std::sin(2.0f * elevation) / 9.81f;
        EXPECT_NEAR(range, 10.0f, 0.01f) << angle;
    }
}

} // namespace
