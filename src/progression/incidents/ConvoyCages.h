#pragma once

// The convoy's cages at work: a shown cage takes the first creature of its kind that comes within
// its radius, a caged creature's health bar stays hidden, and the location's creature spawns get
// their own teams back.

#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Incidents {

// Every frame, each shown cage of a creature kind that is not both shut and occupied takes the
// first creature of that kind, in group order, whose squared distance to it is at most the squared
// radius: the cage shuts, "Player.Capture." + the kind goes up by one, the creature is caged and
// its health bar hidden. One creature per cage and frame; a creature caged already is never taken
// by another cage.
class CageNpcEnterSystem final : public AExecuteSystem {
public:
    static constexpr const char* CaptureStatistic = "Player.Capture.";

    CageNpcEnterSystem(StructureContext& structures, GameContext& game, WorldCanvasContext& worldCanvas,
                       Zelk::Statistics::IStatistics& statistics);

    void Execute() override;

private:
    void TryCapture(StructureEntity& cage);

    WorldCanvasContext& _worldCanvas;
    Zelk::Statistics::IStatistics& _statistics;
    Platform::Ecs::Group<StructureEntity>& _cageGroup;
    Platform::Ecs::Group<GameEntity>& _creatureGroup;
    std::vector<StructureEntity*> _cages;
    std::vector<GameEntity*> _creatures;
};

// A caged creature that comes into the camera's view keeps its health bar hidden.
class CapturedNpcInSightHealthBarsSystem final : public AReactiveSystem<GameEntity> {
public:
    CapturedNpcInSightHealthBarsSystem(GameContext& game, WorldCanvasContext& worldCanvas);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    WorldCanvasContext& _worldCanvas;
};

// Every creature spawn of the location takes the team of its kind's row in the NPC table, so the
// convoy's creatures are spawned with their own teams.
class ChangeUnselectableEnemiesConvoySystem {
public:
    ChangeUnselectableEnemiesConvoySystem(const Npc::NpcDatabase& npcs, GameContext& game) : _npcs(npcs), _game(game) {}

    // A kind without a row is a configuration error and throws.
    void ConvertEnemiesFromUnselectable();

private:
    const Npc::NpcDatabase& _npcs;
    GameContext& _game;
};

} // namespace Ecs::Incidents
