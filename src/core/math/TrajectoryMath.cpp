/*
 * Predicts ballistic flight in two ways: a closed formula for the launch angles that reach a
 * target, and step-by-step integration for flight time and path. Each step feeds its position and
 * velocity into the next through one shared integrator, so the stepped results depend on delta.
 */
#include "core/math/TrajectoryMath.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Zelk::Extensions::Gameplay::Hook {

using Platform::Mathf;
using Platform::Vector3;

TrajectoryMath::TrajectoryMath(const Vector3& gravity) : _integration(gravity) {}

void TrajectoryMath::Integrate(float delta, const Vector3& currentPosition, const Vector3& currentVelocity,
                               Vector3& newPosition, Vector3& newVelocity) const {
    _integration.Integrate(delta, currentPosition, currentVelocity, newPosition, newVelocity);
}

HitAngles TrajectoryMath::CalculateAngleToHitTarget(float bulletSpeed, const Vector3& origin,
                                                    const Vector3& target) const {
    const float d = Vector3{target.x - origin.x, 0.0f, target.z - origin.z}.Magnitude();
    const float y = target.y - origin.y;
    const float w = bulletSpeed * bulletSpeed;
    const float g = _integration.Gravity().y;
    // The term under the root of the launch angle equation. At speed 10 and gravity -10, a level
    // target 10 away gives 10000 - 10000 = 0, the limit of reach; at 11 away it is -2100 and a
    // default result is returned.
    const float disc = w * w - g * (g * d * d - 2.0f * w * y);
    if (disc < 0.0f) return {};
    const float root = std::sqrt(disc);
    // The two signs of the root give two angles, which coincide when disc is 0.
    return {std::atan2(w + root, d * g) * Mathf::Rad2Deg, std::atan2(w - root, d * g) * Mathf::Rad2Deg};
}

float TrajectoryMath::CalculateTimeToHitTarget(const Vector3& origin, const Vector3& velocity, float delta) const {
    // A step that does not move time forward would never end the loop.
    if (!(delta > 0.0f)) return MaxFlightTime;
    Vector3 position = origin;
    Vector3 currentVelocity = velocity;
    float time = 0.0f;
    while (time < MaxFlightTime) {
        Vector3 newPosition;
        Vector3 newVelocity;
        Integrate(delta, position, currentVelocity, newPosition, newVelocity);
        const float nextTime = time + delta;
        // Too small a step to advance the clock at this magnitude: the loop would never end.
        if (nextTime == time) return MaxFlightTime;
        time = nextTime;
        // Landing needs both falling and being below y = 0, so a shot that starts below and rises
        // goes on. The time is that of the step's end.
        if (newPosition.y < position.y && newPosition.y < 0.0f) return time;
        position = newPosition;
        currentVelocity = newVelocity;
    }
    return MaxFlightTime;
}

int TrajectoryMath::CalculateTrajectory(std::span<Vector3> positions, std::span<Vector3> velocities,
                                        const Vector3& origin, const Vector3& velocity, float delta,
                                        float targetHeight) const {
    // Without room for the origin there is nothing to fill.
    if (positions.empty() || velocities.empty()) return 0;
    positions[0] = origin;
    velocities[0] = velocity;
    // The count comes back as an int, so never fill more than an int can tell.
    const std::size_t count =
        std::min({positions.size(), velocities.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())});
    std::size_t stored = 0;
    for (std::size_t i = 1; i < count; ++i) {
        Vector3 newPosition;
        Vector3 newVelocity;
        Integrate(delta, positions[i - 1], velocities[i - 1], newPosition, newVelocity);
        // The step that drops below targetHeight is not stored.
        if (newPosition.y < positions[i - 1].y && newPosition.y < targetHeight) break;
        positions[i] = newPosition;
        velocities[i] = newVelocity;
        ++stored;
    }
    // Counts the steps after the origin: if the fourth step ends the path, 3 is returned and slots
    // 0 to 3 are filled.
    return static_cast<int>(stored);
}

} // namespace Zelk::Extensions::Gameplay::Hook
