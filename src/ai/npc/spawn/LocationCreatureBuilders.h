#pragma once

#include "ai/npc/spawn/NpcSpawnInterfaces.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"

namespace Platform {
class IRandom;
}

namespace Ecs::Npc::Behaviours {
class WaypointsSetter;
}

namespace Ecs::Npc {

// A point that is not a spawner's is taken for good by the creature placed on it.
class TakeSpawnPointBuilder final : public ILocationCreatureBuilder {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

// What MoveToRandomPointBuilder keeps.
struct MoveToRandomPointBuilderNeeds {
    Platform::IRandom& _random;
};

// The creature's first walk: to one of the point's move-to places, drawn at random.
class MoveToRandomPointBuilder final : public ILocationCreatureBuilder,
                                       private Platform::Di::Keeps<MoveToRandomPointBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    using Keeps::Keeps;

    // A point whose list is empty has nowhere to send the creature.
    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

// What AngryAgentBuilder keeps.
struct AngryAgentBuilderNeeds {
    GameContext& _game;
};

// An angry order's creature is angry at the player from the start.
class AngryAgentBuilder final : public ILocationCreatureBuilder, private Platform::Di::Keeps<AngryAgentBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ::Ecs::Games::CreatureSpawn&, StructureEntity&, GameEntity&) override { return true; }
    // Nothing without a player.
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

// Which group and which point the creature came from, for the location's save and the spawners.
class AgentSpawnSettingsBuilder final : public ILocationCreatureBuilder {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    bool Accepts(const ::Ecs::Games::CreatureSpawn&, StructureEntity&, GameEntity&) override { return true; }
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

class AgentAlwaysVisibleBuilder final : public ILocationCreatureBuilder {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

// What AgentAssignWaypointsBuilder keeps.
struct AgentAssignWaypointsBuilderNeeds {
    Behaviours::WaypointsSetter& _waypoints;
};

// The patrol route the point asks for.
class AgentAssignWaypointsBuilder final : public ILocationCreatureBuilder,
                                          private Platform::Di::Keeps<AgentAssignWaypointsBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationCreatureBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
    void Build(const ::Ecs::Games::CreatureSpawn& spawn, StructureEntity& point, GameEntity& agent) override;
};

} // namespace Ecs::Npc
