#pragma once

#include "platform/math/Vector3.h"

namespace Ecs::Duderos {

// Where an element started: world position, world rotation about Z in degrees, local scale.
struct TransformData {
    Platform::Vector3 Position;
    float Angle = 0.0f;
    Platform::Vector3 Scale;
};

} // namespace Ecs::Duderos
