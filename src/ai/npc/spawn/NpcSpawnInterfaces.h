#pragma once

#include "ai/npc/CreatureSpawn.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "world/structures/keys/PointEntry.h"

#include <cstdint>
#include <utility>

namespace Ecs::Npc {

// Where a creature appears: the structure that offered the place and the place itself. No
// structure means no place was found.
using NpcSpawnPoint = std::pair<StructureEntity*, ::Ecs::Structures::PointEntry>;

inline NpcSpawnPoint EmptySpawnPoint() { return {nullptr, ::Ecs::Structures::PointEntry::None()}; }

// One way of finding spawn points, for the orders it accepts.
class INpcSpawnPointProvider {
public:
    virtual ~INpcSpawnPointProvider() = default;

    // Providers are asked in ascending Order.
    virtual std::int32_t Order() const = 0;
    // Refreshes the free points before a pass over the orders.
    virtual void Prepare() = 0;
    virtual bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn) = 0;
    virtual NpcSpawnPoint GetPoint(const ::Ecs::Games::CreatureSpawn& spawn) = 0;
};

// The one place the creature factory asks for spawn points.
class INpcSpawnPointFacade {
public:
    virtual ~INpcSpawnPointFacade() = default;

    virtual void Prepare() = 0;
    virtual NpcSpawnPoint FindSpawnPoint(const ::Ecs::Games::CreatureSpawn& spawn) = 0;
};

// Applies what the spawn point and the order say about a creature just placed there.
class ILocationCreatureBuilder {
public:
    virtual ~ILocationCreatureBuilder() = default;

    virtual bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) = 0;
    virtual void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) = 0;
};

// The multipliers of the player's level between which creatures without a record of their own are
// made in this kind of scene: (minimum, maximum).
class INpcLevelRangeProvider {
public:
    virtual ~INpcLevelRangeProvider() = default;

    virtual std::pair<float, float> GetLevelsRange() = 0;
};

} // namespace Ecs::Npc
