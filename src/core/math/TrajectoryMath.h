#pragma once

#include "core/math/HeunsIntegration.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <span>

namespace Zelk::Extensions::Gameplay::Hook {

// Launch angles in degrees; both empty when the target is out of reach.
struct HitAngles {
    std::optional<float> high;
    std::optional<float> low;
};

// Sampling a throw's path and flight time under the physics gravity.
class TrajectoryMath {
public:
    // gravity is the physics setting, e.g. (0, -9.81, 0).
    explicit TrajectoryMath(const Platform::Vector3& gravity);

    const IIntegration& Integration() const { return _integration; }

    void Integrate(float delta, const Platform::Vector3& currentPosition, const Platform::Vector3& currentVelocity,
                   Platform::Vector3& newPosition, Platform::Vector3& newVelocity) const;

    // Angles as atan2(w +- sqrt(disc), d * g) with the signed vertical gravity g, so with
    // downward gravity they lie between 90 and 180 degrees.
    HitAngles CalculateAngleToHitTarget(float bulletSpeed, const Platform::Vector3& origin,
                                        const Platform::Vector3& target) const;

    // Seconds until the flight comes down through height 0; MaxFlightTime when it does not within
    // that time, or when delta is not a positive step.
    float CalculateTimeToHitTarget(const Platform::Vector3& origin, const Platform::Vector3& velocity,
                                   float delta) const;

    // Fills positions and velocities from index 0 (the origin) until the path comes down through
    // targetHeight or the shorter span is full; returns the number of points after the origin.
    int CalculateTrajectory(std::span<Platform::Vector3> positions, std::span<Platform::Vector3> velocities,
                            const Platform::Vector3& origin, const Platform::Vector3& velocity, float delta,
                            float targetHeight = 0.0f) const;

    static constexpr float MaxFlightTime = 30.0f;

private:
    HeunsIntegration _integration;
};

} // namespace Zelk::Extensions::Gameplay::Hook
