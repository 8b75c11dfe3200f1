#pragma once

#include "ai/npc/keys/NpcId.h"

namespace Ecs::Npc {

// The NPC ids that code names directly.
struct NpcIdConstant {
    static NpcId Ellie() { return NpcId("Ellie"); }
    static NpcId Dider() { return NpcId("Dider"); }
    static NpcId Dog() { return NpcId("Dog"); }
    static NpcId Eva() { return NpcId("Npc.Eva"); }
    static NpcId Turret() { return NpcId("Npc.Turret"); }
};

} // namespace Ecs::Npc
