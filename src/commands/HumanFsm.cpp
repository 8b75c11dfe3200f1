/*
 * Drives agents through their queued commands by calling the state bound to each command's action.
 * The execute system steps an agent until OneAction reports it done or the step limit is reached;
 * a step takes or resumes the current command, polls its state and settles the result. Progress
 * lives in components: the agent's CurrentCommand and LastCommand and the command's StateStatus.
 * Finished commands are only flagged here and ClearCommandSystem destroys them, so a step can
 * still read a command it has just flagged.
 */
#include "commands/HumanFsm.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Growth.h"

#include <algorithm>

namespace Ecs::Humans {

using Enums::EHumanState;
using Enums::EStateStatus;

// The ids are compared as signed 32-bit numbers, so one that turns negative in the cast sorts as
// the oldest.
bool CommandComparer::operator()(const CommandEntity* a, const CommandEntity* b) const {
    return static_cast<std::int32_t>(a->id().Value) < static_cast<std::int32_t>(b->id().Value);
}

HumanFsm::HumanFsm(const HumanFsmNeeds& needs, std::vector<IHumanState*> states) : Keeps(needs) {
    // Room for an agent's commands as many as its owner set first holds.
    _buffer.reserve(Platform::Ecs::FirstListSize);
    for (IHumanState* state : states) {
        const auto index = static_cast<std::int32_t>(state->Id());
        VARNHOLT_ASSERT(index >= 0 && static_cast<std::size_t>(index) < StateCount,
                        "a human state with an id outside EHumanState");
        // Binding order: a later state of the same value wins.
        _states[static_cast<std::size_t>(index)] = state;
    }
}

IHumanState& HumanFsm::FindState(EHumanState state) const {
    const auto index = static_cast<std::int32_t>(state);
    // The range is tested before the array is read. When the call comes from OneAction or
    // TryGetNew, the exception lands in their catch blocks and the command is abandoned.
    if (index < 0 || static_cast<std::size_t>(index) >= StateCount ||
        _states[static_cast<std::size_t>(index)] == nullptr) {
        throw Platform::Exception("State " + Enums::ToString(state) + " is not found.");
    }
    return *_states[static_cast<std::size_t>(index)];
}

// Whether the agent is done only matters to a caller that steps again within the frame.
void HumanFsm::Update(GameEntity& agent) { (void)OneAction(agent); }

void HumanFsm::SortCommandsList(const GameEntity& agent) {
    _buffer.clear();
    for (CommandEntity* command : GetEntitiesWithOwner(_commands, agent.id().Value)) {
        if (command->hasBatch()) _buffer.push_back(command);
    }
    std::sort(_buffer.begin(), _buffer.end(), _comparer);
}

bool HumanFsm::CheckCommandIsLatest(const GameEntity& agent) {
    // Only the newest command's batch counts, so one walk finds it without sorting.
    const CommandEntity* newest = nullptr;
    // This must pick the same command as the last one in SortCommandsList: both skip commands
    // without a batch and order by _comparer.
    for (const CommandEntity* command : GetEntitiesWithOwner(_commands, agent.id().Value)) {
        if (command->hasBatch() && (newest == nullptr || _comparer(newest, command))) newest = command;
    }
    return newest != nullptr && agent.hasLastCommand() && newest->batch().Id == agent.lastCommand().Batch;
}

CommandEntity* HumanFsm::GetNextCommand(const GameEntity& agent) {
    SortCommandsList(agent);
    if (_buffer.empty()) return nullptr;
    // Newest means the batch of the highest command id. With batches 4, 4 and 5 in id order, both
    // commands of 4 fail and the first unfinished one of 5 is returned.
    const std::int32_t newest = _buffer.back()->batch().Id;
    CommandEntity* next = nullptr;
    for (CommandEntity* command : _buffer) {
        if (command->batch().Id < newest) {
            // Superseded and never finished.
            command->ReplaceStateStatus(EStateStatus::Failure);
            command->isDestroyed(true);
            continue;
        }
        const EStateStatus status = command->stateStatus().Value;
        // Finished commands can still be listed until the clean-up destroys them, so they are
        // passed over.
        if (status == EStateStatus::Success || status == EStateStatus::Failure) continue;
        if (next == nullptr) next = command;
    }
    return next;
}

bool HumanFsm::TryGetNew(GameEntity& agent) {
    CommandEntity* command = GetNextCommand(agent);
    if (command == nullptr) return false;
    // The status and both agent components are set before Enter, so the state sees a running
    // command and Abandon has a full record to undo after a throw.
    command->ReplaceStateStatus(EStateStatus::Running);
    agent.ReplaceCurrentCommand(command->id().Value);
    agent.ReplaceLastCommand(command->batch().Id);
    try {
        FindState(command->action().Type).Enter(agent, *command);
    } catch (...) {
        Abandon(agent, *command);
        throw;
    }
    return true;
}

bool HumanFsm::OneAction(GameEntity& agent) {
    // A command taken here is polled in the same step, right after its Enter.
    if (!agent.hasCurrentCommand() && !TryGetNew(agent)) return true;
    CommandEntity* command = GetEntityWithId(_commands, agent.currentCommand().Id);
    if (command == nullptr) {
        // Destroyed behind the executor's back: nothing is left to finish.
        agent.RemoveCurrentCommand();
        return true;
    }
    try {
        IHumanState& state = FindState(command->action().Type);
        // A superseded command is still polled once; while its status stays Failure it gets past
        // the early return, so Exit runs even if the state is not complete.
        if (!CheckCommandIsLatest(agent)) command->ReplaceStateStatus(EStateStatus::Failure);
        if (!state.UntilComplete(agent, *command) && command->stateStatus().Value == EStateStatus::Running) {
            return true;
        }
        state.Exit(agent, *command);
    } catch (...) {
        Abandon(agent, *command);
        throw;
    }
    command->isDestroyed(true);
    // Still Running after Exit counts as success, so a state can fail its command as late as Exit.
    // Returning false lets the caller start the next command in the same frame.
    if (command->stateStatus().Value == EStateStatus::Running) {
        command->ReplaceStateStatus(EStateStatus::Success);
        FinishCommand(agent, *command, true);
        return false;
    }
    DestroyBatch(command->batch().Id);
    FinishCommand(agent, *command, false);
    return true;
}

void HumanFsm::DestroyBatch(std::int32_t batch) {
    // Flagging does not change the batch index, but a listener of the flag might; walk a copy.
    _batch.clear();
    for (CommandEntity* command : GetEntitiesWithBatch(_commands, batch)) _batch.push_back(command);
    for (CommandEntity* command : _batch) command->isDestroyed(true);
}

// The result is written only to an origin target, and an action that no longer exists is skipped.
void HumanFsm::FinishCommand(GameEntity& agent, CommandEntity& command, bool success) {
    if (command.isOriginTarget() && command.hasTarget()) {
        if (ActionsEntity* action = GetEntityWithId(_actions, command.target().Id)) {
            action->ReplaceCommandResult(success);
        }
    }
    if (agent.hasCurrentCommand()) agent.RemoveCurrentCommand();
}

void HumanFsm::Abandon(GameEntity& agent, CommandEntity& command) {
    command.ReplaceStateStatus(EStateStatus::Failure);
    // DestroyBatch leaves the batch's commands in _batch, and the loop below relies on that.
    DestroyBatch(command.batch().Id);
    // The clean-up may not run in a frame the exception cut short: the rest of the batch must not
    // be started meanwhile.
    for (CommandEntity* other : _batch) {
        const EStateStatus status = other->stateStatus().Value;
        if (status == EStateStatus::Idle || status == EStateStatus::Running) {
            other->ReplaceStateStatus(EStateStatus::Failure);
        }
    }
    FinishCommand(agent, command, false);
}

HumanFsmExecuteSystem::HumanFsmExecuteSystem(const HumanFsmExecuteSystemNeeds& needs)
    : Keeps(needs), _agents(needs._game.GetGroup(GameMatcher::Fsm())) {}

void HumanFsmExecuteSystem::Execute() {
    _agents.GetEntities(_buffer);
    // The buffer is walked instead of the group, because a state may change which agents carry
    // Fsm.
    for (GameEntity* agent : _buffer) {
        for (int step = 0; step < MaxSteps; ++step) {
            if (_fsm.OneAction(*agent)) break;
        }
    }
    _buffer.clear();
}

ClearCommandSystem::ClearCommandSystem(const ClearCommandSystemNeeds& needs)
    : Keeps(needs), _destroyed(needs._commands.GetGroup(CommandMatcher::Destroyed())) {}

void ClearCommandSystem::Execute() {
    _destroyed.GetEntities(_buffer);
    for (CommandEntity* command : _buffer) command->Destroy();
    _buffer.clear();
}

} // namespace Ecs::Humans
