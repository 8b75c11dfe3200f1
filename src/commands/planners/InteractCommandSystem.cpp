/*
 * Takes commands that carry an interact action and offers each to the planners in turn. The first
 * to accept plans it inside a batch scope, and the request is then flagged as destroyed, even if
 * no planner wanted it. If planning throws, all requests of the pass are flagged before the error
 * travels on.
 */
#include "commands/planners/InteractCommandSystem.h"

#include "commands/CommandContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Handlers {

InteractCommandSystem::InteractCommandSystem(const InteractCommandSystemNeeds& needs, CommandContext& commands)
    : AReactiveSystem(commands.CreateCollector(CommandMatcher::InteractAction())), Keeps(needs) {}

bool InteractCommandSystem::Filter(CommandEntity* entity) { return entity->hasInteractAction(); }

void InteractCommandSystem::React(std::vector<CommandEntity*>& entities) {
    try {
        for (CommandEntity* request : entities) Dispatch(*request);
    } catch (...) {
        // A request left unflagged would count as its agent's command for ever; when a planner
        // throws, every request of the pass is dropped before the error goes on.
        for (CommandEntity* request : entities) request->isDestroyed(true);
        throw;
    }
}

void InteractCommandSystem::Dispatch(CommandEntity& request) {
    // A target id that matches no action also ends as null, so a planner cannot take the pointer
    // for granted.
    ActionsEntity* action = request.hasTarget() ? GetEntityWithId(_actions, request.target().Id) : nullptr;
    IPlanner* chosen = nullptr;
    for (IPlanner* planner : _planners) {
        if (planner->Accepts(request)) {
            chosen = planner;
            break;
        }
    }
    if (chosen != nullptr) {
        // The scope object lives until the end of this block, so it spans the whole of Plan and is
        // also closed when Plan throws.
        CommandBatchScope scope(_batches);
        chosen->Plan(request, action);
    } else {
        D::Error("[InteractCommandSystem]", "Planner was not found!", &request, "\n", action);
    }
    request.isDestroyed(true);
}

} // namespace Ecs::Handlers
