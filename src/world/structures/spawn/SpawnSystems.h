#pragma once

// The systems of spawn structures: structure spawners adding orders on their timer, creatures made
// angry at a spawn point's targets, and the start animation a spawn point gives.

#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <set>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Npc {
class NpcDatabase;
}
namespace Platform {
class IRandom;
}

namespace Ecs::Structures {

// Each unlocked spawner whose interval has passed (strictly) and that has rounds left appends its
// batch of orders to the location's creature list, once a frame at most and without catching up.
// An id the NPC table lacks throws and leaves the list and the spawner as they were.
class SpawnNpcFromStructureSystem final : public Ecs::AExecuteSystem {
public:
    SpawnNpcFromStructureSystem(StructureContext& structures, const IClock& clock, const Npc::NpcDatabase& npcs,
                                GameContext& game, Platform::IRandom& random);

    void Execute() override;

private:
    void Spawn(StructureEntity& spawner, float time);

    Platform::Ecs::Group<StructureEntity>& _spawners;
    const IClock& _clock;
    const Npc::NpcDatabase& _npcs;
    GameContext& _game;
    Platform::IRandom& _random;
    std::vector<StructureEntity*> _buffer;
    // Spawners with nobody to spawn, warned of once.
    std::set<std::string> _warned;
};

// A creature placed at a structure with angry targets turns on one: a third of the time any of them,
// otherwise the nearest of those that name a creature (the later of equals). An empty list, or no
// creature left to be nearest, leaves it calm.
class SpawnPointAngryTargetSetAngrySystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    SpawnPointAngryTargetSetAngrySystem(GameContext& game, StructureContext& structures, Platform::IRandom& random);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
    StructureContext& _structures;
    Platform::IRandom& _random;
};

// A creature placed at a structure with a start animation gets the same one.
class AddStartLongAnimationFromSpawnPointSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    AddStartLongAnimationFromSpawnPointSystem(GameContext& game, StructureContext& structures);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasSpawnPoint(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    StructureContext& _structures;
};

} // namespace Ecs::Structures
