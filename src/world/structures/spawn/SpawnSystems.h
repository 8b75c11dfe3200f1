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

// What SpawnNpcFromStructureSystem keeps.
struct SpawnNpcFromStructureSystemNeeds {
    StructureContext& _structures;
    const IClock& _clock;
    const Npc::NpcDatabase& _npcs;
    GameContext& _game;
    Platform::IRandom& _random;
};

// Each unlocked spawner whose interval has passed (strictly) and that has rounds left appends its
// batch of orders to the location's creature list, once a frame at most and without catching up.
// A spawner naming an id the NPC table lacks is refused once with an error naming it and spawns
// nothing from then on; the others go on.
class SpawnNpcFromStructureSystem final : public Ecs::AExecuteSystem,
                                          private Platform::Di::Keeps<SpawnNpcFromStructureSystemNeeds> {
public:
    explicit SpawnNpcFromStructureSystem(const SpawnNpcFromStructureSystemNeeds& needs);

    void Execute() override;

private:
    void Spawn(StructureEntity& spawner, float time);

    Platform::Ecs::Group<StructureEntity>& _spawners;
    std::vector<StructureEntity*> _buffer;
    bool Refuses(const StructureEntity& spawner, const std::string& name);

    // Spawners with nobody to spawn, warned of once.
    std::set<std::string> _warned;
    // Spawners naming a creature the table lacks: an error once, then skipped.
    std::set<std::string> _refused;
};

// What SpawnPointAngryTargetSetAngrySystem keeps.
struct SpawnPointAngryTargetSetAngrySystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
    Platform::IRandom& _random;
};

// A creature placed at a structure with angry targets turns on one: a third of the time any of them,
// otherwise the nearest of those that name a creature (the later of equals). An empty list, or no
// creature left to be nearest, leaves it calm.
class SpawnPointAngryTargetSetAngrySystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<SpawnPointAngryTargetSetAngrySystemNeeds> {
public:
    explicit SpawnPointAngryTargetSetAngrySystem(const SpawnPointAngryTargetSetAngrySystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What AddStartLongAnimationFromSpawnPointSystem keeps.
struct AddStartLongAnimationFromSpawnPointSystemNeeds {
    StructureContext& _structures;
};

// A creature placed at a structure with a start animation gets the same one.
class AddStartLongAnimationFromSpawnPointSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<AddStartLongAnimationFromSpawnPointSystemNeeds> {
public:
    AddStartLongAnimationFromSpawnPointSystem(const AddStartLongAnimationFromSpawnPointSystemNeeds& needs,
                                              GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasSpawnPoint(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Structures
