#pragma once

// Least stand-in: the Structure components need this type now; the raids complete it.

#include "ai/npc/keys/NpcId.h"

#include <cstdint>

namespace Ecs::Raids {

// One group of raid enemies: which NPC and how many.
struct EnemyGroup {
    ::Ecs::Npc::NpcId Enemy{};
    std::int32_t Count{};
};

} // namespace Ecs::Raids
