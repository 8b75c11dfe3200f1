/*
 * Numbers the ragdoll states and gives their names as text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// The ragdoll state of a body.
enum class ERagdollState : std::int32_t {
    Disabled = 0,
    // A second disabled state: comparing with Disabled alone misses it.
    DisabledNoAnimator = 1,
    Enabled = 2,
};

// Names are matched by number, so a new state needs its own row.
inline std::string ToString(ERagdollState value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Disabled"}, {1, "DisabledNoAnimator"}, {2, "Enabled"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
