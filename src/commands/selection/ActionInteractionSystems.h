#pragma once

// From reach and taps to interaction requests: creature actions hidden while the player is out of
// the creature's reach, a tap on an action's icon, and the request that a tap becomes.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// What GameActionInRadiusSystem keeps.
struct GameActionInRadiusSystemNeeds {
    ActionsContext& _actions;
};

// When a creature with an action radius gains or loses InActionRadius, its own actions (those of
// owner type Game that target it) are hidden by Radius while the player is out of reach and shown
// again once the player is back.
class GameActionInRadiusSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<GameActionInRadiusSystemNeeds> {
public:
    GameActionInRadiusSystem(const GameActionInRadiusSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<ActionsEntity*> _buffer;
};

// What ActionIconInteractedActionsSystem keeps.
struct ActionIconInteractedActionsSystemNeeds {
    GameContext& _game;
};

// A tap on an action's world icon: the tap mark goes, and an offered action is to be carried out by
// the player. A tap on a hidden action, or with no player, is dropped.
class ActionIconInteractedActionsSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                                private Platform::Di::Keeps<ActionIconInteractedActionsSystemNeeds> {
public:
    ActionIconInteractedActionsSystem(const ActionIconInteractedActionsSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What ActionInteractedSystem keeps.
struct ActionInteractedSystemNeeds {
    CommandContext& _commands;
};

// An action that someone is to carry out becomes an interaction request: a Command entity owned by
// that creature, targeting the action, with the action's verb. Bound right after the icon taps, in
// the same group, so a tap is a request within its frame.
class ActionInteractedSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                     private Platform::Di::Keeps<ActionInteractedSystemNeeds> {
public:
    ActionInteractedSystem(const ActionInteractedSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Structures
