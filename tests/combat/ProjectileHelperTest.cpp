#include "CombatWorld.h"

#include "combat/projectiles/ProjectileHelper.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/physics/Collider.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <string>

namespace CombatTests {
namespace {

using Platform::Physics::RaycastHit;

constexpr int FrameRate = 30;

ProjectileEffectEntry Thrown(float speedMultiplier) {
    ProjectileEffectEntry entry;
    entry.Type = EProjectileEffect::Grenade;
    entry.SpeedMultiplier = speedMultiplier;
    return entry;
}

// The landing point and time of thrown and straight flights, against a standing or walking target.
struct FlightCase {
    const char* name;
    bool hasGravity;
    Vector3 start;
    Vector3 velocity;
    Vector3 targetPosition;
    Platform::Vector2 walk; // the target's wished direction; speed 2 when it walks
    float speedMultiplier;
    Vector3 point;
    float duration;
};

TEST(ProjectileFlight, LandingPointAndTime) {
    const FlightCase cases[] = {
        // 17 frames at 1/30 s fall 1.666 m, the 16th only 1.481 m.
        {"throw of 1.5 m", true, {0, 1.5f, 0}, {0, 0, 10}, {0, 0, 20}, {}, 1, {0, 0, 17.0f / 3.0f}, 17.0f / 30.0f},
        {"halved by multiplier 2",
         true,
         {0, 1.5f, 0},
         {0, 0, 10},
         {0, 0, 20},
         {},
         2,
         {0, 0, 17.0f / 3.0f},
         17.0f / 60.0f},
        {"multiplier near zero left out",
         true,
         {0, 1.5f, 0},
         {0, 0, 10},
         {0, 0, 20},
         {},
         0.005f,
         {0, 0, 17.0f / 3.0f},
         17.0f / 30.0f},
        {"start below the target", true, {1, -1, 2}, {0, 5, 10}, {7, 0, 9}, {}, 1, {1, 0, 2}, 0},
        {"straight at a standing target", false, {0, 1, 0}, {0, 0, 10}, {0, 1, 5}, {}, 1, {0, 1, 5}, 0.5f},
        {"straight, multiplier 2", false, {0, 1, 0}, {0, 0, 10}, {0, 1, 5}, {}, 2, {0, 1, 5}, 0.25f},
        {"straight, multiplier near zero", false, {0, 1, 0}, {0, 0, 10}, {0, 1, 5}, {}, 0.005f, {0, 1, 5}, 0.5f},
        // The walker at (-1, 5) going +x at 2 m/s meets the flight path at (0, 5) within the second.
        {"straight at a walking target", false, {0, 1, 0}, {0, 0, 10}, {-1, 1, 5}, {1, 0}, 1, {0, 1, 5}, 0.5f},
        // Walking away from the path: their one-second paths never cross, so the aim stays put.
        {"walking target out of reach",
         false,
         {0, 1, 0},
         {0, 0, 10},
         {-1, 1, 5},
         {-1, 0},
         1,
         {-1, 1, 5},
         std::sqrt(26.0f) / 10.0f},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        CombatWorld world;
        GameEntity& target = world.Creature(5, c.targetPosition);
        target.AddMovementDesire(c.walk);
        target.AddMovementTangentSpeed(2, 0);
        const ProjectileMovement result = ProjectileHelper::CalculateProjectileMovementData(
            c.start, c.velocity, target, c.targetPosition, Thrown(c.speedMultiplier), c.hasGravity, FrameRate);
        EXPECT_NEAR(result.Point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(result.Point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(result.Point.z, c.point.z, 1e-4f);
        EXPECT_NEAR(result.Duration, c.duration, 1e-4f);
    }
}

TEST(ProjectileFlight, TheThrowDependsOnTheFrameRate) {
    // At 60 frames a second the same throw takes finer steps and lands sooner.
    const ProjectileMovement at30 =
        ProjectileHelper::SimulateProjectileWithGravityMovement({0, 1.5f, 0}, {}, {0, 0, 10}, 1, 30);
    const ProjectileMovement at60 =
        ProjectileHelper::SimulateProjectileWithGravityMovement({0, 1.5f, 0}, {}, {0, 0, 10}, 1, 60);
    EXPECT_LT(at60.Duration, at30.Duration);
    EXPECT_NEAR(at60.Point.z, at60.Duration * 10, 1e-3f);
}

// A small range: a wall 3 m ahead of the origin along +z, the thrower 2 m behind it.
struct Range {
    Range() {
        wall = &field.Box("Wall", {0, 1, 3}, {4, 2, 0.2f}).Owner();
        thrower = &field.Sphere("Thrower", {0, 1, -2}, 0.5f).Owner();
    }
    Support::Physics::TestWorld field;
    Platform::Engine::SceneObject* wall = nullptr;
    Platform::Engine::SceneObject* thrower = nullptr;
};

struct CastCase {
    const char* name;
    ERaycastType type;
    float radius;
    Vector3 from;
    Vector3 step;
    float deltaTime;
    bool ignoreThrower;
    int hits;
};

TEST(ProjectileCast, ReachOfEachCastType) {
    const CastCase cases[] = {
        // A line cast reaches |step| x delta time: 30 m/frame x 1/30 s is one metre.
        {"line short of the wall", ERaycastType::LineCast, 0, {0, 1, 1.5f}, {0, 0, 30}, 1.0f / 30, false, 0},
        {"line reaching the wall", ERaycastType::LineCast, 0, {0, 1, 2.2f}, {0, 0, 30}, 1.0f / 30, false, 1},
        // A 0.5 m step at 1/30 s reaches only 0.017 m, even right before the wall.
        {"line of a small step", ERaycastType::LineCast, 0, {0, 1, 2.85f}, {0, 0, 0.5f}, 1.0f / 30, false, 0},
        // Sphere and box casts reach their radius whatever the step.
        {"sphere within its radius", ERaycastType::SphereCast, 1, {0, 1, 1.2f}, {0, 0, 0.01f}, 1.0f / 30, false, 1},
        {"sphere beyond its radius", ERaycastType::SphereCast, 0.5f, {0, 1, 1.6f}, {0, 0, 50}, 1.0f / 30, false, 0},
        {"box within its radius", ERaycastType::BoxCast, 1, {0, 1, 1.2f}, {0, 0, 0.01f}, 1.0f / 30, false, 1},
        {"box beyond its radius", ERaycastType::BoxCast, 0.5f, {0, 1, 1.6f}, {0, 0, 50}, 1.0f / 30, false, 0},
        // A paused frame moves nothing and meets nothing, even standing in the thrower.
        {"paused line", ERaycastType::LineCast, 0, {0, 1, -3}, {}, 0, false, 0},
        {"paused sphere", ERaycastType::SphereCast, 1, {0, 1, -2}, {}, 0, false, 0},
        // Launched from inside the thrower: its own body is not a hit.
        {"only the thrower", ERaycastType::SphereCast, 0.2f, {0, 1, -2}, {0, 0, 1}, 1, true, 0},
        {"the thrower counted", ERaycastType::SphereCast, 0.2f, {0, 1, -2}, {0, 0, 1}, 1, false, 1},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Range range;
        RaycastData data;
        data.RaycastType = c.type;
        data.RaycastRadius = c.radius;
        const int hits = ProjectileHelper::Raycast(range.field.Physics(), c.deltaTime, c.from, c.step, data,
                                                   c.ignoreThrower ? range.thrower : nullptr);
        EXPECT_EQ(hits, c.hits);
    }
}

TEST(ProjectileCast, TheMaskChoosesWhatIsHit) {
    Range range;
    RaycastData data;
    data.RaycastType = ERaycastType::SphereCast;
    data.RaycastRadius = 1;
    data.CollisionMask = range.field.Physics().Layers().GetMask({"Creatures"});
    EXPECT_EQ(ProjectileHelper::Raycast(range.field.Physics(), 1, {0, 1, 1.2f}, {0, 0, 1}, data, nullptr), 0);
}

TEST(ProjectileCast, SixHitsFillTheFiveSlotsAndTheRestIsUnseen) {
    Support::Physics::TestWorld field;
    for (int i = 0; i < 6; ++i) field.Box("Slab" + std::to_string(i), {0, 1, 1.0f + 0.5f * i}, {2, 2, 0.1f});
    RaycastData data;
    const int hits = ProjectileHelper::Raycast(field.Physics(), 1, {0, 1, 0}, {0, 0, 10}, data, nullptr);
    EXPECT_EQ(hits, 5);
    // The buffer keeps the nearest five.
    EXPECT_EQ(ProjectileHelper::Collisions[0].Object()->Name(), "Slab0");
    EXPECT_EQ(ProjectileHelper::Collisions[4].Object()->Name(), "Slab4");
}

TEST(ProjectileCast, TheIgnoredObjectIsLeftOutOnlyWhileItLives) {
    Range range;
    RaycastHit hits[3];
    hits[0].collider = range.field.Physics().Raycast({0, 1, -4}, {0, 0, 1}, 5)->collider; // the thrower
    hits[1].collider = range.field.Physics().Raycast({0, 1, 1}, {0, 0, 1}, 5)->collider;  // the wall
    hits[2].collider = hits[0].collider;
    EXPECT_EQ(ProjectileHelper::GetCountExcludingIgnoredObject(3, hits, nullptr), 3);
    EXPECT_EQ(ProjectileHelper::GetCountExcludingIgnoredObject(3, hits, range.thrower), 1);
    EXPECT_EQ(ProjectileHelper::GetCountExcludingIgnoredObject(1, hits, range.thrower), 0);
    range.thrower->Destroy();
    EXPECT_EQ(ProjectileHelper::GetCountExcludingIgnoredObject(3, hits, range.thrower), 3);
}

TEST(ProjectileCast, AnUnknownCastTypeIsAConfigurationError) {
    Range range;
    RaycastData data;
    data.RaycastType = static_cast<ERaycastType>(7);
    try {
        (void)ProjectileHelper::Raycast(range.field.Physics(), 1, {}, {0, 0, 1}, data, nullptr);
        FAIL() << "no error";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("RaycastType '7' not processed!"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace CombatTests
