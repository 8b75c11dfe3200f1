#pragma once

// The planners that move an agent: a target switch, pursuing and following a creature, walking to
// a spot (an NPC's or the player's), the pet's mark, waiting at an action and entering a room.

#include "commands/planners/IPlanner.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"

namespace Platform {
class IRandom;
}

namespace Ecs::Handlers {

class CommandBuilder;

// The agent switches its target: one command of its own.
class SwitchTargetPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit SwitchTargetPlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

// The agent runs after the request's target.
class PursuePlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit PursuePlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

// A creature run by its own state machine walks to the spot; nobody is shown a destination.
class NpcGotoPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    NpcGotoPlanner(CommandBuilder& builder, GameContext& game) : _builder(builder), _game(game) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
    GameContext& _game;
};

// Any other walk to a spot (the player's tap on the ground): the destination is marked.
class GotoPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    GotoPlanner(CommandBuilder& builder, GameContext& game) : _builder(builder), _game(game) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
    GameContext& _game;
};

// The pet eats at a random spot half a step to a step beside the action, turned a quarter.
class PetMarkPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    static constexpr float MinOffset = 0.5f;
    static constexpr float MaxOffset = 1.0f;
    static constexpr float TurnAngle = 90.0f;

    PetMarkPlanner(CommandBuilder& builder, Platform::IRandom& random) : _builder(builder), _random(random) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
    Platform::IRandom& _random;
};

// The agent walks up to the action and waits there for its update.
class WaitForUpdatePlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit WaitForUpdatePlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

// The agent keeps following the request's target.
class FollowPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit FollowPlanner(CommandBuilder& builder) : _builder(builder) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
};

// Through a doorway or up and down stairs: a walk to the action unless the agent is already at
// it, the cost check, the walk through and the action's completion.
class EnterRoomPlanner final : public IPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    // Closer than this to the action the agent walks through from where it stands.
    static constexpr float NearDistance = 2.5f;

    EnterRoomPlanner(CommandBuilder& builder, GameContext& game) : _builder(builder), _game(game) {}

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    CommandBuilder& _builder;
    GameContext& _game;
};

} // namespace Ecs::Handlers
