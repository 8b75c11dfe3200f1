#pragma once

// Least stand-in: the Command components need this interface now; the planners, states and tasks
// that issue attack and go-to-exit steps implement it.

class CommandEntity;
class GameEntity;

namespace Ecs::Humans {

// Hooks of a step: on enter, on exit with the outcome, and on every completion test.
class IStateListener {
public:
    virtual ~IStateListener() = default;
    virtual void Enter(GameEntity& creature, CommandEntity& step) = 0;
    virtual void Exit(GameEntity& creature, CommandEntity& step, bool success) = 0;
    virtual bool UntilComplete(GameEntity& creature, CommandEntity& step, bool complete) = 0;
};

} // namespace Ecs::Humans
