/*
 * Builds the command batches that carry out a creature's requests. A batch is opened with a first
 * command, and the shared batch state then lets each later Add extend it without being told the
 * owner again. The approach methods open a batch with a walk and, where a facing is wanted, a
 * turn; most of the other methods append one command and attach the components its state needs.
 * Because the state is shared, the order of calls decides which batch a command lands in, and
 * Finish ends the sequence.
 */
#include "commands/planners/CommandBuilder.h"

#include "ai/navigation/GoToPointSettings.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/CreatureMath.h"
#include "creatures/views/TargetPositionSignal.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Games::CreatureMath::LookRotation;
using Ecs::Games::CreatureMath::YawOf;
using Ecs::Humans::Enums::EHumanState;

// Taken off the reach so that the walk ends slightly inside the action radius and not on its edge.
constexpr float ReachMargin = 0.01f;
constexpr const char* DeathClip = "Death";

// A creature on the very spot has no direction to look along; the look then keeps the world's
// forward, as the engine's look rotation of a zero vector does.
Platform::Quaternion LookAlong(const Platform::Vector3& direction) {
    return direction.SqrMagnitude() > 0.0f ? LookRotation(direction) : Platform::Quaternion::Identity();
}

} // namespace

// The signal is declared only if the bus does not know it yet, since the bus is shared and another
// user may have declared it first.
CommandBuilder::CommandBuilder(const CommandBuilderNeeds& needs)
    : Keeps(needs), _reverse(Platform::Quaternion::AngleAxis(180.0f, Platform::Vector3::Up())) {
    // The footprints listen when the creature views are there; a destination nobody shows is no fault.
    if (!_bus.IsDeclared<Ecs::Games::Behaviours::TargetPositionSignal>()) {
        _bus.DeclareSignal<Ecs::Games::Behaviours::TargetPositionSignal>().OptionalSubscriber();
    }
}

// Resolves the creature behind a request through its owner id. A missing creature throws, so
// callers use the reference without a check.
GameEntity& CommandBuilder::OwnerOf(const CommandEntity& request) {
    GameEntity* agent = GetEntityWithId(_game, request.owner().Id);
    if (agent == nullptr) {
        throw Platform::Exception("[CommandBuilder] Creature " + request.owner().Id.ToString() + " was not found!");
    }
    return *agent;
}

// Passing the shared state is what makes this the open batch that later AddCommand calls extend.
CommandEntity& CommandBuilder::CreateBatch(InstanceId owner, EHumanState state, bool isInterruptible) {
    return CommandContextExtensions::CreateBatch(_commands, _state, owner, state, isInterruptible);
}

CommandEntity& CommandBuilder::CreateBatch(const CommandEntity& request, EHumanState state, bool isInterruptible) {
    return CreateBatch(request.owner().Id, state, isInterruptible);
}

// Storing the request's id as offspring links the command to the request it came from; the
// overload that takes a bare owner adds no such link.
CommandEntity& CommandBuilder::CreateCommand(const CommandEntity& request, EHumanState state) {
    CommandEntity& command = CreateCommand(request.owner().Id, state);
    command.AddOffspring(request.id().Value);
    return command;
}

// The -1 asks for a fresh batch, and the false before it makes the command one that cannot be
// interrupted.
CommandEntity& CommandBuilder::CreateCommand(InstanceId owner, EHumanState state) {
    return CommandContextExtensions::CreateCommand(_commands, _state, owner, state, false, -1);
}

CommandEntity& CommandBuilder::CreateCommand(const CommandEntity& request, EHumanState state, std::int32_t batchId) {
    return CommandContextExtensions::CreateCommand(_commands, _state, request.owner().Id, state, false, batchId);
}

// With an action radius, the agent walks straight towards the point and stops once within reach.
// For a radius of 1.5 and a DistanceDelta of 0.1 the reach is 1.39: an agent 5 away is sent to the
// spot 1.39 from the point on its own side, while an agent 1 away is given its present position
// and only turns.
std::pair<Platform::Vector3, float> CommandBuilder::GetDestination(const CommandEntity& request,
                                                                   const ActionsEntity& action) {
    const Platform::Vector3 point = action.position().Vector;
    // Without a radius the action dictates the exact spot and angle. The rotation is read only
    // when it matters, so an action that ignores rotation need not have one.
    if (!action.hasActionRadius()) {
        return {point, action.isIgnoreRotation() ? 0.0f : action.rotation().Angle};
    }
    const Platform::Vector3 agent = OwnerOf(request).position().Vector;
    const Platform::Vector3 away = agent - point;
    const float distance = away.Magnitude();
    const float reach = action.actionRadius().Value - _settings.DistanceDelta - ReachMargin;
    // An agent standing exactly on the point has distance 0; the zero vector avoids a division by
    // zero, and LookAlong then falls back to the identity rotation.
    const Platform::Vector3 direction = distance > 0.0f ? away * (1.0f / distance) : Platform::Vector3{};
    const Platform::Vector3 destination = reach < distance ? point + direction * reach : agent;
    // The direction runs from the action out to the agent, so the look along it is turned by half
    // a circle to make the agent face the action.
    return {destination, YawOf(LookAlong(direction) * _reverse)};
}

