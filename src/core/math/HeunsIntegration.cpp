/*
 * Advances a position and a velocity by one time step, moving the position by the mean of the
 * start and end velocities.
 */
#include "core/math/HeunsIntegration.h"

namespace Zelk::Extensions::Gameplay::Hook {

using Platform::Vector3;

HeunsIntegration::HeunsIntegration(const Vector3& gravity) : _gravity(gravity), _gravityDoubled(gravity * 2.0f) {}

void HeunsIntegration::Integrate(float delta, const Vector3& currentPosition, const Vector3& currentVelocity,
                                 Vector3& newPosition, Vector3& newVelocity) const {
    const Vector3 endVelocity = currentVelocity + _gravity * delta;
    // From rest with gravity -10 and delta 1, endVelocity is -10 and the body moves by -5.
    newPosition = currentPosition + (currentVelocity + endVelocity) * delta / 2.0f;
    newVelocity = currentVelocity + _gravityDoubled * delta / 2.0f;
}

} // namespace Zelk::Extensions::Gameplay::Hook
