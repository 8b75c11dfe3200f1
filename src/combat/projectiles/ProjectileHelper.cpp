/*
 * Works out how a projectile is launched, what it meets on a step, and where and when it comes
 * down. The aim and the flat landing point both lead a walking target through GetAgentVelocity,
 * while a throw under gravity is stepped in small slices of time instead. SpeedMultiplier shortens
 * or stretches the flight time only; it never changes the landing point or the launch velocity.
 * The one state shared between calls is the Collisions buffer, which Raycast overwrites, so hits
 * must be read before the next cast.
 */
#include "combat/projectiles/ProjectileHelper.h"

#include "core/math/ProjectileUtilities.h"
#include "core/math/Vector3Extension.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Assert.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Ecs::Combat {

using Platform::Vector3;

namespace {

// A speed multiplier this close to zero would blow a duration up; it is left out instead.
bool NearZero(float value) { return std::fabs(value) < 0.01f; }

} // namespace

Vector3 ProjectileHelper::GetAgentVelocity(const GameEntity& target) {
    // A creature that cannot walk (a turret) has no wish to go anywhere.
    if (!target.hasMovementDesire() || !target.hasMovementTangentSpeed()) return Vector3::Zero();
    // A zero wish normalises to zero, never to a NaN that would poison the aim.
    const Platform::Vector2 direction = target.movementDesire().Direction.Normalized();
    const float speed = target.movementTangentSpeed().Forward;
    // The wish is a ground-plane vector, so its y becomes the world's z and the height stays 0:
    // direction (0.6, 0.8) at speed 5 gives (3, 0, 4).
    return Vector3{direction.x, 0.0f, direction.y} * speed;
}

Vector3 ProjectileHelper::GetProjectileVelocity(const GameEntity& target, const Vector3& projectilePosition,
                                                const ProjectileEffectEntry& effect, bool hasGravity,
                                                Platform::IRandom& random) {
    const Vector3 aim = hasGravity ? target.position().Vector
                                   : ::Ecs::Games::GameContextExtensions::GetUpperBodyPosition(target, random);
    Vector3 velocity;
    // Gravity is passed as a positive magnitude, unlike GravityVector, which points down; 0 asks
    // for a straight shot. The launch velocity comes back through the velocity argument, the
    // return value only tells whether an aim was found.
    const bool found = Zelk::Extensions::ProjectileUtilities::PredictiveAim(
        projectilePosition, effect.Speed, aim, GetAgentVelocity(target), hasGravity ? Gravity : 0.0f, velocity, random);
    const float speed = velocity.Magnitude();
    // A found aim slower than 0.1 counts as failed too. Failure only logs, so the caller still
    // gets a velocity and has to cope with one that is close to zero.
    if (!found || speed < 0.1f) {
        char text[32];
        // snprintf cuts the text to the array's size, so a huge speed is shortened instead of
        // running past the 32 bytes.
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(speed));
        D::Error("[GrenadeProjectileFactory]", "NOT FOUND!", text);
    }
    return velocity;
}

int ProjectileHelper::Raycast(Platform::Physics::IPhysics& physics, float deltaTime, const Vector3& position,
                              const Vector3& direction, const RaycastData& data,
                              const Platform::Engine::SceneObject* ignoredObject) {
    const float length = direction.Magnitude();
    // The direction carries the speed in its length, so it is split into a unit ray and that
    // length. The test for zero avoids a 0/0 division, which would fill the ray with NaN.
    const Vector3 ray = length > 0.0f ? direction / length : Vector3::Zero();
    const Platform::Physics::QueryOptions options{data.CollisionMask, data.TriggerInteraction};
    const std::span<Platform::Physics::RaycastHit> buffer(Collisions);
    Platform::Physics::QueryCount count;
    switch (data.RaycastType) {
    case ERaycastType::LineCast:
        if (length <= 0.0f) return 0; // a paused frame moves nothing, so nothing is met
        // Reach is speed times frame time: direction (0, 0, 20) with a deltaTime of 0.05 looks 1
        // unit ahead along z.
        count = physics.RaycastAll(position, ray, length * deltaTime, buffer, options);
        break;
    case ERaycastType::SphereCast:
        if (length <= 0.0f) return 0;
        // RaycastRadius serves twice, as the size of the sphere and as the distance it is swept,
        // so neither speed nor deltaTime changes the reach.
        count = physics.SphereCastAll(position, data.RaycastRadius, ray, data.RaycastRadius, buffer, options);
        break;
    case ERaycastType::BoxCast: {
        if (length <= 0.0f) return 0;
        // These are half sizes: a radius of 0.5 makes a box 1 unit wide on each side. It stays
        // aligned with the world axes whatever the direction of flight.
        const Vector3 halfExtents{data.RaycastRadius, data.RaycastRadius, data.RaycastRadius};
        count = physics.BoxCastAll(position, halfExtents, ray, Platform::Quaternion::Identity(), data.RaycastRadius,
                                   buffer, options);
        break;
    }
    default:
        // The type is authored as a plain integer, so a value outside the enum, such as 3, can
        // arrive here and is refused instead of passing as a miss.
        throw Platform::ArgumentOutOfRangeException("RaycastType",
                                                    "RaycastType '" + ToString(data.RaycastType) + "' not processed!");
    }
    return GetCountExcludingIgnoredObject(static_cast<int>(count.written), buffer, ignoredObject);
}