// The walk must come first, as it opens the batch that the turn is added to. Both commands carry
// the request's id as offspring.
CommandBuilder::Approach CommandBuilder::StartWithPositionAndRotation(const CommandEntity& request,
                                                                      const ActionsEntity& action) {
    const auto [position, angle] = GetDestination(request, action);
    CommandEntity& walk = CreateBatch(request, EHumanState::Goto, action.isInterruptible());
    walk.AddPosition(position);
    walk.AddOffspring(request.id().Value);
    if (action.isIgnoreRotation()) return {&walk, nullptr};
    CommandEntity& turn = AddCommand(EHumanState::FaceAt);
    turn.AddRotation(angle);
    turn.AddOffspring(request.id().Value);
    return {&walk, &turn};
}

// Works like the approach above, but the position and angle come from the request itself and are
// used as they are, with no reach taken off.
CommandBuilder::Approach CommandBuilder::GoToPositionAndRotation(const CommandEntity& request, bool isInterruptible) {
    CommandEntity& walk = CreateBatch(request, EHumanState::Goto, isInterruptible);
    walk.AddPosition(request.position().Vector);
    walk.AddOffspring(request.id().Value);
    if (!request.hasRotation()) return {&walk, nullptr};
    CommandEntity& turn = AddCommand(EHumanState::FaceAt);
    turn.AddRotation(request.rotation().Angle);
    turn.AddOffspring(request.id().Value);
    return {&walk, &turn};
}

void CommandBuilder::AddGoToPosition(const Platform::Vector3& position) {
    AddCommand(EHumanState::Goto).AddPosition(position);
}

CommandEntity& CommandBuilder::AddCommand(EHumanState state) {
    return CommandContextExtensions::AddCommand(_commands, _state, state);
}

// Adds a FaceAt command, whereas AddSetRotation gives the same angle to the separate
// HardSetRotation state.
void CommandBuilder::AddRotation(float angle) { AddCommand(EHumanState::FaceAt).AddRotation(angle); }

void CommandBuilder::AddSetRotation(float angle) { AddCommand(EHumanState::HardSetRotation).AddRotation(angle); }

// Takes the interaction type from the request and the target, clip and duration from the action,
// so the request must still carry its interact action when this is called.
CommandEntity& CommandBuilder::AddAnimation(const CommandEntity& request, const ActionsEntity& action,
                                            const Platform::Vector3& position) {
    CommandEntity& command = AddCommand(EHumanState::LongAnimation);
    // An action the content gives no long animation works without one (the state plays none), and
    // one without a duration ends at once, rather than failing the player's whole frame.
    if (action.hasAnimationLong()) command.AddAnimationLong(action.animationLong().Action);
    command.AddParentInteractAction(request.interactAction().Type);
    command.AddTarget(action.id().Value);
    command.AddDuration(action.hasDuration() ? action.duration().Value : 0.0f);
    command.AddPosition(position);
    command.AddOffspring(request.id().Value);
    command.isOriginTarget(true);
    return command;
}

// The shared base of the action commands below: the target holds the action's id, not a pointer,
// so whoever runs the command has to look the action up again.
CommandEntity& CommandBuilder::AddCommandWithTarget(EHumanState state, const ActionsEntity& action) {
    CommandEntity& command = AddCommand(state);
    command.AddTarget(action.id().Value);
    return command;
}

CommandEntity& CommandBuilder::AddCheckAction(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::CheckAction, action);
}

// Both commands target the same action. A component added to the returned reference lands on the
// log command, not on the completion.
CommandEntity& CommandBuilder::AddCompleteAction(const ActionsEntity& action) {
    AddCommandWithTarget(EHumanState::CompleteAction, action);
    return AddCommandWithTarget(EHumanState::LogAction, action);
}

