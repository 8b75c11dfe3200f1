#pragma once

// Scripted batches for the human-state tests, made as the planners make them.

#include "commands/CommandContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace Support::Commands {

// A closed batch of the states for the agent, in order; `each`, when given, gets every command as
// it is made. The tests give the commands their other data before the first frame.
inline std::vector<CommandEntity*> MakeBatch(CommandContext& commands, Ecs::Handlers::CommandBatchState& batches,
                                             InstanceId agent,
                                             std::initializer_list<Ecs::Humans::Enums::EHumanState> states,
                                             const std::function<void(CommandEntity&)>& each = {}) {
    using Ecs::Handlers::CommandContextExtensions;
    std::vector<CommandEntity*> made;
    for (const Ecs::Humans::Enums::EHumanState state : states) {
        CommandEntity& command = made.empty()
                                     ? CommandContextExtensions::CreateBatch(commands, batches, agent, state, false)
                                     : CommandContextExtensions::AddCommand(commands, batches, state);
        if (each) each(command);
        made.push_back(&command);
    }
    CommandContextExtensions::Finish(batches);
    return made;
}

} // namespace Support::Commands