int ProjectileHelper::GetCountExcludingIgnoredObject(int count, std::span<const Platform::Physics::RaycastHit> hits,
                                                     const Platform::Engine::SceneObject* ignoredObject) {
    // With nothing to leave out, the count goes back as it came, without looking at the hits.
    if (ignoredObject == nullptr || ignoredObject->IsDestroyed()) return count;
    // A negative count becomes 0 before the cast, as -1 would otherwise turn into a huge unsigned
    // number; the minimum then keeps the loop inside the span.
    const std::size_t seen = std::min(static_cast<std::size_t>(std::max(count, 0)), hits.size());
    int others = 0;
    for (std::size_t i = 0; i < seen; ++i) {
        // Hits are only counted, not moved, so an ignored hit keeps its slot in the buffer. Three
        // hits with one on the ignored object give 2, while the three entries stay in place.
        if (hits[i].Object() != ignoredObject) ++others;
    }
    return others;
}

ProjectileMovement ProjectileHelper::CalculateProjectileMovementData(
    const Vector3& initialPosition, const Vector3& projectileVelocity, const GameEntity& target,
    const Vector3& targetPosition, const ProjectileEffectEntry& effect, bool hasGravity, int targetFrameRate) {
    if (hasGravity) {
        return SimulateProjectileWithGravityMovement(initialPosition, targetPosition, projectileVelocity,
                                                     effect.SpeedMultiplier, targetFrameRate);
    }
    Vector3 point = targetPosition;
    // The squared length is compared, so 0.01 means a wish longer than 0.1; anything weaker is
    // treated as standing still.
    if (target.hasMovementDesire() && target.movementDesire().Direction.SqrMagnitude() > 0.01f) {
        const Vector3 walk = GetAgentVelocity(target);
        Vector3 crossing;
        // Both paths are one second long, so only a meeting within that second leads the aim.
        if (Zelk::Extensions::Vector3Extension::LineLineIntersection(
                {initialPosition.x, 0.0f, initialPosition.z},
                {initialPosition.x + projectileVelocity.x, 0.0f, initialPosition.z + projectileVelocity.z},
                {targetPosition.x, 0.0f, targetPosition.z},
                {targetPosition.x + walk.x, 0.0f, targetPosition.z + walk.z}, crossing)) {
            // Only the ground coordinates move; the height stays the target's. From the origin at
            // velocity (10, 0, 0), a target at (5, 0, -1) walking (0, 0, 2) is met at (5, 0, 0),
            // after 0.5 seconds.
            point.x = crossing.x;
            point.z = crossing.z;
        }
    }
    const float speed = projectileVelocity.Magnitude();
    // A still projectile never arrives; it ends on its lifetime, so no time is promised.
    float duration = speed > 0.0f ? (point - initialPosition).Magnitude() / speed : 0.0f;
    if (!NearZero(effect.SpeedMultiplier)) duration /= effect.SpeedMultiplier;
    return {point, duration};
}

ProjectileMovement ProjectileHelper::SimulateProjectileWithGravityMovement(const Vector3& initialPosition,
                                                                           const Vector3& targetPosition,
                                                                           const Vector3& projectileVelocity,
                                                                           float speedMultiplier, int targetFrameRate) {
    // A rate of 0 would make the step infinite, and a negative one would run time backwards.
    VARNHOLT_ASSERT(targetFrameRate > 0, "the throw is stepped at the target frame rate, which must be set");
    const float dt = 1.0f / static_cast<float>(targetFrameRate);
    Vector3 p = initialPosition;
    Vector3 g = Vector3::Zero();
    float t = 0.0f;
    // Gravity always wins, so the loop ends; a start at or below the target takes no step.
    while (p.y > targetPosition.y) {
        t += dt;
        // g is the velocity gained by falling, not the acceleration, and it grows before the move.
        // At 10 steps a second, a level throw from 1 unit above the target passes 0.902, 0.706,
        // 0.412 and 0.02, then drops below on the fifth step, so t is 0.5.
        g = g + GravityVector * dt;
        p = p + (projectileVelocity + g) * dt;
    }
    const float duration = NearZero(speedMultiplier) ? t : t / speedMultiplier;
    // The last step usually ends below the target, so the height is set to the target's, while x
    // and z stay where that step ended.
    return {{p.x, targetPosition.y, p.z}, duration};
}

} // namespace Ecs::Combat
