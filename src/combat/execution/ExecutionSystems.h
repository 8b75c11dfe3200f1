#pragma once

#include "ai/navigation/NavGraphPathExtensions.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"

#include <vector>

namespace Ecs::Games {
class IAnimationsDatabase;
}

namespace Ecs::Combat {

// What AgentExecutionReviveSystem keeps.
struct AgentExecutionReviveSystemNeeds {
    GameContext& _game;
    Games::IAnimationsDatabase& _animations;
    Platform::Engine::ITime& _time;
};

// A victim that outlived the blow ending its execution gets up: its state machine runs again
// unless its body is dead, and it plays the revive clip. An Umpire entity without a Game entity
// (its body already gone) is skipped.
class AgentExecutionReviveSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                         private Platform::Di::Keeps<AgentExecutionReviveSystemNeeds> {
public:
    AgentExecutionReviveSystem(const AgentExecutionReviveSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What AgentIsExecutionCompleteSystem keeps.
struct AgentIsExecutionCompleteSystemNeeds {
    AttackHelper& _attacks;
    UmpireContext& _umpire;
    GameContext& _game;
};

// The blow that ends an execution: when a victim's Executed goes, the player deals it one attack,
// flagged Execution, carrying the player's weapon, its power multiplied by the player's stealth
// multiplier exactly once. Without the player, its Umpire entity or its weapon (an execution ending
// while its scene unloads) the victim is skipped with an error.
class AgentIsExecutionCompleteSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                             private Platform::Di::Keeps<AgentIsExecutionCompleteSystemNeeds> {
public:
    explicit AgentIsExecutionCompleteSystem(const AgentIsExecutionCompleteSystemNeeds& needs);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What ReturnPlayerAfterExecutionCompleteSystem keeps.
struct ReturnPlayerAfterExecutionCompleteSystemNeeds {
    Extensions::NavGraphPathExtensions& _paths;
    Platform::Nav::ActiveNavigation& _navigation;
    GameContext& _game;
};

// After an execution the player goes back onto walkable ground: to the spot stored at its start
// when the victim's spot can't be reached from there, else as far along the graph line from the
// victim towards the player as the line is clear.
class ReturnPlayerAfterExecutionCompleteSystem final
    : public ::Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<ReturnPlayerAfterExecutionCompleteSystemNeeds> {
public:
    explicit ReturnPlayerAfterExecutionCompleteSystem(const ReturnPlayerAfterExecutionCompleteSystemNeeds& needs);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Combat
