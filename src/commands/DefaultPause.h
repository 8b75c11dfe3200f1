#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"

namespace Ecs {
class IClock;
}

namespace Ecs::Humans {

// Starts an agent's work pause for a command.
class IPauseCalculator {
public:
    virtual ~IPauseCalculator() = default;
    virtual void CalculatePause(GameEntity& agent, CommandEntity& command) = 0;
};

// What DefaultPause keeps.
struct DefaultPauseNeeds {
    IClock& _clock;
    ActionsContext& _actions;
};

// The pause lasts the command's duration from now, in real time. A command that continues earlier
// work starts it as far back as the action's stored progress, so the work resumes where it stopped.
class DefaultPause final : public IPauseCalculator, private Platform::Di::Keeps<DefaultPauseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPauseCalculator>;

    using Keeps::Keeps;

    void CalculatePause(GameEntity& agent, CommandEntity& command) override;
};

} // namespace Ecs::Humans
