#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

namespace Ecs::Games {

// A seen or heard entity: who, how significant, when (real seconds since start-up) and where.
struct LastKnown {
    ::InstanceId Id{};
    float Significance{};
    float Timestamp{};
    ::Platform::Vector3 Position{};
};

} // namespace Ecs::Games
