#pragma once

// What the creatures' perception lists say about the player every frame: whether the player is in
// stealth, whether anybody is suspicious of them, and which creatures know of them.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

namespace Ecs::Games {

// What StealthCheckSystem keeps.
struct StealthCheckSystemNeeds {
    GameContext& _game;
};

// The player is in stealth while crouching and absent from every hostile creature's sight.
// Being heard does not count.
class StealthCheckSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<StealthCheckSystemNeeds> {
public:
    explicit StealthCheckSystem(const StealthCheckSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _hostiles;
};

// What PlayerSuspectedSystem keeps.
struct PlayerSuspectedSystemNeeds {
    GameContext& _game;
};

// The player is suspected while some creature that both hears and sees holds a record of them
// above the significance line.
class PlayerSuspectedSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<PlayerSuspectedSystemNeeds> {
public:
    static constexpr float SuspicionSignificance = 0.5f;

    explicit PlayerSuspectedSystem(const PlayerSuspectedSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _perceivers;
};

// What PlayerNearestEnemiesSystem keeps.
struct PlayerNearestEnemiesSystemNeeds {
    GameContext& _game;
};

// The player's NearestEnemies lists the creatures that have heard or seen them, in group order.
// The same creatures in another order are no change, so its listeners hear only real changes.
class PlayerNearestEnemiesSystem final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<PlayerNearestEnemiesSystemNeeds> {
public:
    explicit PlayerNearestEnemiesSystem(const PlayerNearestEnemiesSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _perceivers;
};

} // namespace Ecs::Games
