#pragma once

// Least stand-in: an NPC database row with its parameter rows; the NPC subsystem completes it.

#include "ecs/keys/Ecs/Npc/NpcId.h"
#include "ecs/keys/Ecs/Npc/NpcParameters.h"

#include <memory>
#include <vector>

namespace Ecs::Npc {

class NpcEntry {
public:
    NpcId Id;
    // In level order; the last row's level is the NPC's maximum level.
    std::vector<std::shared_ptr<NpcParameters>> Settings;
};

} // namespace Ecs::Npc
