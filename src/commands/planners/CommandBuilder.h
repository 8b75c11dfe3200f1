#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "core/ids/InstanceId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Ecs::Games::Agents {
class GoToPointSettings;
}

namespace Ecs::Handlers {

class CommandBatchState;

// What CommandBuilder keeps.
struct CommandBuilderNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Platform::Di::SignalBus& _bus;
    Ecs::Games::Agents::GoToPointSettings& _settings;
    CommandBatchState& _state;
};

// What planners, creature states and tree tasks build batches with. A planner opens one batch
// (CreateBatch, StartWithPositionAndRotation or GoToPositionAndRotation), adds to it, calls Finish
// and as a rule marks the destination. Every Add goes to the open batch and so takes its owner, id
// and interruptible flag. One shared instance in the gameplay scene.
class CommandBuilder : private Platform::Di::Keeps<CommandBuilderNeeds> {
public:
    using EHumanState = Ecs::Humans::Enums::EHumanState;
    // The Goto and the FaceAt of an approach; null where none was made.
    using Approach = std::pair<CommandEntity*, CommandEntity*>;

    explicit CommandBuilder(const CommandBuilderNeeds& needs);

    CommandEntity& CreateBatch(InstanceId owner, EHumanState state, bool isInterruptible);
    CommandEntity& CreateBatch(const CommandEntity& request, EHumanState state, bool isInterruptible);
    // One command in a batch of its own for the request's owner, not interruptible.
    CommandEntity& CreateCommand(const CommandEntity& request, EHumanState state);
    CommandEntity& CreateCommand(InstanceId owner, EHumanState state);
    // In batch batchId, a fresh one when negative.
    CommandEntity& CreateCommand(const CommandEntity& request, EHumanState state, std::int32_t batchId);

    // Opens a batch with a walk to the action's approach point and, unless the action ignores
    // rotation, a turn to its approach yaw.
    Approach StartWithPositionAndRotation(const CommandEntity& request, const ActionsEntity& action);
    // Opens a batch with a walk to the request's position and, when it has one, a turn to its angle.
    Approach GoToPositionAndRotation(const CommandEntity& request, bool isInterruptible);

    void AddGoToPosition(const Platform::Vector3& position);
    CommandEntity& AddCommand(EHumanState state);
    void AddRotation(float angle);
    void AddSetRotation(float angle);
    CommandEntity& AddAnimation(const CommandEntity& request, const ActionsEntity& action,
                                const Platform::Vector3& position);
    CommandEntity& AddCommandWithTarget(EHumanState state, const ActionsEntity& action);
    CommandEntity& AddCheckAction(const ActionsEntity& action);
    // CompleteAction, then LogAction; returns the LogAction.
    CommandEntity& AddCompleteAction(const ActionsEntity& action);
    CommandEntity& AddCheckInventorySpace(const ActionsEntity& action, std::int32_t quantity);
    CommandEntity& AddOpen(const ActionsEntity& action, const Platform::Vector3& position);
    CommandEntity& AddCycleLevel(const ActionsEntity& action, const Platform::Vector3& position);
    CommandEntity& AddWaitForRoot(const ActionsEntity& action);
    CommandEntity& AddRaidAlarm(const ActionsEntity& action);
    CommandEntity& AddSetSignal(const ActionsEntity& action);
    CommandEntity& AddFastUnlock(const ActionsEntity& action);
    CommandEntity& AddLootbox(const ActionsEntity& action);
    CommandEntity& AddIncidentInProgress(const ActionsEntity& action);
    CommandEntity& AddActionSound(const ActionsEntity& action, Ecs::Sound::EActionSoundName soundName);
    CommandEntity& AddActionSound(const ActionsEntity& action, Ecs::Sound::EActionSoundName soundName, float duration);
    CommandEntity& AddAgentSound(const ActionsEntity& action, Ecs::Sound::EAgentSoundName soundName);
    CommandEntity& AddStatistics(const std::string& key, std::vector<std::string> prefix);
    // Threat checks were dropped from batches: this adds nothing.
    void AddCheckThreat() {}
    // A second batch in which the creature behind the action turns to the agent; returns its
    // FaceAt, or null for the dead dog, who does not turn.
    CommandEntity* CreateLookBack(const CommandEntity& request, const ActionsEntity& action);
    // Shows the destination marker.
    void MarkDestination(const Platform::Vector3& position, float angle);
    void Finish();

    // Where the agent walks to use the action, and the yaw it then faces.
    std::pair<Platform::Vector3, float> GetDestination(const CommandEntity& request, const ActionsEntity& action);

private:
    GameEntity& OwnerOf(const CommandEntity& request);

    // Half a turn about the up axis: a look along the line from the action, turned to face it.
    Platform::Quaternion _reverse;
};

} // namespace Ecs::Handlers
