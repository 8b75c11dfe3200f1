#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Ecs::WorldCanvas {

// What HealthVisibleProcessor keeps.
struct HealthVisibleProcessorNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// Keeps the Visible bit of creatures' health bars: set while the creature is visible, may show a
// bar at all (its show type is not Never) and stands on the player's floor. The element's own
// Visible flag, which other features clear to hide a bar outright, is never touched here.
class HealthVisibleProcessor : private Platform::Di::Keeps<HealthVisibleProcessorNeeds> {
public:
    explicit HealthVisibleProcessor(const HealthVisibleProcessorNeeds& needs);

    // The creature's bar, when there is a player and the creature has one.
    void UpdateVisibleFor(GameEntity& creature);
    // Every NPC's bar, as after the player changed floor.
    void UpdateVisible();
    // True when the player or the creature stands on no floor, else whether both are on the same one.
    bool IsSameFloor(const GameEntity& creature);

private:
    Platform::Ecs::Group<GameEntity>& _npcs;
    // Reused by every pass, so a pass allocates nothing once it has grown.
    std::vector<GameEntity*> Buffer;
};

} // namespace Ecs::WorldCanvas
