#pragma once

// Crouching: a crouching creature grows quiet, the action panel's crouch button follows the
// player's crouch, a sleeper's loop restarts in a new stance, and the player's automatic crouch.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ui::Hud {
class ActionHudPanelPresenter;
}

namespace Ecs::Games {

// What AgentCrouchSystem keeps.
struct AgentCrouchSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
};

// Each moving creature's loudness halves its distance to 0 (crouching) or 1 (standing) every
// frame, and stops once it is within twice the step threshold; only while the rules have a player.
class AgentCrouchSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<AgentCrouchSystemNeeds> {
public:
    static constexpr float Threshold = 0.001f;
    static constexpr float Radius = 1.0f;

    explicit AgentCrouchSystem(const AgentCrouchSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _agents;
};

// What CrouchStateChangeIconSystem keeps.
struct CrouchStateChangeIconSystemNeeds {
    Ui::Hud::ActionHudPanelPresenter& _presenter;
};

// The action panel's crouch button shows whether the player crouches.
class CrouchStateChangeIconSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<CrouchStateChangeIconSystemNeeds> {
public:
    CrouchStateChangeIconSystem(const CrouchStateChangeIconSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// A sleeper whose stance changes is handed its own looping clips again, so that the clip's
// listener plays the sleeping loop in the new stance.
class StanceChangedUpdateSleepingSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit StanceChangedUpdateSleepingSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasCharacterStance() && entity->isSleeping() && entity->hasAnimationClipLoop();
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// What PlayerAutoCrouchSystem keeps.
struct PlayerAutoCrouchSystemNeeds {
    GameContext& _game;
};

// With automatic crouch on and crouching not blocked, the player crouches exactly while some wary
// creature of another team has heard or seen them. No scene binds it.
class PlayerAutoCrouchSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<PlayerAutoCrouchSystemNeeds> {
public:
    explicit PlayerAutoCrouchSystem(const PlayerAutoCrouchSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _wary;
};

} // namespace Ecs::Games
