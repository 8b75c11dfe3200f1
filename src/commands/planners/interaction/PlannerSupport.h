#pragma once

// Small pieces the interaction planners share.

#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/keys/Plan/EActionType.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "platform/core/Exception.h"

#include <memory>
#include <string>

namespace Ecs::Handlers::PlannerSupport {

inline bool IsRequestFor(const CommandEntity& request, ::Plan::EActionType type) {
    return request.hasInteractAction() && request.interactAction().Type == type;
}

// The action a planner walks up to; a request without one is a caller's fault, refused by name
// rather than read through a null.
inline ActionsEntity& RequireAction(ActionsEntity* action, const char* planner, const CommandEntity& request) {
    if (action == nullptr) {
        throw Platform::Exception(std::string("[") + planner + "] No action for " + request.ToString());
    }
    return *action;
}

// A batch is as interruptible as the action it serves; with no action it is not.
inline bool InterruptibleAs(const ActionsEntity* action) { return action != nullptr && action->isInterruptible(); }

// The angle a destination marker shows: the turn's, or 0 without one.
inline float AngleOf(const CommandEntity* turn) { return turn != nullptr ? turn->rotation().Angle : 0.0f; }
inline float AngleOf(const CommandEntity& request) { return request.hasRotation() ? request.rotation().Angle : 0.0f; }

// A listener bound in the scene, as a command holds it. The scene's container owns the listener
// and outlives the scene's commands, so the command does not share its ownership.
inline std::shared_ptr<Humans::IStateListener> Held(Humans::IStateListener& listener) {
    return std::shared_ptr<Humans::IStateListener>(std::shared_ptr<void>(), &listener);
}

} // namespace Ecs::Handlers::PlannerSupport
