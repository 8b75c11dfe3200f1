/*
 * Tests aiming a projectile at a moving target. The aim call writes a launch velocity to its
 * output argument and returns whether an intercept was found. Without one it draws a whole number
 * of seconds, aims where the target will be by then and still gives a usable shot. Gravity is
 * added last, as an upward part of the velocity. Scripted random sources take integers first and
 * floats second, which lets tests fix each draw and count them.
 */
#include "core/math/ProjectileUtilities.h"
#include "support/core/ScriptedRandom.h"
#include "support/core/SeededRandom.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

using Platform::Vector3;
using Support::Core::ScriptedRandom;
using Support::Math::Finite;
using Zelk::Extensions::ProjectileUtilities;

// A scripted source with nothing in it: any draw fails the test.
struct PredictiveAimTest : testing::Test {
    ScriptedRandom noRandom;
    // An unlikely start value, so a call that fails to write its result can't pass by chance.
    Vector3 velocity{99, 99, 99};
};

// The target is 20 units away along z, so the whole speed of 10 goes into that axis.
TEST_F(PredictiveAimTest, StillTargetIsShotStraightAtWithTheProjectileSpeed) {
    EXPECT_TRUE(ProjectileUtilities::PredictiveAim({1, 2, 3}, 10.0f, {1, 2, 23}, {0, 0, 0}, 0.0f, velocity, noRandom));
    EXPECT_VECTOR_NEAR(velocity, Vector3(0, 0, 10), 1e-5f);
}

struct InterceptCase {
    const char* name;
    Vector3 muzzle;
    float speed;
    Vector3 target;
    Vector3 targetVelocity;
};

