#pragma once

#include "platform/math/Vector3.h"

namespace Zelk::Extensions::Gameplay::Hook {

// One time step of a body's motion.
class IIntegration {
public:
    virtual ~IIntegration() = default;

    virtual void Integrate(float delta, const Platform::Vector3& currentPosition,
                           const Platform::Vector3& currentVelocity, Platform::Vector3& newPosition,
                           Platform::Vector3& newVelocity) const = 0;
};

} // namespace Zelk::Extensions::Gameplay::Hook
