#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"

namespace Ecs::Humans {

// One human state: how a command naming it starts, is polled and ends. States are shared and keep
// nothing per agent; what they keep lives in components. A state fails its command by setting the
// command's status to Failure.
class IHumanState {
public:
    virtual ~IHumanState() = default;
    virtual Enums::EHumanState Id() const = 0;
    virtual void Enter(GameEntity& agent, CommandEntity& command) = 0;
    virtual void Exit(GameEntity& agent, CommandEntity& command) = 0;
    // True when the state is done.
    virtual bool UntilComplete(GameEntity& agent, CommandEntity& command) = 0;
};

} // namespace Ecs::Humans