// Checks the meeting itself instead of listing velocities. In the crossing case 900 + 25t² = 400t²
// gives t = 1.549 and a velocity of (5, 0, 19.36); both then reach (7.75, 0, 30). With equal
// speeds the squared terms cancel, and a linear equation remains.
TEST_F(PredictiveAimTest, FoundInterceptMeetsTheTargetAtTheProjectileSpeed) {
    const InterceptCase cases[] = {
        {"crossing", {0, 0, 0}, 20.0f, {0, 0, 30}, {5, 0, 0}},
        {"approaching", {0, 0, 0}, 20.0f, {10, 0, 30}, {-2, 0, -6}},
        {"receding slower", {0, 1, 0}, 20.0f, {0, 1, 30}, {0, 0, 15}},
        {"faster but approaching", {0, 0, 0}, 5.0f, {0, 0, 30}, {1, 0, -10}},
        {"equal speed approaching", {0, 0, 0}, 10.0f, {0, 0, 20}, {0, 0, -10}},
        {"equal speed oblique", {0, 0, 0}, 10.0f, {10, 0, 20}, {-6, 0, -8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ProjectileUtilities::PredictiveAim(c.muzzle, c.speed, c.target, c.targetVelocity, 0.0f, velocity,
                                                       noRandom));
        // The tolerance grows with the speed, since rounding error in a float does too.
        EXPECT_NEAR(velocity.Magnitude(), c.speed, 1e-3f * c.speed);
        // The flight time follows from the closing velocity; both must then be at the same place.
        const float time = (c.target - c.muzzle).Magnitude() / (velocity - c.targetVelocity).Magnitude();
        EXPECT_GT(time, 0.0f);
        EXPECT_VECTOR_NEAR(c.muzzle + velocity * time, c.target + c.targetVelocity * time, 1e-3f);
    }
}

// The gap of 20 closes at 10 + 10 per second, so they meet after one second at z = 10.
TEST_F(PredictiveAimTest, EqualSpeedHeadOnMeetsHalfway) {
    ASSERT_TRUE(
        ProjectileUtilities::PredictiveAim({0, 0, 0}, 10.0f, {0, 0, 20}, {0, 0, -10}, 0.0f, velocity, noRandom));
    EXPECT_VECTOR_NEAR(velocity, Vector3(0, 0, 10), 1e-4f);
}

TEST(PredictiveAim, UnreachableTargetUsesTheGuessedTimeAtTheProjectileSpeed) {
    // Equal speed moving across: never caught. The guessed time decides the direction.
    for (const int guess : {1, 2, 3, 4}) {
        ScriptedRandom random({guess}, {});
        Vector3 velocity;
        EXPECT_FALSE(
            ProjectileUtilities::PredictiveAim({0, 0, 0}, 10.0f, {0, 0, 20}, {10, 0, 0}, 0.0f, velocity, random));
        EXPECT_EQ(random.IntCalls(), 1);
        EXPECT_FLOAT_EQ(velocity.Magnitude(), 10.0f);
        // After g seconds the target is at (10g, 0, 20). Dividing by g gives (10, 0, 20 / g),
        // which is then scaled to speed 10. For a guess of 2 that is (7.07, 0, 7.07).
        EXPECT_VECTOR_NEAR(velocity, Vector3(10, 0, 20.0f / guess).Normalized() * 10.0f, 1e-4f) << guess;
    }
}

// The muzzle is at the origin and the target 20 ahead in each case, so the two speeds alone decide
// the outcome.
struct NoSolutionCase {
    const char* name;
    float speed;
    Vector3 targetVelocity;
};

TEST(PredictiveAim, NoSolutionCasesReportFalseWithAFiniteShot) {
    const NoSolutionCase cases[] = {
        {"equal speed moving away", 10.0f, {0, 0, 10}}, {"faster moving away", 10.0f, {0, 0, 15}},
        {"faster moving across", 10.0f, {30, 0, 0}},    {"still target, no speed", 0.0f, {0, 0, 0}},
        {"moving target, no speed", 0.0f, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random({3}, {});
        Vector3 velocity;
        EXPECT_FALSE(ProjectileUtilities::PredictiveAim({0, 0, 0}, c.speed, {0, 0, 20}, c.targetVelocity, 0.0f,
                                                        velocity, random));
        ASSERT_TRUE(Finite(velocity)) << velocity;
        // With no speed the result must be a zero vector, not the NaN that dividing by a zero
        // length would give.
        EXPECT_NEAR(velocity.Magnitude(), c.speed, 1e-4f);
    }
}

TEST_F(PredictiveAimTest, NearlyCoincidentPositionsStayFinite) {
    // The distance squared underflows to zero, so no positive time is found.
    ScriptedRandom random({2}, {});
    EXPECT_FALSE(
        ProjectileUtilities::PredictiveAim({0, 0, 0}, 10.0f, {0, 0, 1e-30f}, {0, 0, 0}, 0.0f, velocity, random));
    EXPECT_TRUE(Finite(velocity)) << velocity;
}

// At zero distance the shot counts as a hit and the target's velocity plays no part. Three floats
// choose the direction, and the length is still the full speed of 7.
TEST(PredictiveAim, TargetAtTheMuzzleIsHitInARandomDirection) {
    ScriptedRandom random({}, {0.3f, 0.6f, 0.1f});
    Vector3 velocity;
    EXPECT_TRUE(ProjectileUtilities::PredictiveAim({1, 1, 1}, 7.0f, {1, 1, 1}, {4, 0, 0}, 0.0f, velocity, random));
    EXPECT_EQ(random.FloatCalls(), 3);
    EXPECT_NEAR(velocity.Magnitude(), 7.0f, 1e-4f);
}

TEST(PredictiveAim, RandomDirectionsCoverTheSphereEvenly) {
    Support::Core::SeededRandom random(17);
    Vector3 sum;
    Vector3 sumOfSquares;
    constexpr int samples = 20000;
    for (int i = 0; i < samples; ++i) {
        Vector3 v;
        // Muzzle and target are both at the origin, which selects the random direction.
        ProjectileUtilities::PredictiveAim({}, 1.0f, {}, {}, 0.0f, v, random);
        sum += v;
        sumOfSquares += Vector3{v.x * v.x, v.y * v.y, v.z * v.z};
    }
    // A uniform direction has mean 0 and a third of its squared length on each axis.
    EXPECT_VECTOR_NEAR(sum / samples, Vector3(0, 0, 0), 0.03f);
    // The limits are wide for 20000 samples: the standard error is about 0.004 for the mean and
    // 0.002 for the squares.
    EXPECT_VECTOR_NEAR(sumOfSquares / samples, Vector3(1.0f / 3, 1.0f / 3, 1.0f / 3), 0.02f);
}

struct GravityCase {
    float distance;
    float gravity;
    float raise;
};

// The raise is half of gravity times flight time. At 100 units the flight takes 5 seconds and
// would give 24.5, so the cap of 10 applies. It is added to the aimed velocity without rescaling,
// so the final speed exceeds 20.
TEST(PredictiveAim, GravityRaisesTheShotByHalfTheFallSpeedCappedAtHalfTheSpeed) {
    const GravityCase cases[] = {
        {20.0f, 9.81f, 4.905f},   // one second of flight
        {100.0f, 9.81f, 10.0f},   // five seconds: capped at half of 20
        {20.0f, -9.81f, -4.905f}, // upward pull lowers the shot
        {20.0f, 1e-45f, 0.0f},    // approximately no gravity
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        Vector3 velocity;
        EXPECT_TRUE(ProjectileUtilities::PredictiveAim({0, 0, 0}, 20.0f, {0, 0, c.distance}, {0, 0, 0}, c.gravity,
                                                       velocity, random));
        EXPECT_VECTOR_NEAR(velocity, Vector3(0, c.raise, 20), 1e-4f) << c.distance << " " << c.gravity;
    }
}

TEST(PredictiveAim, GuessedShotIsRaisedAfterItIsScaledToSpeed) {
    ScriptedRandom random({1}, {});
    Vector3 velocity;
    EXPECT_FALSE(ProjectileUtilities::PredictiveAim({0, 0, 0}, 10.0f, {0, 0, 20}, {0, 0, 10}, 9.81f, velocity, random));
    // The guess of 1 aims at z = 30, scaled to 10, then adds 0.5 * 9.81 * 1 = 4.905, just under
    // the cap of 5. Raising before scaling would leave about 1.61.
    EXPECT_VECTOR_NEAR(velocity, Vector3(0, 4.905f, 10), 1e-4f);
}

TEST(PredictiveAim, WildGuessIsAWholeSecondFromOneToFour) {
    Support::Core::SeededRandom random(5);
    std::set<float> seen;
    // Two hundred draws make a missing value practically impossible, and whole seconds compare
    // exactly as floats.
    for (int i = 0; i < 200; ++i) seen.insert(ProjectileUtilities::PredictiveAimWildGuessAtImpactTime(random));
    EXPECT_EQ(seen, (std::set<float>{1.0f, 2.0f, 3.0f, 4.0f}));

    ScriptedRandom scripted({4}, {}); // the fake checks the range asked for is [1, 5)
    EXPECT_EQ(ProjectileUtilities::PredictiveAimWildGuessAtImpactTime(scripted), 4.0f);
}

} // namespace
