#pragma once

// The systems that keep attack targets on what the player and the turrets can hit.

#include "combat/detection/FindEnemiesProcessor.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

namespace Ecs::Games {

using DetectionExecuteInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;

// Each frame, the player's targets from the enemy finder.
class FindEnemiesVisionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    using Injection = DetectionExecuteInterfaces;

    FindEnemiesVisionSystem(GameContext& game, IFindEnemiesProcessor& processor) : _game(game), _processor(processor) {}

    void Execute() override;

private:
    GameContext& _game;
    IFindEnemiesProcessor& _processor;
};

// Each frame, every turret keeps a target it still sees alive and free, else takes the first thing
// its vision lists.
class TurretFindEnemiesVisionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    using Injection = DetectionExecuteInterfaces;

    explicit TurretFindEnemiesVisionSystem(GameContext& game) : _game(game) {}

    void Execute() override;
    void TryChangeTarget(GameEntity& turret);

private:
    GameContext& _game;
};

} // namespace Ecs::Games
