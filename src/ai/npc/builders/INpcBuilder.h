#pragma once

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcEntry.h"
#include "ai/npc/NpcParameters.h"
#include "ai/npc/keys/NpcId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"

#include <cstdint>

namespace Ecs::Npc {

// One step of making a creature. A step that does not apply to the NPC returns at once; there is
// no separate accept test.
class INpcBuilder {
public:
    virtual ~INpcBuilder() = default;
    // Lower runs first.
    virtual std::int32_t Order() const = 0;
    virtual void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
                       UmpireEntity& character) = 0;
};

} // namespace Ecs::Npc
