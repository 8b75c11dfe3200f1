#pragma once

// A command carries one so that whoever planned it (attack, go-to-exit) can take over the start,
// the completion test and the end of its state.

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
