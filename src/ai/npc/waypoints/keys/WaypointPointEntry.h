#pragma once

#include "platform/math/Vector3.h"

namespace Ecs::Npc::Behaviours {

// A patrol waypoint: where it is (world coordinates) and how many seconds the patrol waits there.
// Entries are never changed once made, so routes that share a spawn point's path hold copies.
struct WaypointPointEntry {
    WaypointPointEntry() = default;
    WaypointPointEntry(::Platform::Vector3 position, float pauseTime) : Position(position), PauseTime(pauseTime) {}

    ::Platform::Vector3 Position{};
    float PauseTime{};

    friend bool operator==(const WaypointPointEntry& a, const WaypointPointEntry& b) {
        return a.Position == b.Position && a.PauseTime == b.PauseTime;
    }
};

} // namespace Ecs::Npc::Behaviours
