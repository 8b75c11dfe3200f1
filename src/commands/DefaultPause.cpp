/*
 * Stamps an agent's pause with a start time and the command's duration, moving the start into the
 * past when the command resumes an action with stored progress.
 */
#include "commands/DefaultPause.h"

#include "core/time/Clock.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Humans {

void DefaultPause::CalculatePause(GameEntity& agent, CommandEntity& command) {
    const float duration = command.duration().Value;
    float beginAt = _clock.Time();
    if (command.isContinue() && command.hasTarget()) {
        // An action gone meanwhile has no progress to resume.
        if (const ActionsEntity* action = GetEntityWithId(_actions, command.target().Id);
            action != nullptr && action->hasSignal()) {
            // With a duration of 10, a signal of 0.3 and the clock at 100, the pause begins at 97.
            beginAt -= static_cast<float>(action->signal().Value) * duration;
        }
    }
    agent.ReplacePause(beginAt, duration);
}

} // namespace Ecs::Humans
