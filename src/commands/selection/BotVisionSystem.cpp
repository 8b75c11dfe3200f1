/*
 * Publishes the names of the visible active actions on a scene object each frame and, on a press
 * of Space, marks door actions as interacted by the player. One pass over the group serves both
 * jobs: the name list is rebuilt every time, while the player is looked up only in the frame of
 * the press.
 */
#include "commands/selection/BotVisionSystem.h"

#include "commands/keys/Plan/EActionType.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/Matcher.h"

namespace Ecs::Structures {

BotVisionSystem::BotVisionSystem(const BotVisionSystemNeeds& needs)
    : Keeps(needs), _group(needs._actions.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {ActionsComponentsLookup::Active, ActionsComponentsLookup::Position}))) {
    Platform::Engine::SceneObject& object = _host.CreateObject(ObjectName);
    object.AddBehaviour<BotKnowledgeBehaviour>();
    // Held as a reference that Execute resolves anew each frame and checks for null, so the doors
    // still work without the behaviour.
    _knowledge = object.GetBehaviourRef<BotKnowledgeBehaviour>();
}

void BotVisionSystem::Execute() {
    const bool held = _input.GetKey(Space);
    // Only the change from up to down counts: Space read as up, down, down, up gives one press, in
    // the second frame.
    const bool pressed = held && !_spaceHeld;
    _spaceHeld = held;
    BotKnowledgeBehaviour* knowledge = _knowledge.Get();
    if (knowledge != nullptr) knowledge->ActionsAvailable.clear();
    const GameEntity* player = pressed ? _game.playerEntity() : nullptr;
    _group.GetEntities(_buffer);
    for (ActionsEntity* action : _buffer) {
        // An action without the ActionVisibility component counts as visible.
        if (action->hasActionVisibility() && !action->actionVisibility().IsVisible()) continue;
        if (knowledge != nullptr && action->hasName()) knowledge->ActionsAvailable.push_back(action->name().Value);
        if (player == nullptr || !player->hasId() || !action->hasAction()) continue;
        const ::Plan::EActionType type = action->action().Type;
        if (type == ::Plan::EActionType::Doorway || type == ::Plan::EActionType::DoorOpening) {
            // This goes for each visible door in the group, not just the highlighted one.
            action->ReplaceInteractedBy(player->id().Value);
        }
    }
    _buffer.clear();
}

} // namespace Ecs::Structures
