/*
 * Creates, groups and cancels the command entities that tell an agent what to do. CreateBatch
 * opens a batch in the shared CommandBatchState, AddCommand appends to it with the same owner and
 * interruptible flag, and Finish closes it; opening a second batch before that throws. Single
 * commands can be created without an open batch.
 */
#include "commands/CommandContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <vector>

namespace Ecs::Handlers {

using Ecs::Humans::Enums::EStateStatus;

CommandEntity& CommandContextExtensions::CreateBatch(CommandContext& context, CommandBatchState& state,
                                                     InstanceId owner, EHumanState humanState, bool isInterruptible) {
    if (state.Dirty()) {
        throw Platform::Exception("Command Context is Dirty! You are not finished previous batch with owner id \"" +
                                  state.Owner().ToString() + "\"!");
    }
    state.Dirty(true);
    state.Owner(owner);
    // The batch takes the current index and the counter then moves on: with Index at 4, this batch
    // is 4 and the next one will be 5.
    state.Batch(state.Index());
    state.Index(state.Index() + 1);
    state.Interruptible(isInterruptible);
    return CreateCommand(context, state, owner, humanState, isInterruptible, state.Batch());
}

CommandEntity& CommandContextExtensions::AddCommand(CommandContext& context, CommandBatchState& state,
                                                    EHumanState humanState) {
    if (!state.Dirty()) throw Platform::Exception("Command Context is Clean! You are not started a new batch!");
    return CreateCommand(context, state, state.Owner(), humanState, state.Interruptible(), state.Batch());
}

// Only the dirty flag is cleared. Owner and batch number keep their old values until the next
// CreateBatch overwrites them.
void CommandContextExtensions::Finish(CommandBatchState& state) { state.Dirty(false); }

CommandEntity& CommandContextExtensions::CreateCommand(CommandContext& context, CommandBatchState& state,
                                                       InstanceId owner, EHumanState humanState, bool isInterruptible,
                                                       std::int32_t batch) {
    // A negative batch asks for a number of its own, drawn from the same counter as CreateBatch,
    // so the two do not share one. Batch calls pass their number and leave the counter alone.
    if (batch < 0) {
        batch = state.Index();
        state.Index(batch + 1);
    }
    CommandEntity& command = *context.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(owner);
    command.AddAction(humanState);
    command.AddBatch(batch);
    command.AddStateStatus(EStateStatus::Idle);
    command.isInterruptible(isInterruptible);
    return command;
}

// Takes no batch state, so it works while a batch is open and does not disturb it. The command has
// no Batch, Action or StateStatus, only an interaction.
CommandEntity& CommandContextExtensions::CreateCommand(CommandContext& context, InstanceId owner,
                                                       ::Plan::EActionType action) {
    CommandEntity& command = *context.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(owner);
    command.AddInteractAction(action);
    return command;
}

void CommandContextExtensions::RemoveCommands(CommandContext& context, GameEntity& agent) {
    const auto& owned = GetEntitiesWithOwner(context, agent.id().Value);
    // With no commands owned, the agent keeps its current command, pause and facing as they are.
    if (owned.Empty()) return;
    for (CommandEntity* command : owned) {
        command->ReplaceStateStatus(EStateStatus::Failure);
        // Commands are flagged, not deleted here, which is why HasAnyCommand has to skip destroyed
        // ones.
        command->isDestroyed(true);
    }
    if (agent.hasCurrentCommand()) agent.RemoveCurrentCommand();
    if (agent.hasPause()) agent.RemovePause();
    if (agent.hasFaceAt()) agent.RemoveFaceAt();
}

bool CommandContextExtensions::HasAnyCommand(CommandContext& context, InstanceId owner) {
    for (const CommandEntity* command : GetEntitiesWithOwner(context, owner)) {
        if (!command->isDestroyed()) return true;
    }
    return false;
}

void CommandContextExtensions::TryAddCommandToBatch(CommandContext& context, CommandEntity& command,
                                                    InstanceId agentId) {
    // The owner index is a set without order; ids count up, so the highest is the newest.
    const CommandEntity* newest = nullptr;
    for (const CommandEntity* other : GetEntitiesWithOwner(context, agentId)) {
        // The command itself may already be in the owner index, and bare interactions have no
        // batch to read.
        if (other == &command || !other->hasBatch()) continue;
        if (newest == nullptr || other->id().Value > newest->id().Value) newest = other;
    }
    // With command 12 in batch 3 and command 15 in batch 4, the index becomes 4. Without another
    // batched command it is left unchanged.
    if (newest != nullptr) command.ReplaceIndex(newest->batch().Id);
}

bool CommandContextExtensions::CheckInteractAction(const CommandEntity& entity,
                                                   std::span<const ::Plan::EActionType> actions) {
    return entity.hasInteractAction() &&
           std::find(actions.begin(), actions.end(), entity.interactAction().Type) != actions.end();
}

bool CommandContextExtensions::CheckHumanState(const CommandEntity& entity, std::span<const EHumanState> states) {
    return entity.hasAction() && std::find(states.begin(), states.end(), entity.action().Type) != states.end();
}

CommandBatchScope::~CommandBatchScope() {
    // Closes the batch only while a newer exception is unwinding, so a failed build does not leave
    // the state dirty and make the next CreateBatch throw. On a normal exit the batch stays open
    // until Finish is called.
    if (std::uncaught_exceptions() > _exceptions) CommandContextExtensions::Finish(_state);
}

} // namespace Ecs::Handlers
