#pragma once

#include "platform/math/Vector3.h"

namespace Ecs::Games::Behaviours {

// Fired on the signal bus where the command planner marks a destination; the footsteps leave a
// footprint there.
struct TargetPositionSignal {
    Platform::Vector3 Position;
    float Angle = 0.0f;
};

} // namespace Ecs::Games::Behaviours
