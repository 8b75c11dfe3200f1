#pragma once

#include "ai/npc/keys/NpcId.h"

#include <cstdint>

namespace Ecs::Npc {

// The level a creature of that NPC id is made at: a named character's own level, otherwise one
// drawn around the player's level for the scene kind.
class INpcLevelProvider {
public:
    virtual ~INpcLevelProvider() = default;

    virtual std::int32_t GetLevel(const NpcId& id) = 0;
};

} // namespace Ecs::Npc
