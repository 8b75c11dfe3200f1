#pragma once

#include "platform/ecs/Component.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.DoorColliderTimestampComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DoorColliderTimestampComponentMembers : Fields {
    using Fields::Angle;
    using Fields::Value;

    // How long a pushed leaf stays where it was pushed, and how long it then takes to swing back.
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float SwingSeconds = 0.5f;

    // The leaf's angle at `time` (real seconds since start): Angle while held, then eased back to 0
    // along 1 - u², u running from 0 to 1 over the swing, and 0 afterwards.
    float Current(float time) const {
        const float elapsed = time - Value;
        if (elapsed < HoldSeconds) return Angle;
        if (elapsed >= HoldSeconds + SwingSeconds) return 0.0f;
        const float u = (elapsed - HoldSeconds) / SwingSeconds;
        return Angle * (1.0f - u * u);
    }
};

} // namespace Ecs::Building
