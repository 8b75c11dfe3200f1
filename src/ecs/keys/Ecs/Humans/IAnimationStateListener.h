#pragma once

// Least stand-in: the Command components need this interface now; the planners of gathering,
// unlocking and opening implement it.

class CommandEntity;
class GameEntity;

namespace Ecs::Humans {

// Hooks of a long-animation step: on enter, on every completion test with the progress, on exit.
class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void Enter(GameEntity& creature, CommandEntity& step) = 0;
    virtual void Exit(GameEntity& creature, CommandEntity& step, bool success) = 0;
    virtual bool UntilComplete(GameEntity& creature, CommandEntity& step, bool complete, double progress) = 0;
};

} // namespace Ecs::Humans
