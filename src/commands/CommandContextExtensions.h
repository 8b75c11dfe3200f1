#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceId.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"

#include <cstdint>
#include <exception>
#include <span>

namespace Ecs::Handlers {

class CommandBatchState;

// Making command batches and asking about an agent's commands. One batch is open at a time in the
// whole run (the state is the project's one record): opening a second, or adding with none open,
// is a programming error.
class CommandContextExtensions {
public:
    using EHumanState = Ecs::Humans::Enums::EHumanState;

    // Opens a batch for the owner and returns its first command.
    static CommandEntity& CreateBatch(CommandContext& context, CommandBatchState& state, InstanceId owner,
                                      EHumanState humanState, bool isInterruptible);
    // Appends a command with the open batch's owner, id and interruptible flag.
    static CommandEntity& AddCommand(CommandContext& context, CommandBatchState& state, EHumanState humanState);
    // Closes the open batch; nothing happens when none is open.
    static void Finish(CommandBatchState& state);
    // One batched command outside the open batch, which it leaves alone; a negative batch takes a
    // fresh batch id.
    static CommandEntity& CreateCommand(CommandContext& context, CommandBatchState& state, InstanceId owner,
                                        EHumanState humanState, bool isInterruptible, std::int32_t batch);
    // An interaction request.
    static CommandEntity& CreateCommand(CommandContext& context, InstanceId owner, ::Plan::EActionType action);

    // Everything the agent owns fails and is flagged; its current command, pause and turn go with
    // them. An agent that owns no command keeps its components.
    static void RemoveCommands(CommandContext& context, GameEntity& agent);
    // A command of that owner, request or batched, that is not flagged destroyed.
    static bool HasAnyCommand(CommandContext& context, InstanceId owner);
    // The command joins the batch of the agent's newest batched command (the batch it runs);
    // without one it is left as it is.
    static void TryAddCommandToBatch(CommandContext& context, CommandEntity& command, InstanceId agentId);

    static bool CheckInteractAction(const CommandEntity& entity, std::span<const ::Plan::EActionType> actions);
    static bool CheckHumanState(const CommandEntity& entity, std::span<const EHumanState> states);
};

// Wrapped around the building of a batch: an exception that leaves the scope closes the open batch,
// so that one planner's configuration error does not refuse every later batch of the run. A scope
// left normally changes nothing.
class CommandBatchScope {
public:
    explicit CommandBatchScope(CommandBatchState& state) : _state(state), _exceptions(std::uncaught_exceptions()) {}
    ~CommandBatchScope();
    CommandBatchScope(const CommandBatchScope&) = delete;
    CommandBatchScope& operator=(const CommandBatchScope&) = delete;

private:
    CommandBatchState& _state;
    int _exceptions;
};

} // namespace Ecs::Handlers
