#pragma once

// One group of enemies a raid structure calls: the Structure components and the raid presets hold it.

#include "ai/npc/keys/NpcId.h"

#include <cstdint>

namespace Ecs::Raids {

// One group of raid enemies: which NPC and how many.
struct EnemyGroup {
    ::Ecs::Npc::NpcId Enemy{};
    std::int32_t Count{};
};

} // namespace Ecs::Raids
