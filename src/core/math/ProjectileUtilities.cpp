#include "core/math/ProjectileUtilities.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Zelk::Extensions {

using Platform::Mathf;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// A rotation drawn uniformly over all orientations (Shoemake's method).
Quaternion RandomRotation(Platform::IRandom& random) {
    const float u1 = random.Value();
    const float u2 = random.Value() * Mathf::TwoPi;
    const float u3 = random.Value() * Mathf::TwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

// Flight time at which a shot of speed s meets a target at distance D that moves at speed v,
// cosTheta being the cosine between the target's motion and the direction to the muzzle.
std::optional<float> InterceptTime(float speedSqr, float targetSpeed, float distance, float cosTheta) {
    const float targetSpeedSqr = targetSpeed * targetSpeed;
    if (Mathf::Approximately(speedSqr, targetSpeedSqr)) {
        // Equal speeds: only a target coming towards the muzzle can be met.
        if (cosTheta > 0.0f) return 0.5f * distance / (targetSpeed * cosTheta);
        return std::nullopt;
    }
    const float a = speedSqr - targetSpeedSqr;
    const float b = 2.0f * distance * targetSpeed * cosTheta;
    const float disc = b * b + 4.0f * a * distance * distance;
    if (disc < 0.0f) return std::nullopt;
    const float r = std::sqrt(disc);
    const float t0 = 0.5f * (r - b) / a;
    const float t1 = 0.5f * (-b - r) / a;
    float t = std::min(t0, t1);
    if (t < Mathf::Epsilon) t = std::max(t0, t1);
    if (t < Mathf::Epsilon) return std::nullopt;
    return t;
}

} // namespace

bool ProjectileUtilities::PredictiveAim(const Vector3& muzzlePosition, float projectileSpeed,
                                        const Vector3& targetPosition, const Vector3& targetVelocity, float gravity,
                                        Vector3& projectileVelocity, Platform::IRandom& random) {
    if (muzzlePosition == targetPosition) {
        // Any direction hits a target at the muzzle.
        projectileVelocity = RandomRotation(random) * Vector3::Forward() * projectileSpeed;
        return true;
    }

    const Vector3 toMuzzle = muzzlePosition - targetPosition;
    const float distance = toMuzzle.Magnitude();
    const float cosTheta = Vector3::Dot(toMuzzle.Normalized(), targetVelocity.Normalized());
    const std::optional<float> intercept =
        InterceptTime(projectileSpeed * projectileSpeed, targetVelocity.Magnitude(), distance, cosTheta);
    const bool found = intercept.has_value();
    const float time = found ? *intercept : PredictiveAimWildGuessAtImpactTime(random);

    projectileVelocity = targetVelocity - toMuzzle / time;
    if (!found) projectileVelocity = projectileVelocity.Normalized() * projectileSpeed;

    if (!Mathf::Approximately(gravity, 0.0f)) {
        // Raise the shot by half the fall speed gained over the flight, but never by more than
        // half the projectile's speed.
        Vector3 compensation = Vector3{0.0f, -1.0f, 0.0f} * gravity * time * 0.5f;
        const float limit = 0.5f * projectileSpeed;
        if (compensation.Magnitude() > limit) compensation = compensation.Normalized() * limit;
        projectileVelocity -= compensation;
    }
    return found;
}

float ProjectileUtilities::PredictiveAimWildGuessAtImpactTime(Platform::IRandom& random) {
    return static_cast<float>(random.Range(1, 5));
}

} // namespace Zelk::Extensions
