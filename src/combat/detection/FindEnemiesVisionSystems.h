#pragma once

// The systems that keep attack targets on what the player and the turrets can hit.

#include "combat/detection/FindEnemiesProcessor.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

namespace Ecs::Games {

// What FindEnemiesVisionSystem keeps.
struct FindEnemiesVisionSystemNeeds {
    GameContext& _game;
    IFindEnemiesProcessor& _processor;
};

// Each frame, the player's targets from the enemy finder.
class FindEnemiesVisionSystem final : public Ecs::AExecuteSystem,
                                      private Platform::Di::Keeps<FindEnemiesVisionSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
};

// What TurretFindEnemiesVisionSystem keeps.
struct TurretFindEnemiesVisionSystemNeeds {
    GameContext& _game;
};

// Each frame, every turret keeps a target it still sees alive and free, else takes the first thing
// its vision lists.
class TurretFindEnemiesVisionSystem final : public Ecs::AExecuteSystem,
                                            private Platform::Di::Keeps<TurretFindEnemiesVisionSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
    void TryChangeTarget(GameEntity& turret);
};

} // namespace Ecs::Games
