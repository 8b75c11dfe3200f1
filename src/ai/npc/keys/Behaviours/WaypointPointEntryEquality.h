#pragma once

// The patrol point as routes compare it. The point itself is one of the Game components' types; routes
// that share a spawn point's path hold copies of its entries, which are never changed once made.

#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"

namespace Ecs::Npc::Behaviours {

inline bool operator==(const WaypointPointEntry& a, const WaypointPointEntry& b) {
    return a.Position == b.Position && a.PauseTime == b.PauseTime;
}

} // namespace Ecs::Npc::Behaviours
