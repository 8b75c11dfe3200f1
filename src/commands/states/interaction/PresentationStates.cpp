/*
 * Stages a structure by writing to the camera entity and to the agent's hand components. Only the
 * activating camera state takes time: Enter adds a pause, UntilComplete waits for it and Exit
 * removes it. The other states do all their work in Enter. None of them fails its command when the
 * target is missing; the part that needed the target is skipped.
 */
#include "commands/states/interaction/PresentationStates.h"

#include "commands/states/HumanStateRules.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Humans::States {

using Rules = HumanStateRules;
using Ecs::Structures::StructureContextExtension;

// --- Structure camera ---

void ActivateStructureCameraHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // The camera is switched before the target is looked up, so it becomes active even when there
    // is nothing to aim it at.
    StructureEntity& camera = StructureContextExtension::ActivateCamera(
        _structures, command.hasText() ? command.text().Value : std::string());
    const StructureEntity* target = command.hasTarget() ? GetEntityWithId(_structures, command.target().Id) : nullptr;
    Platform::Engine::ABehaviour* view =
        target != nullptr && target->hasBehaviour() ? target->behaviour().Component.Get() : nullptr;
    // A structure without a view gives the camera nothing to look at; it keeps what it had.
    if (view != nullptr) camera.ReplaceCameraTarget(view->Owner().GetRef());
    // The pause is requested even for a command without a duration, with length 0, because
    // UntilComplete asks about it and Exit logs an error if the agent has none.
    Rules::AddPause(agent, command.hasDuration() ? command.duration().Value : 0.0f, _time);
}

bool ActivateStructureCameraHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    return Rules::IsPauseComplete(agent, _time);
}

void ActivateStructureCameraHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    // The check guards the removal: an agent that lost its pause earlier is logged with its id and
    // the command's.
    if (agent.hasPause()) {
        agent.RemovePause();
        return;
    }
    D::Error(NoPauseError, Ecs::Games::GameContextExtensions::GetAgentId(&agent),
             command.hasId() ? std::to_string(static_cast<std::int32_t>(command.id().Value)) : std::string());
}

void DeactivateStructureCameraHumanState::Enter(GameEntity&, CommandEntity&) {
    StructureContextExtension::DeactivateCamera(_structures);
}

// --- Hands ---

void ActivateStructureIkHandsHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    const StructureEntity* structure =
        command.hasTarget() ? GetEntityWithId(_structures, command.target().Id) : nullptr;
    // A structure without hand targets leaves the agent's earlier targets and fists in place.
    if (structure == nullptr || !structure->hasIkHandTargets()) return;
    agent.ReplaceIkHandTargets(structure->ikHandTargets().LeftHandTarget, structure->ikHandTargets().RightHandTarget);
    // A structure that names no fists leaves the agent's as they are.
    if (structure->hasIkActiveFists()) agent.ReplaceIkActiveFists(structure->ikActiveFists().Value);
}

void DeactivateStructureIkHandsHumanState::Enter(GameEntity& agent, CommandEntity&) {
    // Both components are overwritten, not removed. The fists are reset as well, since the
    // activating state may have set them along with the targets.
    agent.ReplaceIkHandTargets(Ecs::Games::TransformRef{}, Ecs::Games::TransformRef{});
    agent.ReplaceIkActiveFists(Ecs::Games::EIKFists::None);
}

} // namespace Ecs::Humans::States
