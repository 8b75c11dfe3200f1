#pragma once

// A long-animation command carries one so that its planner (gathering, unlocking, opening) can take
// over the pause, the completion test and the end of the animation.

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