// The quantity travels in the command's index component, so the state that handles this must read
// it from there.
CommandEntity& CommandBuilder::AddCheckInventorySpace(const ActionsEntity& action, std::int32_t quantity) {
    CommandEntity& command = AddCommandWithTarget(EHumanState::CheckInventorySpace, action);
    command.AddIndex(quantity);
    return command;
}

CommandEntity& CommandBuilder::AddOpen(const ActionsEntity& action, const Platform::Vector3& position) {
    CommandEntity& command = AddCommandWithTarget(EHumanState::Open, action);
    command.AddPosition(position);
    return command;
}

// Produces the very same Open command as AddOpen, so a change there also changes this one.
CommandEntity& CommandBuilder::AddCycleLevel(const ActionsEntity& action, const Platform::Vector3& position) {
    return AddOpen(action, position);
}

CommandEntity& CommandBuilder::AddWaitForRoot(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::WaitRoot, action);
}

CommandEntity& CommandBuilder::AddRaidAlarm(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::RaidAlarm, action);
}

CommandEntity& CommandBuilder::AddSetSignal(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::SetSignal, action);
}

CommandEntity& CommandBuilder::AddFastUnlock(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::FastUnlock, action);
}

CommandEntity& CommandBuilder::AddLootbox(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::LootboxPickup, action);
}

CommandEntity& CommandBuilder::AddIncidentInProgress(const ActionsEntity& action) {
    return AddCommandWithTarget(EHumanState::IncidentInProgress, action);
}

CommandEntity& CommandBuilder::AddActionSound(const ActionsEntity& action, Ecs::Sound::EActionSoundName soundName) {
    CommandEntity& command = AddCommandWithTarget(EHumanState::SoundOneShot, action);
    command.AddActionSoundName(soundName);
    return command;
}

// Builds on the overload without a duration, so the two differ only in that component.
CommandEntity& CommandBuilder::AddActionSound(const ActionsEntity& action, Ecs::Sound::EActionSoundName soundName,
                                              float duration) {
    CommandEntity& command = AddActionSound(action, soundName);
    command.AddDuration(duration);
    return command;
}

CommandEntity& CommandBuilder::AddAgentSound(const ActionsEntity& action, Ecs::Sound::EAgentSoundName soundName) {
    CommandEntity& command = AddCommandWithTarget(EHumanState::SoundAgentName, action);
    command.AddAgentSoundName(soundName);
    return command;
}

CommandEntity& CommandBuilder::AddStatistics(const std::string& key, std::vector<std::string> prefix) {
    CommandEntity& command = AddCommand(EHumanState::IncrementStatistics);
    command.AddStatisticKey(key, std::move(prefix));
    return command;
}

// Opens a batch owned by the other creature, so Adds meant for the agent belong before this call.
// Both creatures must exist or it throws, and it does so before any batch is opened.
CommandEntity* CommandBuilder::CreateLookBack(const CommandEntity& request, const ActionsEntity& action) {
    const GameEntity& agent = OwnerOf(request);
    GameEntity* other = GetEntityWithId(_game, action.actionTarget().Id);
    if (other == nullptr) {
        throw Platform::Exception("[CommandBuilder] Creature " + action.actionTarget().Id.ToString() +
                                  " was not found!");
    }
    // The has-checks come before the reads they guard. All the conditions must hold: a dog playing
    // another clip still turns, and so does another creature playing this one. No batch is opened
    // on this path, and callers must expect the null.
    if (other->hasNpc() && other->npc().Id == Ecs::Npc::NpcIdConstant::Dog() && other->hasAnimationClip() &&
        other->animationClip().Name == DeathClip) {
        return nullptr;
    }
    CommandEntity& turn = CreateBatch(other->id().Value, EHumanState::FaceAt, action.isInterruptible());
    turn.AddOffspring(request.id().Value);
    // The vector runs from the other creature to the agent, so it already points the right way and
    // needs no half turn, unlike in GetDestination.
    turn.AddRotation(YawOf(LookAlong(agent.position().Vector - other->position().Vector)));
    return &turn;
}

void CommandBuilder::MarkDestination(const Platform::Vector3& position, float angle) {
    _bus.Fire(Ecs::Games::Behaviours::TargetPositionSignal{position, angle});
}

// Acts on the shared state, so it concerns whichever batch is open at the time and takes no
// argument to name one.
void CommandBuilder::Finish() { CommandContextExtensions::Finish(_state); }

} // namespace Ecs::Handlers
