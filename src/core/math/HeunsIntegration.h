#pragma once

#include "core/math/IIntegration.h"

namespace Zelk::Extensions::Gameplay::Hook {

// Heun's step under constant gravity; for constant gravity it is exact.
class HeunsIntegration final : public IIntegration {
public:
    // gravity is the physics setting, e.g. (0, -9.81, 0).
    explicit HeunsIntegration(const Platform::Vector3& gravity);

    void Integrate(float delta, const Platform::Vector3& currentPosition, const Platform::Vector3& currentVelocity,
                   Platform::Vector3& newPosition, Platform::Vector3& newVelocity) const override;

    const Platform::Vector3& Gravity() const { return _gravity; }

private:
    Platform::Vector3 _gravity;
    Platform::Vector3 _gravityDoubled;
};

} // namespace Zelk::Extensions::Gameplay::Hook
