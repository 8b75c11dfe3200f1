/*
 * Carries reach and taps through components on action entities. One system turns a creature's
 * InActionRadius flag into the visibility of its actions. The other two form a chain: Interacted
 * becomes InteractedBy with the player's id, and InteractedBy becomes a Command entity. Each link
 * removes the component it consumed, so the next tap counts as a new addition and wakes the
 * collector again.
 */
#include "commands/selection/ActionInteractionSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/structures/actions/ActionsContextExtensions.h"

namespace Ecs::Structures {

// Listens to both directions, since losing the flag has to hide the actions just as gaining it has
// to show them.
GameActionInRadiusSystem::GameActionInRadiusSystem(const GameActionInRadiusSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InActionRadius(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Tests the radius and the id but not InActionRadius itself: a creature that has just lost the
// flag must still pass, or its actions would stay visible.
bool GameActionInRadiusSystem::Filter(GameEntity* entity) { return entity->hasActionRadius() && entity->hasId(); }

void GameActionInRadiusSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        const bool hidden = !creature->isInActionRadius();
        // Taken first: the index's set is live while the visibility watchers run.
        _buffer.clear();
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, creature->id().Value)) {
            // The lookup goes by target id alone, so the owner type is what limits the result to
            // actions that belong to a Game entity.
            if (action->hasOwnerType() && action->ownerType().Type == EOwnerType::Game) _buffer.push_back(action);
        }
        for (ActionsEntity* action : _buffer) {
            // Sets only the Radius reason.
            ActionsContextExtensions::SetVisibilityForce(*action, hidden, EActionVisibility::Radius);
        }
    }
    _buffer.clear();
}

ActionIconInteractedActionsSystem::ActionIconInteractedActionsSystem(
    const ActionIconInteractedActionsSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Interacted())), Keeps(needs) {}

// The flag is tested again because it may have been cleared between collection and this run.
bool ActionIconInteractedActionsSystem::Filter(ActionsEntity* entity) { return entity->isInteracted(); }

void ActionIconInteractedActionsSystem::React(std::vector<ActionsEntity*>& entities) {
    const GameEntity* player = _game.playerEntity();
    for (ActionsEntity* action : entities) {
        // Cleared before the checks below, so a dropped tap leaves no mark behind and the same
        // icon can be tapped again.
        action->isInteracted(false);
        if (player == nullptr || !player->hasId() || !ActionsContextExtensions::IsOffered(*action)) continue;
        // Replace also works when an InteractedBy is already there: the player's id then takes the
        // place of the earlier one.
        action->ReplaceInteractedBy(player->id().Value);
    }
}

ActionInteractedSystem::ActionInteractedSystem(const ActionInteractedSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::InteractedBy())), Keeps(needs) {}

bool ActionInteractedSystem::Filter(ActionsEntity* entity) { return entity->hasInteractedBy(); }

// For example, InteractedBy 7 on action 42 with the verb DoorOpening gives a command with a fresh
// id, owner 7, target 42 and InteractAction DoorOpening.
void ActionInteractedSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        if (action->hasId() && action->hasAction()) {
            CommandEntity& command = *_commands.CreateEntity();
            command.AddId(Gaming::InstanceIdGenerator::GetNext());
            command.AddOwner(action->interactedBy().Id);
            command.AddTarget(action->id().Value);
            command.AddInteractAction(action->action().Type);
        } else {
            // Nothing to ask for: the request would name no action or no verb.
            D::Error("[ActionInteractedSystem] An action without an id or a verb was interacted with", action);
        }
        // Comes after the owner has been read, and runs on the error path too, so a malformed
        // action is reported once per interaction rather than kept pending.
        action->RemoveInteractedBy();
    }
}

} // namespace Ecs::Structures
