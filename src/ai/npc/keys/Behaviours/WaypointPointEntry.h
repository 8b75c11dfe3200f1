#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "platform/math/Vector3.h"

namespace Ecs::Npc::Behaviours {

// A patrol waypoint: where it is and how long to pause there.
struct WaypointPointEntry {
    ::Platform::Vector3 Position{};
    float PauseTime{};
};

} // namespace Ecs::Npc::Behaviours
