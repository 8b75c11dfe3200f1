#pragma once

#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

namespace Zelk::Extensions {

// Leading a moving target with a projectile of fixed speed.
class ProjectileUtilities final {
public:
    ProjectileUtilities() = delete;

    // True when an interception time was found; false when a guessed flight time of 1 to 4 seconds
    // was used, in which case the shot still has the projectile's speed. gravity is the downward
    // acceleration to compensate (0 for none); the raise it adds is at most half the speed.
    // projectileSpeed is above 0.
    static bool PredictiveAim(const Platform::Vector3& muzzlePosition, float projectileSpeed,
                              const Platform::Vector3& targetPosition, const Platform::Vector3& targetVelocity,
                              float gravity, Platform::Vector3& projectileVelocity, Platform::IRandom& random);

    // 1, 2, 3 or 4 seconds, equally likely.
    static float PredictiveAimWildGuessAtImpactTime(Platform::IRandom& random);
};

} // namespace Zelk::Extensions
