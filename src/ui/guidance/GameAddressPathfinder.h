#pragma once

// The creature of a candidate set that the player reaches most cheaply through the room graph.

#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/guidance/Pathfinder.h"

namespace Ui::Guidance {

// What GameAddressPathfinder keeps.
struct GameAddressPathfinderNeeds {
    Pathfinder& _pathfinder;
};

class GameAddressPathfinder final : private Platform::Di::Keeps<GameAddressPathfinderNeeds> {
public:
    // Costs within this of each other count as equal, and the straight-line nearer one wins.
    static constexpr float EqualCost = 0.01f;

    using Keeps::Keeps;

    // The living candidate with the cheapest route from the player's room; unreachable ones rank
    // after every reachable one and among themselves by straight distance. None for an empty set.
    GameEntity* FindNearest(const GameEntity& player, const Platform::Ecs::EntitySet<GameEntity>& candidates);
};

} // namespace Ui::Guidance
