/*
 * Resolves a command to what it works on in two steps by id: from the command's target to an
 * action, then from that action's own target to a structure or creature. Nothing is cached, and a
 * broken link gives null.
 */
#include "commands/states/actions/ActionStateSupport.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Humans::States {

ActionsEntity* ActionStateSupport::ActionOf(ActionsContext& actions, const CommandEntity& command) {
    return command.hasTarget() ? GetEntityWithId(actions, command.target().Id) : nullptr;
}

StructureEntity* ActionStateSupport::StructureOf(ActionsContext& actions, StructureContext& structures,
                                                 const CommandEntity& command) {
    const ActionsEntity* action = ActionOf(actions, command);
    if (action == nullptr || !action->hasActionTarget()) return nullptr;
    return GetEntityWithId(structures, action->actionTarget().Id);
}

// Takes the same path as StructureOf but looks the final id up among creatures, so the caller must
// know which kind the action belongs to.
GameEntity* ActionStateSupport::CreatureOf(ActionsContext& actions, GameContext& game, const CommandEntity& command) {
    const ActionsEntity* action = ActionOf(actions, command);
    if (action == nullptr || !action->hasActionTarget()) return nullptr;
    return GetEntityWithId(game, action->actionTarget().Id);
}

} // namespace Ecs::Humans::States
